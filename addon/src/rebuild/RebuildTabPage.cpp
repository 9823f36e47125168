/*
 * Drives one rebuild tab page described by a RebuildTab: layer list blocks, an optional pair of
 * preset length and code lists, and an optional max length edit, mode pop-up and switch box. Each
 * of these is tied to a field of the page's values through an accessor in the tab description.
 * Edits write straight into values and, as the tab's flags choose, call SelectUnnamed. The
 * configuration row reads, saves and deletes named configurations through the
 * RebuildConfigurations functions, keeping names and the pop-up aligned so pop-up item i is
 * names[i-1]. The generate button hands settings and values to the tab's generate function.
 */
#include "rebuild/RebuildTabPage.hpp"

#include "rebuild/ConfigurationNames.hpp"
#include "rebuild/RebuildInputDialogs.hpp"
#include "shell/CharCodes.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/LayerPicks.hpp"
#include "shell/Reports.hpp"

namespace {

constexpr const char* SavedAlert = "保存成功";
constexpr const char* SaveFailedAlert = "保存失败，无法写入配置文件";
constexpr const char* DeleteFailedAlert = "删除失败，无法写入配置列表";
constexpr const char* LoadMissingAlert = "获取失败，本地文件丢失";
constexpr const char* LoadInvalidAlert = "获取失败，配置文件无法读取";
constexpr const char* DefaultConfigName = "配置";

// Column 1 shows the row's 1-based number and column 2 the text; list rows, like these numbers,
// count from 1.
void SetRow(DG::ListBox& list, short row, const GS::UniString& text)
{
    list.SetTabItemText(row, 1, GS::UniString(std::to_string(row).c_str()));
    list.SetTabItemText(row, 2, text);
}

// Rewrites the numbers of every row from `from` to the end, raising a `from` below 1 to 1; after
// row 3 of 5 is deleted, rows 3 and 4 get new numbers.
void Renumber(DG::ListBox& list, short from)
{
    for (short row = std::max<short>(from, 1); row <= list.GetItemCount(); ++row)
        list.SetTabItemText(row, 1, GS::UniString(std::to_string(row).c_str()));
}

}  // namespace

// ---- layer lists ----

LayerListBlock::LayerListBlock(DG::Panel& page, short pickButton, short deleteButton, short listBox, LayerList& layers)
    : pick(pickButton), remove(deleteButton), list(page, listBox), layers(layers)
{
}

// True when the item is this block's pick or delete button. Pick appends a row for each layer that
// PickNewLayers adds to layers and hides the layer at once when the page's hide box is checked;
// PickNewLayers' result is returned as is.
bool LayerListBlock::Click(short item, bool hideNewLayers)
{
    if (item == pick) {
        return PickNewLayers(layers, [&](const Lineinfo_geted& entry) {
            list.AppendItem();
            SetRow(list, list.GetItemCount(), entry.layerName);
            if (hideNewLayers)
                HideLayerByName(entry.layerName);
        });
    }
    // Delete removes the selected row when it is valid and has an entry, otherwise the last row,
    // so row r keeps showing layers[r-1]; with an empty list nothing happens but the click still
    // counts as handled.
    if (item == remove) {
        const short selected = list.GetSelectedItem();
        if (layers.IsEmpty())
            return true;
        if (selected >= 1 && selected <= list.GetItemCount() && USize(selected) <= layers.GetSize()) {
            layers.Delete(USize(selected - 1));
            list.DeleteItem(selected);
            Renumber(list, selected);
        } else {
            layers.DeleteLast();
            list.DeleteItem(list.GetItemCount());
            Renumber(list, 1);
        }
        return true;
    }
    return false;
}

void LayerListBlock::Clear()
{
    layers.Clear();
    list.DeleteItem(DG_ALL_ITEMS);
}

