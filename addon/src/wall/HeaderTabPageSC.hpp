// The wall palette's page 1, wall paving ("ZARVO_墙面铺装"): one
// WallPavingSettings shown in its controls, each change written into the
// selected wall-paving objects at once; creation, openings, sync, the corner
// commands, the row lists and the base layers.
#pragma once

#include <functional>

#include "wall/WallPavingRecords.hpp"
#include "wall/WallTabPage.hpp"

class HeaderTabPageSC : public WallTabPage<WallPavingSettings> {
public:
    static constexpr short ResourceId = 32414;
    static constexpr short TabIndex = 1;
    enum Items : short {
        KindPopUp = 4,
        ThicknessEdit = 20,
        HorizontalDivision = 24,
        VerticalDivision = 27,
        UnitLength = 76,
        CustomBox = 98,
        FlipBox = 102,
        CornerTypesButton = 80,
        CornerAnglesButton = 81,
        SyncButton = 82,
        ManageButton = 84,
        CreateButton = 86,
        OpeningsButton = 87,
        BaseLayersButton = 100,
        RefreshButton = 104,
        HeightEditor = 57,
        HeightList = 58,
        StaggerEditor = 63,
        StaggerList = 64,
        MaterialEditor = 69,
        MaterialList = 70,
    };

    explicit HeaderTabPageSC(const DG::TabControl& tabControl);
    ~HeaderTabPageSC() override;

    void EnableItems(bool on);
    // Takes the record and shows it; the pop-ups of the edge treatments and
    // custom panels offer the record's own lists.
    void LoadParams(WallPavingSettings settings);
    static void FillPopUpFromNames(const GS::UniString& text, GS::Array<GS::UniString> names, DG::PopUp& popUp);

private:
    void ValueChanged(short item) override;
    void Pressed(short item) override;
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override;
    void RunGated(const std::function<void(WallPavingSettings&)>& command);
    void EditorChanged(short editor);
    void EnableByChoices();
    void ListButton(short item);
    void FillList(short list);
    void ManagePanels();
    void EditBaseLayers();
};
