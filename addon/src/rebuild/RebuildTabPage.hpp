// What the four rebuild tabs share: the layer list (pick, delete, rows), the
// preset list (add, delete, in-place editor) and the configuration row
// (pop-up, save, delete, load), on a tab page of the rebuild palette.
#pragma once

#include <memory>
#include <vector>

#include "DGModule.hpp"
#include "rebuild/RebuildConfigurations.hpp"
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

// A rebuild tab: its configuration row and its layer lists.
class RebuildTabPage : public DG::TabPage, public DialogObservers {
public:
    ~RebuildTabPage() override;

    // The configuration names, "未命名" first.
    const GS::Array<GS::UniString>& ConfigurationNames() const { return names; }

protected:
    RebuildTabPage(const DG::TabControl& tabs, short tabIndex, short resourceId, ConfigKind kind, short configPopUp,
                   short hideBox);

    // Reads the kind's list file into the names and the pop-up.
    void ReadNames();
    void SelectUnnamed() { popUp.SelectItem(1); }
    void SaveConfiguration();
    void DeleteConfiguration();
    void LoadConfiguration(const GS::UniString& name);
    // The configuration pop-up changed: an entry after "未命名" is loaded.
    void ConfigurationPicked();
    bool HideNewLayers() const { return hideBox.IsChecked(); }
    // Picks, deletes and clears over every layer list; true when one handled the item.
    bool LayerListClicked(short item);
    void ClearLayerLists();
    void ShowLayers();
    void HideLayers();

    // The tab's live values as a configuration, and back.
    virtual RebuildConfiguration CurrentValues() = 0;
    virtual void RestoreValues(const RebuildConfiguration& values) = 0;

    std::vector<std::unique_ptr<LayerListBlock>> layerLists;
    DG::CheckBox hideBox;

private:
    void FillConfigPopUp(const GS::UniString& selected);

    ConfigKind kind;
    GS::Array<GS::UniString> names;
    DG::PopUp popUp;
};

// Fills a configuration pop-up with the names and selects the entries equal
// to `name` (the last one stays selected); an empty name selects nothing.
void FillConfigPopUp(const GS::UniString& name, const GS::Array<GS::UniString>& names, DG::PopUp& popUp);
