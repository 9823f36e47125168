/*
 * The stone and wood tabs share this page code, which builds one control for each field of the
 * paving field table that has an item on the page's kind, then keeps the record and those controls
 * in step. LoadParams copies a paving's values into the record and shows them. Each control event
 * copies the changed control's value into the record through TakeField and passes the item to
 * ChangeFloorValue through Change. Buttons 2 to 7 run the paving commands on the record, and
 * base-layer items go to baseLayers. Everything else goes to the subclass hooks, and the controls
 * map owns every field control, keyed by item.
 */
#include "floor/FloorPavingTabPage.hpp"

#include "ACAPinc.h"
#include "floor/FloorPageCommands.hpp"
#include "floor/FloorValueChanges.hpp"
#include "floor/PavingFields.hpp"
#include "shell/AttributeControls.hpp"
#include "shell/Reports.hpp"

// The header declares baseLayers after the three base controls and record, so all four exist when
// the list is built on them.
FloorPavingTabPage::FloorPavingTabPage(const DG::TabControl& tabControl, short tabIndex, const FloorPavingPageItems& pageItems)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), pageItems.resourceId, ACAPI_GetOwnResModule()),
      baseMaterialEditor(*this, pageItems.baseMaterialEditor),
      baseThicknessEditor(*this, pageItems.baseThicknessEditor),
      baseList(*this, pageItems.baseList),
      baseLayers(FloorCombinationList::Kind::BaseLayers, record, baseList, &baseThicknessEditor, &baseMaterialEditor),
      items(pageItems)
{
    // The field controls are made first so that the subclass constructors, which run after this
    // body, can reach them through ControlAt, e.g. the wood page's Material and the stone page's
    // MaterialCross.
    MakeFieldControls();
    AttachToAllItems(*this);
    BindAttributeControl(items.resourceId, items.baseMaterialEditor, APIUserControlType_BuildingMaterial);
    // Both in-place editors start hidden; baseLayers is given them at construction.
    baseMaterialEditor.Hide();
    baseThicknessEditor.Hide();
    baseLayers.SetUp();
}

FloorPavingTabPage::~FloorPavingTabPage() { DetachFromAllItems(*this); }

void FloorPavingTabPage::MakeFieldControls()
{
    // ItemOn gives NoItem for a field that has no item on this page's kind. A None field gets no
    // control, so ControlAt on its item would throw from std::map::at.
    paving::ForEachField([this](const auto& field) {
        const short item = ItemOn(field, items.kind);
        if (item == NoItem)
            return;
        switch (field.control) {
            case PavingControl::None: break;
            case PavingControl::Length: controls[item] = std::make_unique<DG::LengthEdit>(*this, item); break;
            case PavingControl::Count: controls[item] = std::make_unique<DG::IntEdit>(*this, item); break;
            case PavingControl::Choice:
            // A PanelChoice field is a pop-up too, but Show leaves it alone; RefillCustomPanels
            // fills it.
            case PavingControl::PanelChoice: controls[item] = std::make_unique<DG::PopUp>(*this, item); break;
            case PavingControl::Check: controls[item] = std::make_unique<DG::CheckBox>(*this, item); break;
            case PavingControl::Material:
                controls[item] = std::make_unique<DG::UserControl>(*this, item);
                // A Material field's user control is also bound as a building-material picker.
                BindAttributeControl(items.resourceId, item, APIUserControlType_BuildingMaterial);
                break;
        }
    });
}

template <typename T>
void FloorPavingTabPage::Show(const PavingField<T>& field)
{
    const short item = ItemOn(field, items.kind);
    if (item == NoItem)
        return;
    // The record's member is read through the field's pointer-to-member and converted to what the
    // control takes.
    const T value = record.*field.member;
    switch (field.control) {
        case PavingControl::None:
        case PavingControl::PanelChoice: break;  // filled with the names by RefillCustomPanels
        case PavingControl::Length: ControlAt<DG::LengthEdit>(item).SetValue(double(value)); break;
        case PavingControl::Count: ControlAt<DG::IntEdit>(item).SetValue(Int32(value)); break;
        case PavingControl::Choice: ControlAt<DG::PopUp>(item).SelectItem(short(value)); break;
        // Any nonzero value checks the box.
        case PavingControl::Check: ControlAt<DG::CheckBox>(item).SetState(value != T(0)); break;
        case PavingControl::Material: ControlAt<DG::UserControl>(item).SetValue(Int32(value)); break;
    }
}

bool FloorPavingTabPage::TakeField(short item)
{
    // Only the first field whose item matches is taken, and None fields never match. An item with
    // no field therefore returns false and falls through to the page hooks.
    bool taken = false;
    paving::ForEachField([&](const auto& field) {
        if (taken || field.control == PavingControl::None || ItemOn(field, items.kind) != item)
            return;
        using T = std::remove_reference_t<decltype(record.*field.member)>;
        // Every control's value passes through a double before the cast to the member's type, e.g.
        // a checked box gives 1.0, which becomes true or 1, and pop-up entry 3 becomes the short
        // 3.
        double value = 0.0;
        switch (field.control) {
            case PavingControl::None: return;
            case PavingControl::Length: value = ControlAt<DG::LengthEdit>(item).GetValue(); break;
            case PavingControl::Count: value = ControlAt<DG::IntEdit>(item).GetValue(); break;
            case PavingControl::Choice:
            case PavingControl::PanelChoice: value = ControlAt<DG::PopUp>(item).GetSelectedItem(); break;
            case PavingControl::Check: value = ControlAt<DG::CheckBox>(item).IsChecked() ? 1.0 : 0.0; break;
            case PavingControl::Material: value = ControlAt<DG::UserControl>(item).GetValue(); break;
        }
        record.*field.member = T(value);
        taken = true;
    });
    return taken;
}

