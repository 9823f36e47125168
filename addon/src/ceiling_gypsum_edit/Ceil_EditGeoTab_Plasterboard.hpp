// The plasterboard page of the ceiling editor: a placed board picked from the
// selection; its seam lines, hole outlines, outline and U-groove lines
// replaced or added to from selected lines, polylines and zones; and a new
// board from a selected polyline or zone.
#pragma once

#include "DGModule.hpp"
#include "ceiling_gypsum_edit/BoardOutlineArrays.hpp"
#include "ceiling_gypsum_edit/PageLayers.hpp"
#include "shell/DialogObservers.hpp"
#include "shell/PlacedPart.hpp"

class Ceil_EditGeoTab_Plasterboard : public DG::TabPage, public DialogObservers {
public:
    static constexpr short ResourceId = 32582;
    enum Items : short {
        PickButton = 1,
        PickedText = 2,
        SeamWidthEdit = 6,
        SeamTopWidthEdit = 8,
        SeamButton = 9,
        HoleButton = 10,
        OutlineButton = 11,
        AreaNameEdit = 13,
        SizePopUp = 14,
        LayerPopUp = 15,
        NewBoardButton = 16,
        GrooveWidthEdit = 18,
        GrooveButton = 19,
        AddSeamButton = 20,
        AddHoleButton = 21
    };

    Ceil_EditGeoTab_Plasterboard(const DG::TabControl& tabControl, short tabIndex);
    ~Ceil_EditGeoTab_Plasterboard() override;

    // The pending board pick that the palette hands to the other pages.
    bool boardPicked = false;
    GS::UniString pickedGuidText;
    GS::UniString areaName;

private:
    // The board command of a button: which selected elements it takes and what it writes.
    enum class BoardCommand { Seams, AddSeams, Holes, AddHoles, Outline, Grooves };

    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void PickBoard();
    void RunBoardCommand(BoardCommand command);
    void NewBoardFromOutline();
    // The body of a board command on the board's parameters; false when it writes nothing.
    bool WriteBoardCommand(BoardCommand command, const PartParams& at, const API_Coord& origin, OutlineArrays picked);

    DG::Button pickButton;
    DG::LeftText pickedText;
    DG::MMPointEdit seamWidthEdit;
    DG::MMPointEdit seamTopWidthEdit;
    DG::Button seamButton;
    DG::Button holeButton;
    DG::Button outlineButton;
    DG::TextEdit areaNameEdit;
    DG::PopUp sizePopUp;
    DG::PopUp layerPopUp;
    DG::Button newBoardButton;
    DG::MMPointEdit grooveWidthEdit;
    DG::Button grooveButton;
    DG::Button addSeamButton;
    DG::Button addHoleButton;
    PageLayers layers;
};
