/*
 * Drives the plasterboard page: picking one board, writing outline data from picked lines,
 * polylines or zones into that board's parameter arrays, and creating a new board from one
 * polyline or zone. The picked board is kept only as GUID text in pickedText, which
 * RunBoardCommand and NewBoardFromOutline parse again. The palette reads boardPicked,
 * pickedGuidText and areaName to hand the pick to its other pages. Every write goes through a
 * PartParamLayout bound to the parameter names the action needs, runs inside an undoable command,
 * and ends with ACAPI_Element_Change on the board's additional parameters.
 */
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_Plasterboard.hpp"

#include <functional>

#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum_edit/EditorPartFields.hpp"
#include "ceiling_gypsum_edit/EditorSelection.hpp"
#include "ceiling_gypsum_edit/PickedOutlines.hpp"
#include "shell/CharCodes.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"

namespace {

// Parameter names bound for every board command; the hole, outline and groove commands add more
// through NamesWith.
const std::vector<const char*> SeamNames = {boardparam::Material,        boardparam::Widths,       ceilparam::Model,
                                            boardparam::HoleCounts,      boardparam::HoleVertices, boardparam::OutlineCounts,
                                            boardparam::OutlineVertices, ceilparam::AreaName,      boardparam::Count,
                                            boardparam::SeamWidth,       boardparam::SeamTopWidth, boardparam::SeamCounts,
                                            boardparam::SeamVertices};

// Takes the extra names by value and returns SeamNames followed by them. Example: for holes,
// SeamNames plus the outer and hole area names.
std::vector<const char*> NamesWith(std::vector<const char*> more)
{
    std::vector<const char*> names = SeamNames;
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

const char* const BoardGuidError = "拾取的石膏板对象guid错误";
const char* const BoardParamsError = "获取的石膏板参数错误";
const char* const NoBoardPart = "没有Ceil_石膏板图库对象";
const char* const OneOutlineOnly = "只能选取一个多义线或区域";

// Either of the two polyline neig ids counts as a polyline.
bool IsPolylineNeig(const API_Neig& neig) { return neig.neigID == APINeig_PolyLine || neig.neigID == APINeig_PolyLineOn; }

bool IsLineOrPolylineNeig(const API_Neig& neig)
{
    return neig.neigID == APINeig_Line || neig.neigID == APINeig_LineOn || IsPolylineNeig(neig);
}

// Writes the counts (with a closing 0) and the vertices as two 1 x n arrays.
void WriteOutlineArrays(const PartParams& at, const char* countsName, const char* verticesName, const OutlineArrays& outlines)
{
    // Example: counts {4, 3} are written as the 1 x 3 array {4, 3, 0}, and the vertices as a 1 x n
    // array, where n is the vertex array's size.
    const std::vector<double> counts = CountValues(outlines.counts, true);
    at.SetArray(countsName, counts, 1, Int32(counts.size()));
    at.SetArray(verticesName, outlines.vertices.Std(), 1, Int32(outlines.vertices.GetSize()));
}

// Appends the counts and vertices of then after those of first, so the outlines of first stay
// first. Commands use this to put new picks ahead of the outlines already stored.
OutlineArrays Joined(const OutlineArrays& first, const OutlineArrays& then)
{
    OutlineArrays joined = first;
    joined.counts.Append(then.counts);
    joined.vertices.Append(then.vertices);
    return joined;
}

// The outlines a board keeps in a count array and a vertex array.
OutlineArrays StoredOutlines(const PartParams& at, const char* countsName, const char* verticesName, double threshold)
{
    // A board lacking either array yields no outlines, so an add command then writes the picks
    // alone.
    if (!at.Has(countsName) || !at.Has(verticesName))
        return OutlineArrays();
    return ReadStoredOutlines(at.Numbers(countsName), at.Numbers(verticesName), threshold);
}

}  // namespace

Ceil_EditGeoTab_Plasterboard::Ceil_EditGeoTab_Plasterboard(const DG::TabControl& tabControl, short tabIndex)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      pickButton(*this, PickButton),
      pickedText(*this, PickedText),
      seamWidthEdit(*this, SeamWidthEdit),
      seamTopWidthEdit(*this, SeamTopWidthEdit),
      seamButton(*this, SeamButton),
      holeButton(*this, HoleButton),
      outlineButton(*this, OutlineButton),
      areaNameEdit(*this, AreaNameEdit),
      sizePopUp(*this, SizePopUp),
      layerPopUp(*this, LayerPopUp),
      newBoardButton(*this, NewBoardButton),
      grooveWidthEdit(*this, GrooveWidthEdit),
      grooveButton(*this, GrooveButton),
      addSeamButton(*this, AddSeamButton),
      addHoleButton(*this, AddHoleButton)
{
    CHSetDefaultCharCode(AddOnCharCode);
    // Seam width, groove width and seam top width all default to 10, and each is read divided by
    // 1000.
    seamWidthEdit.SetValue(10);
    grooveWidthEdit.SetValue(10);
    seamTopWidthEdit.SetValue(10);
    // The chosen size text is written to the model parameter of boards created here.
    FillPopUp(sizePopUp, GS::UniString(), {"2400*1200mm", "2700*1200mm", "3000*1200mm"});
    layers.FillInto(layerPopUp);
    // The destructor detaches the same eight buttons listed here.
    for (DG::Button* button :
         {&pickButton, &addSeamButton, &addHoleButton, &seamButton, &holeButton, &outlineButton, &newBoardButton, &grooveButton})
        button->Attach(*this);
    seamWidthEdit.Attach(*this);
    seamTopWidthEdit.Attach(*this);
    areaNameEdit.Attach(*this);
    sizePopUp.Attach(*this);
    layerPopUp.Attach(*this);
}

Ceil_EditGeoTab_Plasterboard::~Ceil_EditGeoTab_Plasterboard()
{
    for (DG::Button* button :
         {&pickButton, &addSeamButton, &addHoleButton, &seamButton, &holeButton, &outlineButton, &newBoardButton, &grooveButton})
        button->Detach(*this);
    seamWidthEdit.Detach(*this);
    seamTopWidthEdit.Detach(*this);
    areaNameEdit.Detach(*this);
    sizePopUp.Detach(*this);
    layerPopUp.Detach(*this);
}

void Ceil_EditGeoTab_Plasterboard::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    switch (ev.GetItemId()) {
        case PickButton: PickBoard(); break;
        case SeamButton: RunBoardCommand(BoardCommand::Seams); break;
        case AddSeamButton: RunBoardCommand(BoardCommand::AddSeams); break;
        case HoleButton: RunBoardCommand(BoardCommand::Holes); break;
        case AddHoleButton: RunBoardCommand(BoardCommand::AddHoles); break;
        case OutlineButton: RunBoardCommand(BoardCommand::Outline); break;
        case NewBoardButton: NewBoardFromOutline(); break;
        case GrooveButton: RunBoardCommand(BoardCommand::Grooves); break;
        default: break;
    }
}

