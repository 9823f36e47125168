/*
 * Implements the side keel page used by two page kinds, which differ only in the SideKeelPageKind
 * texts and keel part. The pick button stores the source's GUID text in item 2. Update reads that
 * source's outline and rewrites the first selected keel's path and position. Create reads the
 * outline, makes it relative to the source's bounding-box corner, and places a new keel along it
 * on the chosen layer. Both changes run inside an undoable command. The page attaches as observer
 * of its items in the constructor and detaches in the destructor.
 */
#include "ceiling_gypsum_edit/SideKeelTabPage.hpp"

#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum_edit/BoardOutlineArrays.hpp"
#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"
#include "ceiling_gypsum_edit/EditorPartFields.hpp"
#include "ceiling_gypsum_edit/EditorSelection.hpp"
#include "ceiling_gypsum_edit/PartPlacement.hpp"
#include "ceiling_gypsum_edit/PickedOutlines.hpp"
#include "ceiling_gypsum_edit/PickedSources.hpp"
#include "geometry/PolygonMeasures.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/CharCodes.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"

namespace {

// The header carries only the guid. The box is zeroed first, so it reads all zeros wherever the
// host fills nothing in.
API_Box3D BoundsOf(const API_Guid& guid)
{
    API_Elem_Head head;
    BNZeroMemory(head);
    head.guid = guid;
    API_Box3D box;
    BNZeroMemory(box);
    ACAPI_Database(APIDb_CalcBoundsID, &head, &box);
    return box;
}

}  // namespace

SideKeelTabPage::SideKeelTabPage(const DG::TabControl& tabControl, short tabIndex, const SideKeelPageKind& kind)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), kind.resourceId, ACAPI_GetOwnResModule()),
      kind(kind),
      pickButton(*this, PickButton),
      pickedText(*this, PickedText),
      updateButton(*this, UpdateButton),
      modelPopUp(*this, ModelPopUp),
      layerPopUp(*this, LayerPopUp),
      areaNameEdit(*this, AreaNameEdit),
      createButton(*this, CreateButton)
{
    // Set before any text is put into the page's items, so the page's char strings are converted
    // with the add-on's code.
    CHSetDefaultCharCode(AddOnCharCode);
    GS::Array<GS::UniString> models;
    ModelNamesOfKind(kind.kind, models);
    FillPopUp(modelPopUp, GS::UniString(), models);
    // Fills the layer pop-up and selects the Object tool's default layer when it is listed.
    layers.FillInto(layerPopUp);
    // The constructor and destructor go over the same items, so every attach has its detach.
    for (DG::Button* button : {&pickButton, &updateButton, &createButton})
        button->Attach(*this);
    modelPopUp.Attach(*this);
    layerPopUp.Attach(*this);
    areaNameEdit.Attach(*this);
}

SideKeelTabPage::~SideKeelTabPage()
{
    for (DG::Button* button : {&pickButton, &updateButton, &createButton})
        button->Detach(*this);
    modelPopUp.Detach(*this);
    layerPopUp.Detach(*this);
    areaNameEdit.Detach(*this);
}

void SideKeelTabPage::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    switch (ev.GetItemId()) {
        case PickButton: PickOutlineSource(pickedText, areaNameEdit, "选取的不是石膏板/轮廓线/区域"); break;
        case UpdateButton: UpdateKeel(); break;
        case CreateButton: CreateKeel(); break;
        default: break;
    }
}

void SideKeelTabPage::UpdateKeel()
{
    const API_Guid sourceGuid = PickedGuidFromText(pickedText.GetText());
    API_Element source;
    if (IsNullGuid(sourceGuid) || !ReadElement(sourceGuid, source)) {
        AlertPrintf("没有拾取石膏板或多义线或区域");
        return;
    }
    FlatContour path;
    API_Coord origin{};
    // A board's path is its first stored outline, already in its own coordinates, with the board
    // position as origin. A zone's or polyline's contour is made relative to its bounding-box
    // corner, which becomes the origin. For example, corner (3,4) and vertex (5,6) give (2,2), and
    // the keel moves to (3,4).
    if (source.header.typeID == API_ObjectID) {
        path = BoardFirstOutline(source);
        origin = source.object.pos;
    } else {
        const HeldMemo memo(sourceGuid, APIMemoMask_All);
        const bool read = memo.Error() == NoError;
        if (read)
            FlatContourFromMemo(*memo, path);
        if (!read) {
            AlertPrintf("没有拾取石膏板或多义线或区域");
            return;
        }
        const API_Box3D box = BoundsOf(sourceGuid);
        origin = API_Coord{box.xMin, box.yMin};
        MakeRelative(path, origin);
    }
    GS::Array<API_Neig> selection;
    // Only the first selected element is taken as the keel to update.
    if (GetEditableSelection(selection) != NoError || selection.IsEmpty()) {
        AlertPrintf("%s", kind.selectionError);
        return;
    }
    const Int32 keelPart = GetLibPartIndexByName(kind.part);
    if (keelPart < 0) {
        AlertPrintf("%s", kind.missingPart);
        return;
    }
    API_Element keel;
    if (!ReadElement(selection[0].guid, keel) || !IsObjectOfPart(keel, keelPart)) {
        AlertPrintf("%s", kind.notKeel);
        return;
    }
    // Binds the path names in the keel part's parameter list, by the kind's part name.
    const PartParamLayout bound(kind.part, {pathparam::Count, pathparam::Points, pathparam::Direction, pathparam::Measure});
    ACAPI_CallUndoableCommand("Create", [&]() -> GSErrCode {
        // When the keel's parameters cannot be read, the keel is left as it is.
        HeldMemo memo(keel.header.guid, APIMemoMask_AddPars);
        if (memo.Error() == NoError) {
            const PartParams at(memo->params, bound);
            at.SetReal(pathparam::Count, double(FlatVertexCount(path)));
            at.SetPath(pathparam::Points, path.Std());
            at.SetReal(pathparam::Measure, ContourAreaOrLength(path, 2));
            // Set on the copy read before, and only position is flagged, so only the position and
            // the parameters change.
            keel.object.pos = origin;
            API_Element mask;
            ACAPI_ELEMENT_MASK_CLEAR(mask);
            ACAPI_ELEMENT_MASK_SET(mask, API_ObjectType, pos);
            ACAPI_Element_Change(&keel, &mask, memo.Get(), APIMemoMask_AddPars, true);
        }
        return NoError;
    });
}

