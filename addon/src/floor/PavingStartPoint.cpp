// The start-point command: the paving's laying grid is moved so that a grid
// line passes through a clicked point at the chosen corner of a unit.
#include "floor/FloorPaving.hpp"

#include "floor/FloorElements.hpp"
#include "floor/PavingObjectParams.hpp"
#include "floor/StartPointRule.hpp"
#include "shell/InputServices.hpp"
#include "shell/Reports.hpp"

namespace {

constexpr const char* NotAPavingText = "选中的元素不是指定GDL对象(石材/木地板/地砖)";

}  // namespace

bool FirstSelectedPaving(PavingObjectParams& object)
{
    std::vector<API_Guid> selected;
    if (GetSelectedGuids(true, selected) != NoError) {
        AlertPrintf("没有选中元素");
        return false;
    }
    API_Element element;
    if (!ReadFloorElement(selected.front(), element) ||
        !(IsPart(element, FloorPart::Tile) || IsPart(element, FloorPart::Stone) || IsPart(element, FloorPart::Wood))) {
        AlertPrintf("%s", NotAPavingText);
        return false;
    }
    return object.Read(selected.front()) == NoError;
}

void FloorPaving::SetStartPoint(Int32 anchor)
{
    PavingObjectParams object;
    if (!FirstSelectedPaving(object))
        return;
    std::vector<double> edge = object.Array("edge_");
    edge.resize(4, 0.0);
    API_Coord click;
    if (!ClickPoint("请点击起铺点！", &click))
        return;
    const API_ObjectType& placed = object.Element().object;
    click = ClickInObjectFrame(click, placed.pos, placed.angle);

    PavingPattern pattern;
    pattern.type = object.Real("type");
    pattern.length = object.Real("length");
    pattern.width = object.Real("width");
    pattern.gap = object.Real("dist_gap");
    pattern.stagger = object.Real("dist");
    pattern.breakCount = object.Real("break");
    pattern.widthCount = object.Real("num_pj");
    pattern.widths = object.Array("ZARVO_Width");
    API_Coord origin{edge[0], edge[1]};
    if (!PatternReadable(pattern)) {
        AlertPrintf("铺装的参数无效，起铺点未改变");
        return;
    }
    if (!ShiftStartPoint(pattern, placed.pos, origin, click)) {
        AlertPrintf("铺装单元尺寸或错缝数为零，起铺点未改变");
        return;
    }
    ShiftForAnchor(anchor, jointGap, origin);
    object.SetArray("edge_", {origin.x, origin.y, edge[2], edge[3]});
    object.Apply();
}