// Rebuilds every row from layers, so the rows follow any change made to layers outside this block.
void LayerListBlock::ShowRows()
{
    list.DeleteItem(DG_ALL_ITEMS);
    for (const Lineinfo_geted& entry : layers) {
        list.AppendItem();
        SetRow(list, list.GetItemCount(), entry.layerName);
    }
}

// ---- preset lists ----

template <typename T, typename Editor>
PresetListBlock<T, Editor>::PresetListBlock(DG::Panel& page, short addButton, short deleteButton, short listBox, short editorItem,
                                            GS::Array<T>& values, T startValue)
    : add(addButton), remove(deleteButton), list(page, listBox), editor(page, editorItem), values(values), start(startValue)
{
    // The editor stays hidden until a click puts it on a row's tab column.
    editor.Hide();
}

// Lengths are shown with DG's length formatting; codes are shown as they are stored.
template <>
GS::UniString PresetListBlock<double, DG::LengthEdit>::TextOf(const double& value) const
{
    return DG::LengthToString(value);
}

template <>
GS::UniString PresetListBlock<GS::UniString, DG::TextEdit>::TextOf(const GS::UniString& value) const
{
    return value;
}

namespace {
// These overloads, chosen by editor type, let the template load and read its editor; Read's second
// argument only selects the overload.
void Load(DG::LengthEdit& editor, double value) { editor.SetValue(value); }
void Load(DG::TextEdit& editor, const GS::UniString& value) { editor.SetText(value); }
double Read(const DG::LengthEdit& editor, double) { return editor.GetValue(); }
GS::UniString Read(const DG::TextEdit& editor, const GS::UniString&) { return editor.GetText(); }
}  // namespace

template <typename T, typename Editor>
void PresetListBlock<T, Editor>::ShowRows()
{
    list.DeleteItem(DG_ALL_ITEMS);
    for (const T& value : values) {
        list.AppendItem();
        SetRow(list, list.GetItemCount(), TextOf(value));
    }
}

template <typename T, typename Editor>
void PresetListBlock<T, Editor>::Click(short item)
{
    const short selected = list.GetSelectedItem();
    const bool hasRow = selected >= 1 && selected <= list.GetItemCount() && USize(selected) <= values.GetSize();
    if (item == add) {
        if (hasRow) {
            const T copy = values[USize(selected - 1)];
            values.Insert(USize(selected), copy);
            list.InsertItem(short(selected + 1));
            list.SetTabItemText(short(selected + 1), 2, TextOf(copy));
            Renumber(list, selected);
        } else {
            const T value = values.IsEmpty() ? start : values.GetLast();
            values.Push(value);
            list.AppendItem();
            SetRow(list, list.GetItemCount(), TextOf(value));
            Load(editor, value);
            list.SetOnTabItem(1, editor);
        }
    } else if (item == remove && values.GetSize() > 1) {
        if (hasRow) {
            values.Delete(USize(selected - 1));
            list.DeleteItem(selected);
            Renumber(list, selected);
        } else {
            values.DeleteLast();
            list.DeleteItem(list.GetItemCount());
        }
    }
}

// Loads the selected value into the editor and puts the editor on the row's text column, so the
// next edit goes through Edited to that row.
template <typename T, typename Editor>
void PresetListBlock<T, Editor>::RowSelected()
{
    const short selected = list.GetSelectedItem();
    if (selected < 1 || selected > list.GetItemCount() || USize(selected) > values.GetSize())
        return;
    Load(editor, values[USize(selected - 1)]);
    list.SetOnTabItem(2, editor);
}

// Writes the editor's value into the selected entry and its row text; ignored when no valid row is
// selected.
template <typename T, typename Editor>
void PresetListBlock<T, Editor>::Edited()
{
    const short selected = list.GetSelectedItem();
    if (selected < 1 || selected > list.GetItemCount() || USize(selected) > values.GetSize())
        return;
    const T value = Read(editor, T());
    values[USize(selected - 1)] = value;
    list.SetTabItemText(selected, 2, TextOf(value));
}

