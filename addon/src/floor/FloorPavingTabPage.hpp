// What the stone and the wood-floor tabs share: the controls of the paving
// field table (most of them at the same items on both), the base-layer list,
// the paving commands of their first buttons, and loading a selected paving.
// Each page adds its own controls through the hooks below.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "DGModule.hpp"
#include "floor/FloorCombinationList.hpp"
#include "floor/FloorPaving.hpp"
#include "shell/DialogObservers.hpp"

template <typename T>
struct PavingField;

// The items of a paving tab that stand at the page's own numbers.
struct FloorPavingPageItems {
    short resourceId = 0;
    FloorKind kind = StoneKind;  // set on the record at every click
    short customOn = 0, customPanel = 0;
    short baseMaterialEditor = 0, baseThicknessEditor = 0, baseList = 0;
    short baseAdd = 0, baseDelete = 0, baseGet = 0;
    std::vector<short> switchedItems;  // the object controls that EnableItems switches
    const char* noCustomPanelsAlert = "";
    bool customOnEnablesPopUp = false;  // whether "custom panel on" switches the pop-up too
};

// The items of a page whose Items name them alike.
template <typename Page>
FloorPavingPageItems NamedPageItems(FloorKind kind)
{
    FloorPavingPageItems items;
    items.resourceId = Page::ResourceId;
    items.kind = kind;
    items.customOn = Page::CustomOn;
    items.customPanel = Page::CustomPanel;
    items.baseMaterialEditor = Page::BaseMaterialEditor;
    items.baseThicknessEditor = Page::BaseThicknessEditor;
    items.baseList = Page::BaseList;
    items.baseAdd = Page::BaseAdd;
    items.baseDelete = Page::BaseDelete;
    items.baseGet = Page::BaseGet;
    return items;
}

class FloorPavingTabPage : public DG::TabPage, public DialogObservers {
public:
    // The selection handler's entries: the object controls on or off, and a
    // selected paving's values into the record and the controls.
    void EnableItems(bool on);
    void LoadParams(FloorPavingValues values);

    FloorPaving& Record() { return record; }

    // The control of a field of the table at that item.
    template <typename T>
    T& ControlAt(short item)
    {
        return static_cast<T&>(*controls.at(item));
    }

protected:
    // The items both pages hold at the same numbers (the fields' are in the field table).
    enum SharedItems : short {
        FromSourcesItem = 2,
        FromPolylinesItem = 3,
        UpdateOutlineItem = 4,
        StartPointItem = 5,
        DirectionItem = 6,
        SyncItem = 7,
        StaggerDistanceItem = 16,
        PatternTypeItem = 18,
        StaggerCountItem = 24
    };

    FloorPavingTabPage(const DG::TabControl& tabControl, short tabIndex, const FloorPavingPageItems& items);
    ~FloorPavingTabPage() override;

    // "change Floor" on the selected pavings that the item's field goes into.
    void Change(short item);

    DG::UserControl baseMaterialEditor;
    DG::LengthEdit baseThicknessEditor;
    DG::SingleSelListBox baseList;
    FloorPaving record;
    FloorCombinationList baseLayers;

private:
    // The page's own controls; each returns whether the item was the page's.
    virtual void LoadPageParams() {}
    virtual bool PageButtonClicked(short) { return false; }
    // Whether a check of a field may take its new state (false: refused, with the page's alert).
    virtual bool PageAllowsCheck(short) { return true; }
    virtual void PageListSelectionChanged(short) {}
    virtual void PageUserControlChanged(short) {}
    virtual void PatternTypeChanged() {}
    virtual void PageRealEditChanged(short) {}

    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;
    void IntEditChanged(const DG::IntEditChangeEvent& ev) override;
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override;

    void RefillCustomPanels();
    // Makes the controls of the table's fields on this page.
    void MakeFieldControls();
    // The field's control shows the record's value.
    template <typename T>
    void Show(const PavingField<T>& field);
    // The record takes the value of the field's control at the item; false
    // when the item is no field's on this page.
    bool TakeField(short item);

    FloorPavingPageItems items;
    std::map<short, std::unique_ptr<DG::Item>> controls;
};
