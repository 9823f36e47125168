// The wall palette's page 1, wall paving ("ZARVO_墙面铺装"): one
// WallPavingSettings shown in its controls, each change written into the
// selected wall-paving objects at once; creation, openings, sync, the corner
// commands, the row lists and the base layers.
#pragma once

#include <functional>

#include "wall/WallPavingRecords.hpp"
#include "wall/WallTabPage.hpp"

// A WallTabPage over WallPavingSettings: LoadParams takes and shows the record, and the private
// handlers turn control events, list edits and commands into record changes and writes.
class HeaderTabPageSC : public WallTabPage<WallPavingSettings> {
public:
    static constexpr short ResourceId = 32414;
    static constexpr short TabIndex = 1;
    // Dialog item ids. Each row list is a run of six: editor, list, add, delete, fetch, apply (57
    // to 62 heights, 63 to 68 staggers, 69 to 74 materials). Each trim or custom check box is
    // followed by the control it switches.
    enum Items : short {
        KindPopUp = 4,
        HelpLinePopUp = 6,
        LengthEdit = 8,
        HeightEdit = 10,
        RowJointEdit = 12,
        ColumnJointEdit = 14,
        ShiftEdit = 16,
        BottomEdit = 18,
        ThicknessEdit = 20,
        MountingPopUp = 22,
        HorizontalDivision = 24,
        RowCountEdit = 25,
        VerticalDivision = 27,
        ColumnCountEdit = 28,
        FinishEdit = 30,
        ColumnStartPopUp = 32,
        RowStartPopUp = 34,
        ChamferEdit = 36,
        StartEdgePopUp = 38,
        StartCornerPopUp = 39,
        EndEdgePopUp = 41,
        EndCornerPopUp = 42,
        TopEdgePopUp = 44,
        BottomEdgePopUp = 46,
        RowSplicePopUp = 48,
        RowTrimBox = 50,
        RowTrimPicker = 51,
        ColumnSplicePopUp = 53,
        ColumnTrimBox = 55,
        ColumnTrimPicker = 56,
        HeightEditor = 57,
        HeightList = 58,
        HeightAdd = 59,
        HeightDelete = 60,
        HeightFetch = 61,
        HeightApply = 62,
        StaggerEditor = 63,
        StaggerList = 64,
        StaggerAdd = 65,
        StaggerDelete = 66,
        StaggerFetch = 67,
        StaggerApply = 68,
        MaterialEditor = 69,
        MaterialList = 70,
        MaterialAdd = 71,
        MaterialDelete = 72,
        MaterialFetch = 73,
        MaterialApply = 74,
        UnitLength = 76,
        UnitWidth = 78,
        MaterialCrossBox = 79,
        CornerTypesButton = 80,
        CornerAnglesButton = 81,
        SyncButton = 82,
        CustomPanelButton = 83,
        ManageButton = 84,
        CreateButton = 86,
        OpeningsButton = 87,
        TopTrimBox = 88,
        TopTrimPicker = 89,
        BottomTrimBox = 90,
        BottomTrimPicker = 91,
        StartTrimBox = 93,
        StartTrimPicker = 94,
        EndTrimBox = 96,
        EndTrimPicker = 97,
        CustomBox = 98,
        CustomPanelPopUp = 99,
        BaseLayersButton = 100,
        MaterialDirectionPopUp = 101,
        FlipBox = 102,
        HideBox = 103,
        RefreshButton = 104,
    };

    // Creates the lists' boxes and editors, binds the material editor, then attaches and loads the
    // record.
    explicit HeaderTabPageSC(const DG::TabControl& tabControl);
    ~HeaderTabPageSC() override;

    // Turns the page's values, lists and selection commands on or off, sparing the material
    // direction, the flip and the create, openings, custom panel and base layers buttons.
    void EnableItems(bool on);
    // Takes the record and shows it; the pop-ups of the edge treatments and
    // custom panels offer the record's own lists.
    void LoadParams(WallPavingSettings settings);
    // Replaces the pop-up's items with names and selects the one equal to text; names is taken by
    // value.
    static void FillPopUpFromNames(const GS::UniString& text, GS::Array<GS::UniString> names, DG::PopUp& popUp);

private:
    void ValueChanged(short item) override;
    void Pressed(short item) override;
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override;
    // Runs command on the record inside an undoable command, only while group suspension is on.
    void RunGated(const std::function<void(WallPavingSettings&)>& command);
    // Writes the editor's value into the selected row's entry and its text, then stores the array.
    void EditorChanged(short editor);
    void EnableByChoices();
    void ListButton(short item);
    // Takes any item of a list, not only the list box.
    void FillList(short list);
    void ManagePanels();
    void EditBaseLayers();
};