template class PresetListBlock<double, DG::LengthEdit>;
template class PresetListBlock<GS::UniString, DG::TextEdit>;

// Both blocks are asked, and each one that owns the button acts; the result is true when either
// owns it.
bool PresetListPair::Clicked(short item)
{
    if (!lengths.Handles(item) && !codes.Handles(item))
        return false;
    if (lengths.Handles(item))
        lengths.Click(item);
    if (codes.Handles(item))
        codes.Click(item);
    return true;
}

void PresetListPair::RowSelected(short item)
{
    if (lengths.IsList(item))
        lengths.RowSelected();
    if (codes.IsList(item))
        codes.RowSelected();
}

// Only the first block that owns the editor item receives the edit.
bool PresetListPair::Edited(short item)
{
    if (lengths.IsEditor(item))
        lengths.Edited();
    else if (codes.IsEditor(item))
        codes.Edited();
    else
        return false;
    return true;
}

void PresetListPair::ShowRows()
{
    codes.ShowRows();
    lengths.ShowRows();
}

// ---- the configuration row ----

void FillConfigPopUp(const GS::UniString& name, const GS::Array<GS::UniString>& names, DG::PopUp& popUp)
{
    // Rebuilds the pop-up from names in order, so item i is names[i-1]; the entry equal to a
    // non-empty name is selected, and an empty name selects nothing here.
    popUp.DeleteItem(DG_ALL_ITEMS);
    for (const GS::UniString& entry : names) {
        popUp.AppendItem();
        popUp.SetItemText(popUp.GetItemCount(), entry);
        if (!name.IsEmpty() && entry == name)
            popUp.SelectItem(popUp.GetItemCount());
    }
}

// The unnamed entry is pushed and shown before ReadNames, so the pop-up keeps a first item even
// when the list file can't be read. Optional controls are made only when the tab gives an item
// other than NoTabItem, and the preset blocks only with hasPresets; presets refers to lengths and
// codes.
RebuildTabPage::RebuildTabPage(const DG::TabControl& tabs, short tabIndex, const RebuildTab& tab)
    : DG::TabPage(tabs, tabIndex, ACAPI_GetOwnResModule(), tab.resourceId, ACAPI_GetOwnResModule()),
      tab(tab),
      hideBox(*this, tab.items.hideBox),
      popUp(*this, tab.items.configPopUp)
{
    hideBox.Check();
    names.Push(UnnamedConfiguration);
    ::FillConfigPopUp(GS::UniString(), names, popUp);
    popUp.SelectItem(1);
    CHSetDefaultCharCode(AddOnCharCode);
    if (tab.hasPresets) {
        const auto& l = tab.lengths;
        const auto& c = tab.codes;
        lengths = std::make_unique<ThicknessList>(*this, l.add, l.remove, l.list, l.editor, l.of(values), l.start);
        codes = std::make_unique<CodeList>(*this, c.add, c.remove, c.list, c.editor, c.of(values), c.start);
        presets = std::make_unique<PresetListPair>(*lengths, *codes);
    }
    if (tab.maxEdit.item != NoTabItem)
        maxEdit = std::make_unique<DG::LengthEdit>(*this, tab.maxEdit.item);
    if (tab.modePopUp.item != NoTabItem)
        modePopUp = std::make_unique<DG::PopUp>(*this, tab.modePopUp.item);
    if (tab.switchBox.item != NoTabItem)
        switchBox = std::make_unique<DG::PushCheck>(*this, tab.switchBox.item);
    for (const RebuildLayerListItems& list : tab.layerLists)
        layerLists.push_back(std::make_unique<LayerListBlock>(*this, list.pick, list.remove, list.list, list.of(values)));
    ReadNames();
    ShowValues();
    AttachToAllItems(*this);
}

RebuildTabPage::~RebuildTabPage() { DetachFromAllItems(*this); }

