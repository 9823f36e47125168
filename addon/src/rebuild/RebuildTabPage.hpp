// A tab page of the rebuild palette: the layer lists (pick, delete, rows),
// the preset lists (add, delete, in-place editor), the configuration row
// (pop-up, save, delete, load) and the generate button, each tab's items,
// lists and ways given by its row of what tells the tabs apart.
#pragma once

#include <memory>
#include <vector>

#include "DGModule.hpp"
#include "rebuild/RebuildTabPages.hpp"
#include "shell/DialogObservers.hpp"

// One layer list: its pick and delete buttons, list box and entries.
class LayerListBlock {
public:
    LayerListBlock(DG::Panel& page, short pickButton, short deleteButton, short listBox, LayerList& layers);
    bool Handles(short item) const { return item == pick || item == remove; }
    // The pick or delete button; true when the list may have changed.
    bool Click(short item, bool hideNewLayers);
    void Clear();
    void ShowRows();
    LayerList& Layers() { return layers; }

private:
    short pick, remove;
    DG::ListBox list;
    LayerList& layers;
};

// One preset list of numbers (lengths) or texts with its hidden editor.
template <typename T, typename Editor>
class PresetListBlock {
public:
    PresetListBlock(DG::Panel& page, short addButton, short deleteButton, short listBox, short editorItem, GS::Array<T>& values,
                    T startValue);
    bool Handles(short item) const { return item == add || item == remove; }
    void Click(short item);
    bool IsList(short item) const { return item == list.GetId(); }
    bool IsEditor(short item) const { return item == editor.GetId(); }
    void RowSelected();
    void Edited();
    void ShowRows();

private:
    GS::UniString TextOf(const T& value) const;
    short add, remove;
    DG::ListBox list;
    Editor editor;
    GS::Array<T>& values;
    T start;
};

using ThicknessList = PresetListBlock<double, DG::LengthEdit>;
using CodeList = PresetListBlock<GS::UniString, DG::TextEdit>;

// A preset list of lengths and one of codes on one tab (walls, beams): each
// event goes to the list whose item it is.
class PresetListPair {
public:
    PresetListPair(ThicknessList& lengths, CodeList& codes) : lengths(lengths), codes(codes) {}
    // An add or delete button of either list; true when it was one.
    bool Clicked(short item);
    void RowSelected(short item);
    // An edit in either list's editor; true when it was one.
    bool Edited(short item);
    void ShowRows();

private:
    ThicknessList& lengths;
    CodeList& codes;
};

// A rebuild tab: its configuration row, its layer lists, its preset lists and
// value controls, as its row of the tabs' table (rebuild/RebuildTabPages.hpp) says.
class RebuildTabPage : public DG::TabPage, public DialogObservers {
public:
    RebuildTabPage(const DG::TabControl& tabs, short tabIndex, const RebuildTab& tab);
    ~RebuildTabPage() override;

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void TextEditChanged(const DG::TextEditChangeEvent& ev) override;

    // Reads the kind's list file into the names and the pop-up.
    void ReadNames();
    void SelectUnnamed() { popUp.SelectItem(1); }
    void FillConfigPopUp(const GS::UniString& selected);
    void SaveConfiguration();
    void DeleteConfiguration();
    void LoadConfiguration(const GS::UniString& name);
    // The configuration pop-up changed: an entry after "未命名" is loaded.
    void ConfigurationPicked();
    // Picks, deletes and clears over every layer list; true when one handled the item.
    bool LayerListClicked(short item);
    void ClearLayerLists();
    void ShowLayers();
    void HideLayers();
    // The tab's values as a configuration, and back.
    RebuildConfiguration CurrentValues();
    void RestoreValues(const RebuildConfiguration& loaded);
    // Shows the values in the value controls and the lists.
    void ShowValues();

    const RebuildTab& tab;
    RebuildConfiguration values;
    RebuildSettings settings;
    GS::Array<GS::UniString> names;
    DG::CheckBox hideBox;
    DG::PopUp popUp;
    std::vector<std::unique_ptr<LayerListBlock>> layerLists;
    std::unique_ptr<ThicknessList> lengths;
    std::unique_ptr<CodeList> codes;
    std::unique_ptr<PresetListPair> presets;
    std::unique_ptr<DG::LengthEdit> maxEdit;
    std::unique_ptr<DG::PopUp> modePopUp;
    std::unique_ptr<DG::PushCheck> switchBox;
};

// Fills a configuration pop-up with the names and selects the entries equal
// to `name` (the last one stays selected); an empty name selects nothing.
void FillConfigPopUp(const GS::UniString& name, const GS::Array<GS::UniString>& names, DG::PopUp& popUp);