void Ceil_EditGeoTab_Plasterboard::PickBoard()
{
    // The pick is cleared first. boardPicked stays false and areaName stays "null" until a board
    // passes every check below.
    boardPicked = false;
    areaName = "null";
    pickedText.SetText(pickedGuidText);
    GS::Array<API_Neig> selection;
    if (GetEditableSelection(selection) != NoError) {
        AlertPrintf("选取错误");
        return;
    }
    // Exactly one selected element is required; zero or several stop here.
    if (selection.GetSize() != 1) {
        AlertPrintf("只能选取一个Ceil_石膏板对象");
        return;
    }
    const Int32 boardPart = GetLibPartIndexByName(CeilPart::Board);
    if (boardPart < 0) {
        AlertPrintf("%s", NoBoardPart);
        return;
    }
    API_Element board;
    if (!ReadElement(selection[0].guid, board) || !IsObjectOfPart(board, boardPart)) {
        AlertPrintf("选取的不是\"Ceil_石膏板\"对象");
        return;
    }
    // The pick counts from here on, even if the area name can't be read below, in which case
    // areaName keeps "null".
    boardPicked = true;
    pickedGuidText = APIGuidToString(board.header.guid);
    pickedText.SetText(pickedGuidText);
    const PartParamLayout bound(CeilPart::Board, {ceilparam::AreaName});
    if (!bound.AnyBound()) {
        AlertPrintf("%s", BoardParamsError);
        return;
    }
    // The memo is read only for the area name. If the read fails, areaName stays "null" and is
    // still written to the edit.
    const HeldMemo memo(board.header.guid, APIMemoMask_AddPars);
    if (memo.Error() == NoError) {
        const PartParams params(memo->params, bound);
        if (params.Has(ceilparam::AreaName))
            areaName = params.Text(ceilparam::AreaName);
    }
    areaNameEdit.SetText(areaName);
}

