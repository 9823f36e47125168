// The floor palette's first tab: stone and tile paving.
#pragma once

#include "DGModule.hpp"
#include "floor/FloorCombinationList.hpp"
#include "floor/FloorPaving.hpp"

class HeaderTabPageFloorSC : public DG::TabPage,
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
    static constexpr short ResourceId = 32407;
    enum Items : short {
        FromSources = 2, FromPolylines = 3, UpdateOutline = 4, StartPoint = 5, Direction = 6, Sync = 7, SavePanel = 8,
        Length = 10, Thick = 12, JointGap = 14, StaggerDistance = 16, PatternType = 18, SetBackJoint = 20,
        ArcPrecision = 22, StaggerCount = 24, WidthEditor = 25, WidthList = 26, WidthAdd = 27, WidthDelete = 28,
        WidthGet = 29, WidthApply = 30, MaterialEditor = 31, MaterialList = 32, MaterialAdd = 33, MaterialDelete = 34,
        MaterialGet = 35, MaterialApply = 36, Snap2D = 37, BaseMaterialEditor = 38, BaseThicknessEditor = 39,
        BaseList = 40, BaseAdd = 41, BaseDelete = 42, BaseGet = 43, BaseApply = 44, MaterialCross = 49,
        ManagePanels = 50, Explode = 51, CustomOn = 52, CustomPanel = 53, ElevationSimple = 54, Refresh = 55
    };

    HeaderTabPageFloorSC(const DG::TabControl& tabControl, short tabIndex);
    ~HeaderTabPageFloorSC() override;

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
    void SaveCustomPanel();
    void RefillCustomPanels();

    DG::LengthEdit length, thick, jointGap, staggerDistance, setBackJoint, arcPrecision;
    DG::PopUp patternType;
    DG::IntEdit staggerCount;
    DG::LengthEdit widthEditor;
    DG::SingleSelListBox widthList;
    DG::UserControl materialEditor;
    DG::SingleSelListBox materialList;
    DG::CheckBox snap2D;
    DG::UserControl baseMaterialEditor;
    DG::LengthEdit baseThicknessEditor;
    DG::SingleSelListBox baseList;
    DG::CheckBox materialCross;
    DG::CheckBox customOn;
    DG::PopUp customPanel;
    DG::CheckBox elevationSimple;
    FloorPaving record;
    FloorCombinationList widths;
    FloorCombinationList materials;
    FloorCombinationList baseLayers;
};
