/*
 * Rebuilds columns from selected elements on the column layers. Arcs become round columns of the
 * arc's diameter. Fills and polylines with at least four contour points are judged as rectangles
 * or profiled outlines. Lines are gathered in an edge graph; after the loop its duplicate edges
 * are removed and its closed regions are judged the same way. Each profiled outline gets a new
 * profile attribute named by the prefix and a number from one counter shared through the command,
 * so new names do not clash. The floor plan, layer and storey are set before any column is made.
 */
#include "rebuild/RebuildColumns.hpp"

#include "rebuild/ColumnProfileImage.hpp"
#include "rebuild/DrawingElements.hpp"
#include "rebuild/EdgeGraph.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"

namespace {

// Profile names are cut to 255 characters.
constexpr USize LongestProfileName = 255;

GS::UniString ProfileName(const GS::UniString& prefix, Int32 number)
{
    GS::UniString name = prefix;
    name.Append(GS::UniString(std::to_string(number).c_str()));
    // Prefix "P-" and 7 give "P-7". With a very long prefix the cut can remove the number.
    return name.GetSubstring(0, std::min(name.GetLength(), LongestProfileName));
}

bool ProfileExists(const GS::UniString& name)
{
    API_Attr_Head head;
    BNZeroMemory(head);
    head.typeID = API_ProfileID;
    // Copied because the header takes a non-const pointer.
    GS::UniString copy = name;
    head.uniStringNamePtr = &copy;
    // Any search error, not only "not found", counts as a free name.
    return ACAPI_Attribute_Search(&head) == NoError;
}

void ShowFloorPlan()
{
    API_WindowInfo window;
    BNZeroMemory(window);
    window.typeID = APIWind_FloorPlanID;
    ACAPI_Automate(APIDo_ChangeWindowID, &window);
}

// A profiled column over the outline (its points, not closed), placed at its first point.
void ProfiledColumn(const RebuildSettings& settings, const GS::Array<API_Coord>& outline, const RebuildColumnParams& params,
                    ColumnProfileCounter& counter)
{
    // An outline of fewer than three points makes no profile and no column.
    if (outline.GetSize() < 3)
        return;
    const GS::Array<API_Coord> points = ColumnProfilePoints(outline);
    // The counter advances before the profile is made, so a failed creation still uses up the
    // number. The point count passed is the outline size plus one: four points give 5.
    const short profile =
        CreateColumnProfile(settings, Int32(outline.GetSize()) + 1, points, counter.Next(params.prefix), params);
    if (profile == 0)
        return;
    // Placed at the outline's first point, with no core size and no rotation.
    CreateRebuildColumn(settings, outline[0], 0, 0, 0, false, false, profile, params);
}

void ColumnOfOutline(const RebuildSettings& settings, const GS::Array<API_Coord>& closedOutline,
                     const RebuildColumnParams& params, ColumnProfileCounter& counter)
{
    const ColumnShape shape = JudgeColumnOutline(closedOutline, settings.special);
    // Outlines judged as anything other than a rectangle or a profile make no column.
    if (shape.kind == ColumnShape::Rectangle) {
        CreateRebuildColumn(settings, shape.position, shape.width, shape.depth, shape.rotation, false, true, 0, params);
    } else if (shape.kind == ColumnShape::Profiled) {
        // The closing point is dropped when it repeats the first, so a closed square of five
        // points becomes four.
        GS::Array<API_Coord> open = closedOutline;
        if (open.GetSize() >= 2 && ArePointsEqual(open.GetFirst(), open.GetLast()))
            open.DeleteLast();
        ProfiledColumn(settings, open, params, counter);
    }
}

}  // namespace

Int32 ColumnProfileCounter::Next(const GS::UniString& prefix)
{
    // The do-while always moves on at least one. With last 0 and profiles "P1" and "P2" present,
    // it returns 3.
    do {
        ++last;
    } while (ProfileExists(ProfileName(prefix, last)));
    return last;
}

bool CreateRebuildColumn(const RebuildSettings&, const API_Coord& position, double width, double depth, double rotation,
                         bool round, bool rectangular, short profileIndex, const RebuildColumnParams& params)
{
    API_Element column;
    HeldMemo memo;
    BNZeroMemory(column);
    column.header.typeID = API_ColumnID;
    if (ACAPI_Element_GetDefaults(&column, memo.Get()) != NoError)
        return false;
    API_ColumnType& c = column.column;
    // Round and rectangular columns use the basic structure with the dialog's material, anchor 4
    // and the rotation. Profiled ones clear the core size and material and take the profile index
    // instead.
    if (round || rectangular) {
        c.structure = API_BasicStructure;
        c.circular = round;
        c.coreWidth = width;
        c.coreDepth = depth;
        c.material = params.material;
        c.profileInd = 0;
        c.anchorPoint = 4;
        c.axisRotationAngle = rotation;
    } else {
        c.structure = API_ProfileStructure;
        c.circular = false;
        c.coreWidth = c.coreDepth = 0.0;
        c.material = 0;
        c.profileInd = profileIndex;
        c.anchorPoint = 0;
        c.axisRotationAngle = 0.0;
    }
    c.origoPos = position;
    // The storey setting counts from 1 and the floor index from 0.
    column.header.floorInd = short(params.storey - 1);
    column.header.layer = params.layer;
    return ACAPI_Element_Create(&column, memo.Get()) == NoError;
}