void Ceil_EditGeoTab_Plasterboard::RunBoardCommand(BoardCommand command)
{
    // Seams, added seams and grooves accept lines and polylines, holes accept polylines only, and
    // the outline accepts polylines or zones, which it reads from the database by element type.
    const char* selectionMessage = "只能选取线段和多义线";
    std::function<bool(const API_Neig&)> accepts = IsLineOrPolylineNeig;
    std::vector<const char*> names = SeamNames;
    if (command == BoardCommand::Holes || command == BoardCommand::AddHoles) {
        selectionMessage = "只能选取多义线";
        accepts = IsPolylineNeig;
        names = NamesWith({boardparam::OuterArea, boardparam::HoleArea});
    } else if (command == BoardCommand::Outline) {
        selectionMessage = "只能选取多义线或区域";
        accepts = [](const API_Neig& neig) {
            API_Element element;
            return ReadElement(neig.guid, element) &&
                   (element.header.typeID == API_PolyLineID || element.header.typeID == API_ZoneID);
        };
        names = NamesWith({boardparam::OuterArea, boardparam::HoleArea});
    } else if (command == BoardCommand::Grooves) {
        names = NamesWith({boardparam::GrooveCounts, boardparam::GrooveVertices, boardparam::GrooveWidth});
    }

    GS::Array<API_Neig> selection;
    if (GetEditableSelection(selection) != NoError) {
        AlertPrintf("%s", selectionMessage);
        return;
    }
    GS::Array<API_Guid> picked;
    for (const API_Neig& neig : selection) {
        if (!accepts(neig)) {
            AlertPrintf("%s", selectionMessage);
            return;
        }
        picked.Push(neig.guid);
    }
    // An empty selection is rejected the same way as a wrong one.
    if (picked.IsEmpty()) {
        AlertPrintf("%s", selectionMessage);
        return;
    }
    // The board comes from the GUID text last shown in pickedText, not from the current selection,
    // which holds the lines.
    const API_Guid boardGuid = PickedGuidFromText(pickedText.GetText());
    const Int32 boardPart = GetLibPartIndexByName(CeilPart::Board);
    if (boardPart < 0) {
        AlertPrintf("%s", NoBoardPart);
        return;
    }
    API_Element board;
    // A null GUID, an unreadable one and one of another part all give the same alert.
    if (IsNullGuid(boardGuid) || !ReadElement(boardGuid, board) || !IsObjectOfPart(board, boardPart)) {
        AlertPrintf("%s", BoardGuidError);
        return;
    }
    const PartParamLayout bound(CeilPart::Board, names);
    if (!bound.AnyBound()) {
        AlertPrintf("%s", BoardParamsError);
        return;
    }
    ACAPI_CallUndoableCommand("Create", [&]() -> GSErrCode {
        // The memo is read inside the command. On any failure below, the command still returns
        // NoError and the board is left unchanged.
        HeldMemo memo(board.header.guid, APIMemoMask_AddPars);
        if (memo.Error() == NoError) {
            OutlineArrays outlines;
            // The board changes only if the picks yield outlines and WriteBoardCommand accepts
            // them; a false from either skips the change.
            if (OutlinesOfPickedElements(picked, outlines.counts, outlines.vertices) &&
                WriteBoardCommand(command, PartParams(memo->params, bound), board.object.pos, outlines)) {
                API_Element mask;
                // With a cleared mask, no element fields change; only the additional parameters
                // passed through the memo are written.
                ACAPI_ELEMENT_MASK_CLEAR(mask);
                ACAPI_Element_Change(&board, &mask, memo.Get(), APIMemoMask_AddPars, true);
            }
        }
        return NoError;
    });
}

