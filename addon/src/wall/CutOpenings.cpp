// The elevation-opening command: the polylines selected in a section or
// elevation become the openings of the one selected wall-paving object.
#include "DGModule.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/InputServices.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "wall/WallOpenings.hpp"
#include "wall/WallPanelRecords.hpp"
#include "wall/WallPavingRecords.hpp"
#include "wall/WallPartParams.hpp"
#include "shell/SelectionNeigs.hpp"

namespace {

// The cut line of the current section or elevation window: false (alerted)
// when the window is another or its marker cannot be read.
bool CurrentCutLine(API_Coord& begin, API_Coord& end)
{
    API_WindowInfo window;
    BNZeroMemory(window);
    if (ACAPI_Database(APIDb_GetCurrentWindowID, &window, nullptr, nullptr) != NoError ||
        (window.typeID != APIWind_SectionID && window.typeID != APIWind_ElevationID)) {
        AlertPrintf("请在立面图/剖面图执行此操作！");
        return false;
    }
    API_DatabaseInfo database;
    BNZeroMemory(database);
    database.databaseUnId = window.databaseUnId;
    API_Element marker;
    HeldMemo memo;
    const bool read = ACAPI_Database(APIDb_GetDatabaseInfoID, &database, nullptr, nullptr) == NoError &&
                      ReadElement(database.linkedElement, marker) &&
                      memo.Read(marker.header.guid, APIMemoMask_SectionSegments) == NoError &&
                      BMTypedCount(memo->sectionSegmentMainCoords) >= 2;
    if (read) {
        begin = (*memo->sectionSegmentMainCoords)[0];
        end = (*memo->sectionSegmentMainCoords)[1];
    }
    if (!read)
        AlertPrintf("剖面信息获取失败!");
    return read;
}

// A selected polyline as an outline: its vertices and the arc starting at each
// (the last one listed for a vertex wins).
OpeningOutline OutlineOf(const API_Guid& polyline)
{
    OpeningOutline outline;
    const HeldMemo memo(polyline, APIMemoMask_Polygon);
    if (memo.Error() == NoError && memo->coords != nullptr) {
        const Int32 n = Int32(BMTypedCount(memo->coords)) - 1;
        for (Int32 k = 1; k <= n; ++k) {
            outline.vertices.Push((*memo->coords)[k]);
            outline.arcs.Push(0.0);
        }
        for (Int32 i = 0; i < Int32(BMTypedCount(memo->parcs)); ++i) {
            const API_PolyArc& arc = (*memo->parcs)[i];
            if (arc.begIndex >= 1 && arc.begIndex <= n)
                outline.arcs[USize(arc.begIndex - 1)] = arc.arcAngle;
        }
    }
    return outline;
}

}  // namespace

void WallPavingSettings::CutOpenings() const
{
    GetLibPartIndexByName(GS::UniString(WallPavingPartName));
    API_Coord cutBegin{}, cutEnd{};
    if (!CurrentCutLine(cutBegin, cutEnd))
        return;
    GS::Array<API_Neig> neigs;
    const GSErrCode err = GetSelectionNeigs(neigs, true);
    if (err != NoError || neigs.IsEmpty()) {
        AlertPrintf("请选中需要开洞的ZARVO石材墙板和多义线!");
        return;
    }
    GS::Array<API_Guid> objects;
    GS::Array<OpeningOutline> outlines;
    for (const API_Neig& neig : neigs) {
        const API_ElemTypeID type = ElemTypeFromNeig(neig.neigID);
        if (type == API_PolyLineID) {
            outlines.Push(OutlineOf(neig.guid));
            continue;
        }
        // Only a section element has a parent; markers are passed over.
        if (type != API_SectElemID)
            continue;
        API_Element section;
        if (ReadElement(neig.guid, section) && section.sectElem.parentType == API_ObjectID &&
            IsObjectOfPart(section.sectElem.parentGuid, WallPavingPartName))
            objects.Push(section.sectElem.parentGuid);
    }
    if (objects.GetSize() != 1) {
        AlertPrintf("一次只能选中一个墙面石材开洞");
        return;
    }

    API_Element object;
    ReadElement(objects[0], object);
    // Heights in the view are absolute: the object's base is its story's level plus its elevation.
    double storyLevel = 0.0;
    GetStoryLevel(object.header.floorInd, storyLevel);
    OpeningFrame frame;
    if (!OpeningFrameOf(object.object.pos, object.object.angle, storyLevel + object.object.level, object.object.reflected,
                        cutBegin, cutEnd, frame)) {
        AlertPrintf("墙面石材对象与剖面/立面不平行，请重新定义剖面/立面");
        return;
    }
    if (outlines.IsEmpty() && DGAlert(DG_WARNING, GS::UniString("确认信息"),
                                      GS::UniString("未选中多义线，继续执行此操作将删除墙面所有洞口数据，如果是误操作，请取消"),
                                      GS::UniString(), GS::UniString("删除所有洞口"), GS::UniString("取消操作")) != 1)
        return;
    const OpeningRows rows = OpeningRowsOf(frame, outlines);
    PlacedPart part(objects[0]);
    if (!part.IsRead())
        return;
    if (!outlines.IsEmpty()) {
        part.Params().SetTable(WallPavingParam::Openings, rows.holepoly);
        part.Params().SetTable(WallPavingParam::OpeningArcs, rows.holepolyArc);
    }
    part.Params().SetTable(WallPavingParam::OpeningCounts, rows.holepolynum);
    part.WriteBack();
}