void RebuildTabPage::ShowValues()
{
    if (maxEdit)
        maxEdit->SetValue(tab.maxEdit.of(values));
    if (modePopUp)
        modePopUp->SelectItem(tab.modePopUp.of(values));
    if (switchBox)
        switchBox->SetState(tab.switchBox.of(values));
    for (auto& block : layerLists)
        block->ShowRows();
    if (presets)
        presets->ShowRows();
}

// Layer list and preset buttons are tried first, and a click they handle calls SelectUnnamed only
// when changesUnname is set; Clear does the same before emptying every list.
void RebuildTabPage::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    const short item = ev.GetItemId();
    const RebuildTabItems& items = tab.items;
    if (LayerListClicked(item) || (presets && presets->Clicked(item))) {
        if (tab.changesUnname)
            SelectUnnamed();
    } else if (item == items.clearButton) {
        if (tab.changesUnname)
            SelectUnnamed();
        ClearLayerLists();
    } else if (item == items.showButton) {
        // Makes every listed layer usable, plus the layers that tab.alsoShown returns for these
        // values when it is set.
        ShowLayers();
        if (tab.alsoShown != nullptr)
            for (const Lineinfo_geted& entry : *tab.alsoShown(values))
                MakeLayerUsable(entry.layerIndex, false);
    } else if (item == items.hideAllButton) {
        HideLayers();
    } else if (item == items.saveButton) {
        SaveConfiguration();
    } else if (item == items.deleteButton) {
        DeleteConfiguration();
    } else if (item == items.generateButton) {
        tab.generate(settings, values);
    }
}

void RebuildTabPage::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    if (modePopUp && ev.GetItemId() == tab.modePopUp.item) {
        // The 1-based item number is stored as the value, and ShowValues selects the item with
        // that number again.
        tab.modePopUp.of(values) = modePopUp->GetSelectedItem();
        SelectUnnamed();
    } else if (ev.GetItemId() == tab.items.configPopUp && tab.choiceLoads) {
        ConfigurationPicked();
    }
}

void RebuildTabPage::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    if (ev.GetItemId() == tab.items.hideBox && tab.hideBoxUnnames)
        SelectUnnamed();
    else if (switchBox && ev.GetItemId() == tab.switchBox.item)
        tab.switchBox.of(values) = switchBox->IsChecked();
}

void RebuildTabPage::ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev)
{
    if (presets)
        presets->RowSelected(ev.GetItemId());
}

void RebuildTabPage::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    if (maxEdit && ev.GetItemId() == tab.maxEdit.item) {
        SelectUnnamed();
        tab.maxEdit.of(values) = maxEdit->GetValue();
    } else if (presets && presets->Edited(ev.GetItemId())) {
        SelectUnnamed();
    }
}

void RebuildTabPage::TextEditChanged(const DG::TextEditChangeEvent& ev)
{
    if (presets && presets->Edited(ev.GetItemId()))
        SelectUnnamed();
}

// hideSelect lives in the check box rather than in values, so it is copied in here; RestoreValues
// puts it back.
RebuildConfiguration RebuildTabPage::CurrentValues()
{
    RebuildConfiguration current = values;
    current.hideSelect = hideBox.IsChecked();
    return current;
}

void RebuildTabPage::RestoreValues(const RebuildConfiguration& loaded)
{
    values = loaded;
    hideBox.SetState(loaded.hideSelect);
    ShowValues();
}

// If the list can't be read, names and the pop-up stay as they were; otherwise the whole array is
// replaced by the file's names, which start with the unnamed entry.
void RebuildTabPage::ReadNames()
{
    GS::Array<GS::UniString> read;
    if (!ReadConfigurationList(tab.kind, read))
        return;
    names = read;
    ::FillConfigPopUp(GS::UniString(), names, popUp);
    popUp.SelectItem(1);
}

void RebuildTabPage::FillConfigPopUp(const GS::UniString& selected) { ::FillConfigPopUp(selected, names, popUp); }

