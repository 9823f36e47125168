// The floor palette's second tab: wood floor, with its floor keels.
#pragma once

#include "DGModule.hpp"
#include "floor/FloorCombinationList.hpp"
#include "floor/FloorPaving.hpp"

class HeaderTabPageFloorMDB : public DG::TabPage,
                              public DG::PanelObserver,
                              public DG::UserControlObserver,
                              public DG::ButtonItemObserver,
                              public DG::CompoundItemObserver,
                              public DG::TextEditBaseObserver,
                              public DG::StaticTextObserver,
                              public DG::UserItemObserver,
                              public DG::ListBoxObserver,
                              public DG::RadioItemObserver,
                              public DG::RealEditObserver,
                              public DG::PopUpObserver,
                              public DG::IntEditObserver,
                              public DG::CheckItemObserver {
public:
    static constexpr short ResourceId = 32408;
    enum Items : short {
        FromSources = 2, FromPolylines = 3, UpdateOutline = 4, StartPoint = 5, Direction = 6, Sync = 7, SavePanel = 8,
        Length = 10, Thick = 12, JointGap = 14, StaggerDistance = 16, PatternType = 18, SetBackJoint = 20,
        ArcPrecision = 22, StaggerCount = 24, Width = 26, BaseMaterialEditor = 27, BaseThicknessEditor = 28,
        BaseList = 29, BaseAdd = 30, BaseDelete = 31, BaseGet = 32, BaseApply = 33, Explode = 37, ManagePanels = 38,
        Keels = 39, CustomOn = 40, CustomPanel = 41, ElevationSimple = 42, Snap2D = 43, Refresh = 44, Material = 46
    };

    HeaderTabPageFloorMDB(const DG::TabControl& tabControl, short tabIndex);
    ~HeaderTabPageFloorMDB() override;

    void EnableItems(bool on);
    void LoadParams(FloorPavingValues values);

    FloorPaving& Record() { return record; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;
    void IntEditChanged(const DG::IntEditChangeEvent& ev) override;
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override;

    void Change(short item);
    void RefillCustomPanels();

    DG::LengthEdit length, thick, jointGap, staggerDistance, setBackJoint, arcPrecision, width;
    DG::PopUp patternType;
    DG::IntEdit staggerCount;
    DG::UserControl baseMaterialEditor;
    DG::LengthEdit baseThicknessEditor;
    DG::SingleSelListBox baseList;
    DG::CheckBox customOn;
    DG::PopUp customPanel;
    DG::CheckBox elevationSimple;
    DG::CheckBox snap2D;
    DG::UserControl material;
    FloorPaving record;
    FloorCombinationList baseLayers;
};
