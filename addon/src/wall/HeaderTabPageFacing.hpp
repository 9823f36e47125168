// The wall palette's pages 3 and 4, fabric panels ("ZARVO_扪布") and wood
// veneer ("ZARVO_木饰面"): one settings record each, every change written into
// the selected objects of the family at once; create and sync.
#pragma once

#include "wall/WallPanelRecords.hpp"
#include "wall/WallTabPage.hpp"

// The items of the fabric and veneer pages (one layout).
namespace FacingItem {
enum : short {
    AveragePopUp = 3,
    HoleCountEdit = 5,
    RowCountPopUp = 6,
    HeightEdit = 7,
    StartJointPopUp = 8,
    StartTypePopUp = 9,
    WidthEdit = 10,
    LengthEdit = 11,
    ColumnCountEdit = 12,
    TopBox = 13,
    TopProfilePicker = 14,
    TopTypePopUp = 15,
    SkirtingBox = 16,
    SkirtingProfilePicker = 17,
    BottomBox = 18,
    BottomProfilePicker = 19,
    BottomTypePopUp = 20,
    ColumnProfileBox = 21,
    ColumnProfilePicker = 22,
    WidthDistanceEdit = 23,
    SplicePopUp = 24,
    RowProfileBox = 25,
    RowProfilePicker = 26,
    HeightDistanceEdit = 27,
    EndJointPopUp = 28,
    EndTypePopUp = 29,
    OuterDistanceEdit = 31,
    ThicknessEdit = 33,
    CreateButton = 34,
    SyncButton = 35,
    FlipBox = 36,
    ChamferEdit = 38,
    OuterMaterialPicker = 39,
    InnerMaterialPicker = 40,
    HelpLinePopUp = 44,
};
}  // namespace FacingItem

template <typename Settings>
class HeaderTabPageFacing : public WallTabPage<Settings> {
public:
    enum Items : short {
        WidthEdit = FacingItem::WidthEdit,
        ChamferEdit = FacingItem::ChamferEdit,
        CreateButton = FacingItem::CreateButton,
        SyncButton = FacingItem::SyncButton
    };

    // Enables the value controls; the width stays disabled, and each profile
    // picker follows its switch.
    void EnableItems(bool on);

protected:
    HeaderTabPageFacing(const DG::TabControl& tabControl, short tabIndex, short resourceId, const PanelFamily& family);
    ~HeaderTabPageFacing() override;

private:
    void ValueChanged(short item) override;
    void Pressed(short item) override;
    void EnablePicker(short switchItem);

    const PanelFamily& family;
};

class HeaderTabPageMB : public HeaderTabPageFacing<MenbuSettings> {
public:
    static constexpr short ResourceId = 32463;
    static constexpr short TabIndex = 3;
    explicit HeaderTabPageMB(const DG::TabControl& tabControl);
};

class HeaderTabPageMSM : public HeaderTabPageFacing<MushimianSettings> {
public:
    static constexpr short ResourceId = 32464;
    static constexpr short TabIndex = 4;
    explicit HeaderTabPageMSM(const DG::TabControl& tabControl);
};
