// The wall palette's pages 3 and 4, fabric panels ("ZARVO_扪布") and wood
// veneer ("ZARVO_木饰面"): one settings record each, every change written into
// the selected objects of the family at once; create and sync.
#pragma once

#include "wall/WallPanelRecords.hpp"
#include "wall/WallTabPage.hpp"

template <typename Settings>
class HeaderTabPageFacing : public WallTabPage<Settings> {
public:
    enum Items : short { WidthEdit = 10, ChamferEdit = 38, CreateButton = 34, SyncButton = 35 };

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
