// The start-point command: the paving's laying grid is moved so that a grid
// line passes through a clicked point at the chosen corner of a unit.
#include "floor/FloorPaving.hpp"

#include "floor/ContourParams.hpp"
#include "floor/FloorElements.hpp"
#include "floor/FloorPartParams.hpp"
#include "shell/PlacedPart.hpp"
#include "floor/PavingPatternReader.hpp"
#include "floor/StartPointRule.hpp"
#include "shell/InputServices.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"

namespace {

constexpr const char* NotAPavingText = "选中的元素不是指定GDL对象(石材/木地板/地砖)";

}  // namespace

bool FirstSelectedPaving(PlacedPart& object)
{
    std::vector<API_Guid> selected;
    // Any selection error, no selection included, alerts and stops; only the first selected
    // element is checked.
    if (GetSelectedGuids(true, selected) != NoError) {
        AlertPrintf("没有选中元素");
        return false;
    }
    API_Element element;
    if (!ReadElement(selected.front(), element) ||
        !(IsPart(element, FloorPart::Tile) || IsPart(element, FloorPart::Stone) || IsPart(element, FloorPart::Wood))) {
        AlertPrintf("%s", NotAPavingText);
        return false;
    }
    return object.Read(selected.front()) == NoError;
}

void FloorPaving::SetStartPoint(Int32 anchor)
{
    PlacedPart object;
    if (!FirstSelectedPaving(object))
        return;
    // The Edge array is padded to four cells, so missing cells read as 0; cells 0 and 1 become the
    // origin that is shifted.
    std::vector<double> edge = object.Params().Numbers(ContourParam::Edge);
    edge.resize(4, 0.0);
    API_Coord click;
    if (!ClickPoint("请点击起铺点！", &click))
        return;
    const API_ObjectType& placed = object.Element().object;
    // The click is converted into the object's frame, using the object's position and angle,
    // before it moves the origin.
    click = ClickInObjectFrame(click, placed.pos, placed.angle);

    const PavingPattern pattern = ReadPavingPattern(object.Params());
    API_Coord origin{edge[0], edge[1]};
    if (!PatternReadable(pattern)) {
        AlertPrintf("铺装的参数无效，起铺点未改变");
        return;
    }
    if (!ShiftStartPoint(pattern, placed.pos, origin, click)) {
        AlertPrintf("铺装单元尺寸或错缝数为零，起铺点未改变");
        return;
    }
    // The anchor then moves the shifted origin to the chosen corner of a unit. Cells 2 and 3 are
    // written back unchanged.
    ShiftForAnchor(anchor, jointGap, origin);
    object.Params().SetNumbers(ContourParam::Edge, {origin.x, origin.y, edge[2], edge[3]});
    object.WriteBack();
}
