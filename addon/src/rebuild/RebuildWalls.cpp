/*
 * Turns the selected drawing into walls on the chosen storey, then places doors and windows in
 * them. RebuildWalls reads the drawing, matches opening names to texts and symbols, and plans the
 * wall pieces. When the plan has no pair, it alerts and stops. Otherwise it switches to the floor
 * plan and storey, creates each piece through CreateRebuildWall, records the flagged pieces and
 * hands those to PlaceWallOpenings.
 */
#include "rebuild/RebuildWalls.hpp"

#include "rebuild/ReadWallDrawing.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/Reports.hpp"

namespace {

void ShowFloorPlan()
{
    API_WindowInfo window;
    BNZeroMemory(window);
    window.typeID = APIWind_FloorPlanID;
    ACAPI_Automate(APIDo_ChangeWindowID, &window);
}

}  // namespace

API_Guid CreateRebuildWall(const API_Coord& begin, const API_Coord& end, double arcAngle, double thickness, short storey,
                           short layer, short material, Int32 kind)
{
    // A zero-length wall is refused here, before any host call.
    if (begin == end)
        return APINULLGuid;
    API_Element wall;
    // The memo is held for both the defaults read and the create call.
    HeldMemo memo;
    BNZeroMemory(wall);
    wall.header.typeID = API_WallID;
    if (ACAPI_Element_GetDefaults(&wall, memo.Get()) != NoError)
        return APINULLGuid;
    // The storey counts from 1 and floor indices count from 0, so storey 1 gives floorInd 0.
    wall.header.floorInd = short(storey - 1);
    wall.header.layer = layer;
    wall.wall.material = material;
    wall.wall.structure = API_BasicStructure;
    wall.wall.kind = kind;
    wall.wall.thickness = wall.wall.thickness1 = thickness;
    wall.wall.begC = begin;
    wall.wall.endC = end;
    // This shifts the reference line by half the thickness so the wall is centred on begin to end;
    // thickness 0.2 gives offset -0.1.
    wall.wall.offset = -thickness / 2.0;
    wall.wall.angle = arcAngle;
    return ACAPI_Element_Create(&wall, memo.Get()) == NoError ? wall.header.guid : APINULLGuid;
}

void RebuildWalls(const RebuildSettings& settings)
{
    GS::Array<WinDoorNameInfo> texts;
    GS::Array<WinDoorShapeInfo> symbols;
    WallDrawing drawing;
    ReadWallDrawing(settings, texts, symbols, drawing);
    MatchWinDoorNames(settings, drawing.openings, texts, symbols);
    WallPlan plan = PlanRebuildWalls(settings, drawing);
    // This stops before the window, storey or layers are changed.
    if (!plan.anyPair) {
        AlertPrintf("%s", NothingToBuildWallAlert);
        return;
    }
    const RebuildWallParams& p = settings.wallParams;
    ShowFloorPlan();
    // This uses the same zero-based index as floorInd in CreateRebuildWall.
    GoToStory(short(p.storey - 1));
    MakeLayerUsable(p.wallLayer, false);
    MakeLayerUsable(p.tongLayer, false);
    GS::Array<Wallinfo_PutWinDoor> recorded;
    // The piece count is an upper bound, since only flagged pieces are recorded.
    recorded.EnsureCapacity(plan.walls.GetSize());
    for (const RebuildWallPiece& piece : plan.walls) {
        const API_Guid guid = CreateRebuildWall(
            piece.begin, piece.end, 0.0, piece.thickness, p.storey, piece.concrete ? p.tongLayer : p.wallLayer,
            piece.concrete ? p.tongMaterial : p.wallMaterial, piece.concrete ? ConcreteWallKind : BrickWallKind);
        // Unflagged pieces are still built but are not offered to the opening placement.
        if (!piece.record)
            continue;
        Wallinfo_PutWinDoor w;
        w.begin = piece.begin;
        w.end = piece.end;
        // The midpoint of the piece: (0,0) to (4,0) gives (2,0).
        w.middle = API_Coord{(piece.begin.x + piece.end.x) / 2.0, (piece.begin.y + piece.end.y) / 2.0};
        w.direction = UnitDirection(piece.begin, piece.end);
        w.guid = guid;
        recorded.Push(w);
    }
    PlaceWallOpenings(settings, recorded, plan.openings);
}