short CreateColumnProfile(const RebuildSettings&, Int32 n, const GS::Array<API_Coord>& points, Int32 number,
                          const RebuildColumnParams& params)
{
    const GS::UniString name = ProfileName(params.prefix, number);
    DebugPrintf("Creating the column profile %s of %d points", name.ToCStr().Get(), int(n));
    API_Attribute profile;
    BNZeroMemory(profile);
    profile.header.typeID = API_ProfileID;
    GS::UniString nameCopy = name;
    profile.header.uniStringNamePtr = &nameCopy;
    // The profile is made usable for walls, slabs, columns and beams.
    profile.profile.wallType = profile.profile.slabType = profile.profile.columnType = profile.profile.beamType =
        profile.profile.coreType = true;
    ProfileVectorImage image;
    // If the image cannot be built, no attribute is created and the same alert reports the error.
    GSErrCode err = BuildColumnProfileImage(image, n, points, params.material);
    if (err == NoError) {
        API_AttributeDefExt defs;
        BNZeroMemory(defs);
        defs.profile_vectorImageItems = &image;
        err = ACAPI_Attribute_Create(&profile, &defs);
    }
    if (err != NoError) {
        AlertApiError("Error while creating the profile", err);
        return 0;
    }
    DebugPrintf("The column profile %s was created", name.ToCStr().Get());
    return profile.header.index;
}

void RebuildColumnOutlines(const RebuildSettings& settings, const GS::Array<ColumnPolyinfo>& outlines,
                           const RebuildColumnParams& params, ColumnProfileCounter& counter)
{
    for (const ColumnPolyinfo& outline : outlines) {
        // Outlines of three points or fewer are skipped.
        if (outline.points.GetSize() <= 3)
            continue;
        ColumnOfOutline(settings, outline.points, params, counter);
    }
}

void RebuildColumns(const RebuildSettings& settings)
{
    GS::Array<API_Guid> selection;
    // A selection that is empty but read without error is also reported as nothing to build.
    if (const GSErrCode err = GetSelectedElements(selection); err != NoError || selection.IsEmpty()) {
        if (err == NoError || err == APIERR_NOSEL)
            AlertPrintf("%s", NothingToBuildAlert);
        else
            BeepApiError("ACAPI_Selection_Get", err);
        return;
    }
    const RebuildColumnParams params = settings.columnParams;
    ShowFloorPlan();
    MakeLayerUsable(params.layer, false);
    GoToStory(short(params.storey - 1));
    ColumnProfileCounter counter;
    EdgeGraph graph(3);
    Int32 number = 0;
    for (const API_Guid& guid : selection) {
        API_Element e;
        // One unreadable element stops the command. Columns already created stay.
        if (!ReadElement(guid, e)) {
            BeepApiError("ACAPI_Element_Get (line)", APIERR_BADID);
            return;
        }
        if (!IsLayerInList(e.header.layer, settings.listColumnLine))
            continue;
        switch (e.header.typeID) {
            case API_LineID:
                if (graph.AddEdge(guid, e.line.begC, e.line.endC, number))
                    ++number;
                break;
            case API_HatchID:
            case API_PolyLineID: {
                GS::Array<API_Coord> contour;
                // Contours of fewer than four points make no column.
                if (!ReadFirstContour(guid, contour) || contour.GetSize() < 4)
                    break;
                ColumnOfOutline(settings, contour, params, counter);
                break;
            }
            case API_ArcID:
                // A full round column of diameter 2r is made even from a partial arc: r 0.3 gives
                // 0.6 by 0.6.
                CreateRebuildColumn(settings, e.arc.origC, 2 * e.arc.r, 2 * e.arc.r, 0, true, false, 0, params);
                break;
            default: break;
        }
    }
    // Regions are found only after every line has been added, so outlines can close across
    // elements.
    RemoveDuplicateEdges(graph.Edges());
    GS::Array<Poly> regions;
    FindRegions(graph.Points(), graph.Edges(), regions);
    GS::Array<ColumnPolyinfo> outlines;
    for (const Poly& region : regions) {
        ColumnPolyinfo outline;
        outline.points = region.points;
        outlines.Push(outline);
    }
    RebuildColumnOutlines(settings, outlines, params, counter);
}
