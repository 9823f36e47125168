// The wall palette's page 2, wall panels ("ZARVO_护墙板"): the panel style
// and detail sizes of one HuqiangbanSettings, each change written into the
// selected panels at once; create, sync, and the two spacing-list dialogs.
#pragma once

#include "wall/WallPanelRecords.hpp"
#include "wall/WallTabPage.hpp"

class HeaderTabPageHQB : public WallTabPage<HuqiangbanSettings> {
public:
    static constexpr short ResourceId = 32415;
    static constexpr short TabIndex = 2;
    enum Items : short {
        StyleRadio = 3,
        DetailRadio = 4,
        UpperListButton = 19,
        LowerListButton = 21,
        CreateButton = 34,
        SyncButton = 35,
        FlipBox = 36,
    };

    explicit HeaderTabPageHQB(const DG::TabControl& tabControl);
    ~HeaderTabPageHQB() override;

    void EnableItems(bool on);
    void ShowStyleItems(bool show);
    void ShowDetailItems(bool show);

private:
    void ValueChanged(short item) override;
    void Pressed(short item) override;
    void OtherCheckChanged(short item) override;
    void EditList(bool upper);

    short upperRowsPerAdd = 1;
    short lowerRowsPerAdd = 1;
};