// Shifts the picked outlines into board-relative coordinates and writes them to the chosen
// command's arrays. Returns false for holes or the outline when no picked outline has 3 or more
// vertices, and true for every other write.
bool Ceil_EditGeoTab_Plasterboard::WriteBoardCommand(BoardCommand command, const PartParams& at, const API_Coord& origin,
                                                     OutlineArrays picked)
{
    switch (command) {
        case BoardCommand::Seams:
        case BoardCommand::AddSeams:
        case BoardCommand::Grooves: {
            // Seams and grooves keep every picked line, with no vertex-count filter.
            MakeRelative(picked.vertices, origin);
            const bool grooves = command == BoardCommand::Grooves;
            const char* counts = grooves ? boardparam::GrooveCounts : boardparam::SeamCounts;
            const char* vertices = grooves ? boardparam::GrooveVertices : boardparam::SeamVertices;
            OutlineArrays lines = picked;
            // For added seams, the new lines go first and the stored ones follow. The threshold of
            // 1.5 keeps stored lines of 2 or more vertices and drops the closing 0. Example:
            // stored counts {2, 1, 0} keep only the first line.
            if (command == BoardCommand::AddSeams)
                lines = Joined(picked, StoredOutlines(at, counts, vertices, 1.5));
            WriteOutlineArrays(at, counts, vertices, lines);
            if (grooves) {
                // Widths are written divided by 1000; seams and grooves each set only their own
                // widths.
                at.SetReal(boardparam::GrooveWidth, grooveWidthEdit.GetValue() / 1000.0);
            } else {
                at.SetReal(boardparam::SeamWidth, seamWidthEdit.GetValue() / 1000.0);
                at.SetReal(boardparam::SeamTopWidth, seamTopWidthEdit.GetValue() / 1000.0);
            }
            return true;
        }
        case BoardCommand::Holes:
        case BoardCommand::AddHoles: {
            // A hole needs 3 or more vertices; if none is left, nothing is written.
            OutlineArrays holes = KeepOutlines(picked, 3);
            if (holes.counts.IsEmpty())
                return false;
            MakeRelative(holes.vertices, origin);
            // Stored holes are read with a threshold of 2.5, which keeps those of 3 or more
            // vertices and drops the closing 0.
            if (command == BoardCommand::AddHoles)
                holes = Joined(holes, StoredOutlines(at, boardparam::HoleCounts, boardparam::HoleVertices, 2.5));
            WriteOutlineArrays(at, boardparam::HoleCounts, boardparam::HoleVertices, holes);
            // HoleArea is the sum over every hole written, stored ones included.
            at.SetReal(boardparam::HoleArea, SumOfAreas(holes));
            return true;
        }
        case BoardCommand::Outline: {
            OutlineArrays outline = KeepOutlines(picked, 3);
            if (outline.counts.IsEmpty())
                return false;
            MakeRelative(outline.vertices, origin);
            // The outline replaces what was stored. Its counts have no closing 0, and the number
            // of outlines is passed as the first dimension, unlike the seam and hole arrays.
            at.SetArray(boardparam::OutlineCounts, CountValues(outline.counts, false), Int32(outline.counts.GetSize()), -1);
            at.SetArray(boardparam::OutlineVertices, outline.vertices.Std(), 1, Int32(outline.vertices.GetSize()));
            at.SetReal(boardparam::OuterArea, SumOfAreas(outline));
            return true;
        }
    }
    return false;
}