void FloorPavingTabPage::EnableItems(bool on)
{
    // Only the page's switchedItems are switched, by resource id and item number; any item not in
    // that list keeps its state.
    for (short item : items.switchedItems)
        on ? DGEnableItem(items.resourceId, item) : DGDisableItem(items.resourceId, item);
}

void FloorPavingTabPage::RefillCustomPanels()
{
    // All entries are removed first, then each name is appended, and its text goes to
    // GetItemCount, which is the new last, 1-based entry.
    DG::PopUp& customPanel = ControlAt<DG::PopUp>(items.customPanel);
    customPanel.DeleteItem(DG_ALL_ITEMS);
    for (const GS::UniString& name : record.customPanelNames) {
        customPanel.AppendItem();
        customPanel.SetItemText(customPanel.GetItemCount(), name);
    }
    // The stored choice is selected only while it lies in 1 to the entry count, e.g. a stored 3
    // with two names selects nothing.
    if (record.customPanel >= 1 && record.customPanel <= customPanel.GetItemCount())
        customPanel.SelectItem(record.customPanel);
}

void FloorPavingTabPage::LoadParams(FloorPavingValues values)
{
    // SetValues replaces only the FloorPavingValues part, so layerElev and keel keep their values.
    record.SetValues(values);
    paving::ForEachField([this](const auto& field) { Show(field); });
    ControlAt<DG::PopUp>(items.customPanel).SetStatus(record.customPanelOn);
    RefillCustomPanels();
    // The page hook runs last, so it sees the new record, e.g. the stone page's stagger-distance
    // maximum from record.length.
    LoadPageParams();
}

void FloorPavingTabPage::Change(short item) { ChangeFloorValue(record, items.kind, item); }

void FloorPavingTabPage::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    // The page's kind is stamped on the record at every click so that the commands see which floor
    // they work on.
    record.kind = items.kind;
    const short item = ev.GetItemId();
    switch (item) {
        // Each command button returns here, so it never reaches Change or the page hook.
        case FromSourcesItem: RunCreateTJ([this] { record.CreateFromSources(); }); return;
        case FromPolylinesItem: RunCreateTJ([this] { record.CreateFromPolylines(); }); return;
        case UpdateOutlineItem: RunCreateTJ([this] { record.UpdateContour(); }); return;
        // The start-point command is handed the record itself rather than a lambda.
        case StartPointItem: RunStartPoint(record); return;
        case DirectionItem: RunCreateTJ([this] { record.SetDirection(); }); return;
        case SyncItem: RunCreateTJ([this] { record.SyncLayingValues(); }); return;
        default: break;
    }
    // The refresh and base-layer apply items write straight to the selected pavings.
    if (item == ItemOn(paving::Refresh, items.kind) || item == ItemOn(paving::BaseLayers, items.kind))
        Change(item);
    else if (item == items.baseAdd)
        baseLayers.Add();
    else if (item == items.baseDelete)
        baseLayers.Delete();
    else if (item == items.baseGet)
        baseLayers.Get();
    else
        PageButtonClicked(item);  // "一键炸开" does nothing
}

void FloorPavingTabPage::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    const short item = ev.GetItemId();
    // Turning custom panels on with no names is refused before TakeField runs, so the record keeps
    // its old state.
    if (item == items.customOn && ControlAt<DG::CheckBox>(item).IsChecked() && record.customPanelNames.IsEmpty()) {
        AlertPrintf("%s", items.noCustomPanelsAlert);
        ControlAt<DG::CheckBox>(item).Uncheck();
        return;
    }
    // The page hook may refuse a check (the stone page's material cross). TakeField false means
    // the item is no field.
    if (!PageAllowsCheck(item) || !TakeField(item))
        return;
    // Only the stone page sets customOnEnablesPopUp; the wood page leaves its pop-up as it is.
    if (item == items.customOn && items.customOnEnablesPopUp)
        ControlAt<DG::PopUp>(items.customPanel).SetStatus(record.customPanelOn);
    Change(item);
}

void FloorPavingTabPage::IntEditChanged(const DG::IntEditChangeEvent& ev)
{
    const short item = ev.GetItemId();
    if (!TakeField(item))
        return;
    // Stagger distance is editable only above one stagger, e.g. a count of 1 disables it.
    if (item == StaggerCountItem)
        ControlAt<DG::LengthEdit>(StaggerDistanceItem).SetStatus(record.staggerCount > 1);
    Change(item);
}

void FloorPavingTabPage::ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev)
{
    // The base list's selection goes to baseLayers, any other list goes to the page.
    if (ev.GetItemId() == items.baseList)
        baseLayers.SelectionChanged();
    else
        PageListSelectionChanged(ev.GetItemId());
}

void FloorPavingTabPage::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    const short item = ev.GetItemId();
    if (!TakeField(item))
        return;
    // Change runs before the hook, so the selected pavings take the new pattern before the page
    // switches its controls from record.patternType.
    Change(item);
    if (item == PatternTypeItem)
        PatternTypeChanged();
}

void FloorPavingTabPage::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    const short item = ev.GetItemId();
    // Length fields are tried first, then the base thickness editor, then the page hook.
    if (TakeField(item))
        Change(item);
    else if (item == items.baseThicknessEditor)
        baseLayers.LengthEdited();
    else
        PageRealEditChanged(item);
}

void FloorPavingTabPage::UserControlChanged(const DG::UserControlChangeEvent& ev)
{
    const short item = ev.GetItemId();
    // The base material editor is checked before the field table, then the field table, and
    // anything else goes to the page hook.
    if (item == items.baseMaterialEditor)
        baseLayers.MaterialEdited();
    else if (TakeField(item))
        Change(item);
    else
        PageUserControlChanged(item);
}