void SideKeelTabPage::CreateKeel()
{
    // The area name is checked first, before anything is read.
    if (areaNameEdit.GetText().IsEmpty()) {
        AlertPrintf("区域名称不能为空");
        return;
    }
    const API_Guid sourceGuid = PickedGuidFromText(pickedText.GetText());
    if (IsNullGuid(sourceGuid)) {
        AlertPrintf("拾取的石膏板对象或多义线错误");
        return;
    }
    API_Element source;
    ReadElement(sourceGuid, source);
    double z = 0.0;
    FlatContour outline;
    if (source.header.typeID == API_ObjectID) {
        // The keel's height starts at the board's level and drops by each width row. For example,
        // level 3.0 with widths 0.1 and 0.2 gives 2.7.
        z = source.object.level;
        if (!IsObjectOfPart(source, GetLibPartIndexByName(CeilPart::Board))) {
            AlertPrintf("拾取的石膏板对象错误");
            return;
        }
        const PartParamLayout bound(CeilPart::Board, {boardparam::HoleCounts, boardparam::HoleVertices, boardparam::OutlineCounts,
                                                      boardparam::OutlineVertices, boardparam::Widths});
        if (!bound.AnyBound()) {
            AlertPrintf("获取的石膏板参数错误");
            return;
        }
        const HeldMemo memo(sourceGuid, APIMemoMask_AddPars);
        if (memo.Error() == NoError) {
            const PartParams at(memo->params, bound);
            const std::vector<double> widths = at.Numbers(boardparam::Widths);
            // Rows are bounded by both the declared row count and the number of values read.
            for (std::size_t row = 0; row < at.ArrayRows(boardparam::Widths) && row < widths.size(); ++row)
                z -= widths[row];
            outline = BoardFirstOutline(source);
            // The board outline is moved from the board's own coordinates into plan coordinates
            // before it is made relative to the bounds below.
            MakeRelative(outline, API_Coord{-source.object.pos.x, -source.object.pos.y});
        }
    } else {
        GS::Array<Int32> counts;
        GS::Array<double> vertices;
        // Zones and polylines give their outline already in plan coordinates. All found vertices
        // form one contour.
        if (OutlinesOfPickedElements({sourceGuid}, counts, vertices))
            outline = vertices;
    }
    // An empty outline ends the command without an alert.
    if (outline.IsEmpty())
        return;
    const API_Box3D box = BoundsOf(sourceGuid);
    // The keel stands at the bounding box's lower-left corner, at the computed height, or at 0 for
    // a source that is not a board.
    const API_Coord3D origin{box.xMin, box.yMin, z};
    MakeRelative(outline, API_Coord{origin.x, origin.y});
    const Int32 keelPart = GetLibPartIndexByName(kind.part);
    if (keelPart < 0) {
        AlertPrintf("%s", kind.missingPart);
        return;
    }
    KEELELEMENTINDEXANDVALUES record;
    // Binds the keel parameters by the loaded part, then fills the area name and the profile for
    // the selected model.
    BindKeelParams(keelPart, record);
    record.projectNameValue = areaNameEdit.GetText();
    LookupKeelProfile(kind.kind, modelPopUp.GetSelectedText(), record);
    ACAPI_CallUndoableCommand("Create", [&]() -> GSErrCode {
        // The placement's outcome is not passed on; the command returns NoError either way.
        PlaceKeelAlongPath(layers.Choice(layerPopUp), outline, origin, record);
        return NoError;
    });
}