// Creates a board over exactly one polyline or zone. It copies the picked board when pickedText
// names a valid one. Otherwise it creates a new object of the board part with the part's default
// parameters, placed at the outline's bounding-box minimum corner.
void Ceil_EditGeoTab_Plasterboard::NewBoardFromOutline()
{
    if (areaNameEdit.GetText().IsEmpty()) {
        AlertPrintf("区域名称不能为空");
        return;
    }
    GS::Array<API_Neig> selection;
    if (GetEditableSelection(selection) != NoError) {
        AlertPrintf("%s", OneOutlineOnly);
        return;
    }
    GS::Array<API_Guid> picked;
    for (const API_Neig& neig : selection) {
        API_Element element;
        if (!ReadElement(neig.guid, element) ||
            (element.header.typeID != API_PolyLineID && element.header.typeID != API_ZoneID)) {
            AlertPrintf("%s", OneOutlineOnly);
            return;
        }
        picked.Push(neig.guid);
    }
    // Exactly one element is required; an empty or larger selection stops here.
    if (picked.GetSize() != 1) {
        AlertPrintf("%s", OneOutlineOnly);
        return;
    }
    const API_Guid boardGuid = PickedGuidFromText(pickedText.GetText());
    const Int32 boardPart = GetLibPartIndexByName(CeilPart::Board);
    if (boardPart < 0) {
        AlertPrintf("%s", NoBoardPart);
        return;
    }
    API_Element board;
    // A missing or invalid picked board is no error here; it only chooses the defaults path.
    const bool copyBoard = !IsNullGuid(boardGuid) && ReadElement(boardGuid, board) && IsObjectOfPart(board, boardPart);
    const PartParamLayout bound(CeilPart::Board, NamesWith({boardparam::GrooveCounts, boardparam::GrooveVertices,
                                                            boardparam::OuterArea, boardparam::HoleArea}));
    if (!bound.AnyBound()) {
        AlertPrintf("%s", BoardParamsError);
        return;
    }
    ACAPI_CallUndoableCommand("Create", [&]() -> GSErrCode {
        // The outline comes first: no closed outline, no board.
        OutlineArrays outline;
        OutlinesOfPickedElements(picked, outline.counts, outline.vertices);
        // Outlines of fewer than 3 vertices are dropped, so an open line leaves nothing and the
        // command ends without creating a board.
        outline = KeepOutlines(outline, 3);
        if (outline.counts.IsEmpty())
            return NoError;
        API_Elem_Head head;
        BNZeroMemory(head);
        head.guid = picked[0];
        API_Box3D box;
        BNZeroMemory(box);
        // The picked element's bounding box is computed on both paths, but only the defaults path
        // places the board by it.
        ACAPI_Database(APIDb_CalcBoundsID, &head, &box);

        HeldMemo memo;
        API_Element created;
        bool ready = false;
        if (copyBoard) {
            // A copy reuses the picked board's element record, memo and position, so its other
            // parameters carry over; the layer, outline, names and emptied arrays are set below.
            created = board;
            ready = ReadElement(boardGuid, created) && memo.Read(boardGuid, APIMemoMask_AddPars) == NoError;
        } else {
            double a = 0.0, b = 0.0;
            Int32 count = 0;
            // The call also fills a, b and count, which are not used further.
            ready = ACAPI_LibPart_GetParams(boardPart, &a, &b, &count, &memo->params) == NoError;
            BNZeroMemory(created);
            created.header.typeID = API_ObjectID;
            ACAPI_Element_GetDefaults(&created, nullptr);
            created.object.libInd = boardPart;
            // Placed at the box's minimum corner, at level 0, with no rotation and no mirroring.
            created.object.pos = API_Coord{box.xMin, box.yMin};
            created.object.angle = 0.0;
            created.object.level = 0.0;
            created.object.reflected = false;
        }
        if (ready && ACAPI_Element_Create(&created, memo.Get()) == NoError) {
            // Vertices are made relative to the created position: the box corner for a new board,
            // or the picked board's position for a copy.
            MakeRelative(outline.vertices, created.object.pos);
            // The layer comes from the pop-up's choice, with the created element's own layer
            // passed to IndexOr.
            created.header.layer = API_AttributeIndex(layers.Choice(layerPopUp).IndexOr(created.header.layer));
            const PartParams at(memo->params, bound);
            at.SetText(ceilparam::Model, sizePopUp.GetSelectedText());
            at.SetText(ceilparam::AreaName, areaNameEdit.GetText());
            // Holes, seams and grooves are reset to a 1 x 2 array of zeros, so a copy keeps none
            // of the picked board's.
            for (const char* empty : {boardparam::HoleCounts, boardparam::HoleVertices, boardparam::SeamCounts,
                                      boardparam::SeamVertices, boardparam::GrooveCounts, boardparam::GrooveVertices})
                at.SetArray(empty, {0.0, 0.0}, 1, 2);
            at.SetArray(boardparam::OutlineCounts, CountValues(outline.counts, false), Int32(outline.counts.GetSize()), -1);
            at.SetArray(boardparam::OutlineVertices, outline.vertices.Std(), 1, Int32(outline.vertices.GetSize()));
            at.SetReal(boardparam::OuterArea, SumOfAreas(outline));
            API_Element mask;
            ACAPI_ELEMENT_MASK_CLEAR(mask);
            // The mask sets only the layer, so this change writes the layer and the additional
            // parameters onto the board created above.
            ACAPI_ELEMENT_MASK_SET(mask, API_Elem_Head, layer);
            ACAPI_Element_Change(&created, &mask, memo.Get(), APIMemoMask_AddPars, true);
        }
        // The command returns NoError even when the board could not be created.
        return NoError;
    });
}