// The dialog refuses the unnamed, unsafe and overlong names, and an existing name needs
// confirmation before it is overwritten, while a new name is appended. The list file is written
// before the configuration file, and names and the pop-up change only when both writes succeed,
// with the saved name selected.
void RebuildTabPage::SaveConfiguration()
{
    CHSetDefaultCharCode(AddOnCharCode);
    InputPanelString dialog{GS::UniString(DefaultConfigName)};
    if (!dialog.Invoke())
        return;
    const GS::UniString name = dialog.Name();
    GS::Array<GS::UniString> updated = names;
    if (updated.Contains(name)) {
        if (DGAlert(DG_ERROR, "名称已经存在？", "名称已经存在，是否覆盖？", "", "确定", "取消") != 1)
            return;
    } else {
        updated.Push(name);
    }
    if (!WriteConfigurationList(tab.kind, updated) || !WriteConfiguration(tab.kind, name, CurrentValues())) {
        AlertPrintf("%s", SaveFailedAlert);
        return;
    }
    names = updated;
    FillConfigPopUp(name);
    AlertPrintf("%s", SavedAlert);
}

// Item 1, the unnamed entry, can't be deleted. The list file is written first; only after that
// succeeds do names and the pop-up change (back to item 1) and the configuration file get deleted,
// with the delete's result not checked.
void RebuildTabPage::DeleteConfiguration()
{
    CHSetDefaultCharCode(AddOnCharCode);
    const short selected = popUp.GetSelectedItem();
    if (selected <= 1 || USize(selected) > names.GetSize())
        return;
    const GS::UniString name = names[USize(selected - 1)];
    if (DGAlert(DG_ERROR, "确定删除？", "是否确定删除此配置？", "", "确定", "取消") != 1)
        return;
    GS::Array<GS::UniString> updated = names;
    updated.Delete(USize(selected - 1));
    if (!WriteConfigurationList(tab.kind, updated)) {
        AlertPrintf("%s", DeleteFailedAlert);
        return;
    }
    names = updated;
    FillConfigPopUp(GS::UniString());
    popUp.SelectItem(1);
    DeleteConfigurationFile(tab.kind, name);
}

// Reads into a copy of the current values, so members absent from the file keep the page's values;
// on Missing or Invalid the page is left unchanged.
void RebuildTabPage::LoadConfiguration(const GS::UniString& name)
{
    CHSetDefaultCharCode(AddOnCharCode);
    RebuildConfiguration loaded = CurrentValues();
    switch (ReadConfiguration(tab.kind, name, loaded)) {
        case ConfigLoad::Missing: AlertPrintf("%s", LoadMissingAlert); return;
        case ConfigLoad::Invalid: AlertPrintf("%s", LoadInvalidAlert); return;
        case ConfigLoad::Loaded: RestoreValues(loaded); return;
    }
}

// The first block that owns the item handles it, and its Click result is not used.
bool RebuildTabPage::LayerListClicked(short item)
{
    for (auto& block : layerLists)
        if (block->Handles(item)) {
            block->Click(item, hideBox.IsChecked());
            return true;
        }
    return false;
}

void RebuildTabPage::ClearLayerLists()
{
    for (auto& block : layerLists)
        block->Clear();
}

void RebuildTabPage::ShowLayers()
{
    for (auto& block : layerLists)
        for (const Lineinfo_geted& entry : block->Layers())
            MakeLayerUsable(entry.layerIndex, false);
}

void RebuildTabPage::HideLayers()
{
    for (auto& block : layerLists)
        for (const Lineinfo_geted& entry : block->Layers())
            HideLayerByName(entry.layerName);
}

// Item 1 is the unnamed entry and loads nothing; any other item loads the configuration named by
// its pop-up text.
void RebuildTabPage::ConfigurationPicked()
{
    const short selected = popUp.GetSelectedItem();
    if (selected > 1)
        LoadConfiguration(popUp.GetItemText(selected));
}
