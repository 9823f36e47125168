// Which board creator lays the boards of a level, with which lists.
#include "ceiling_gypsum/CeilingLevel.hpp"
#include "ceiling_gypsum/GypsumBoards.hpp"

namespace {

API_Coord3D AtElevation(double z) { return API_Coord3D{0.0, 0.0, z}; }

// The boards over each light trough, one drop height above the level.
void LayTroughBoards(BoardCeilingJob& job, const CeilingPlan& plan, const CeilingLevel& level, const Bone& settings)
{
    // Settings hold millimetres, so the drop height becomes metres here, e.g. 200 mm gives 0.2,
    // added to the level's zk.
    const double D = settings.dropHeight / 1000.0;
    for (const FlatContourList& rect : plan.troughBoardRects)
        PlaceTroughGypsumBoard(job, rect, AtElevation(level.zk + D), BoardKindLast, rect, 1, settings);
}

}  // namespace

void LayLevelBoards(BoardCeilingJob& job, const CeilingPlan& plan, CeilingLevel& level, const Bone& settings)
{
    const USize k = level.k;
    // region refers to the level's own boardRegion, so the assignments below change the level
    // itself, which is why level is not const.
    FlatContourList& region = level.boardRegion;
    const API_Coord3D origin = AtElevation(level.zk);
    // Without drop levels the single level is laid whole and the function returns before the
    // per-level cut and ring lists are read.
    if (!plan.hasDropLevels) {
        if (plan.hasTroughs) {
            region[0] = plan.troughBoardOutline;
            // The trough boards are placed before the level's board that is cut around the
            // troughs.
            LayTroughBoards(job, plan, level, settings);
            PlaceGypsumBoardWithTroughs(job, region, origin, BoardKindFirst, 0, plan.troughBoardEnds, plan.troughTypeExtra,
                                        settings);
        } else {
            PlaceGypsumBoard(job, region, origin, settings);
        }
        return;
    }
    // k is unsigned, so the k == 0 case must come first; the branches below read index k - 1,
    // which would wrap at zero.
    if (k == 0) {
        if (plan.hasTroughs) {
            region[0] = plan.troughBoardOutline;
            LayTroughBoards(job, plan, level, settings);
            PlaceGypsumBoardLevelWithTroughs(job, region, origin, BoardKindFirst, plan.nestedCuts[0], plan.nestedRings[0], 0,
                                             plan.troughBoardEnds, plan.troughTypeExtra, settings);
        } else {
            PlaceGypsumBoardLevel(job, region, origin, BoardKindFirst, plan.nestedCuts[0], plan.nestedRings[0], 0, settings);
        }
    } else if (level.HasNestedLevel()) {
        PlaceGypsumBoardLevel(job, region, origin, BoardKindMiddle, plan.nestedCuts[k], plan.nestedRings[k - 1], 0, settings);
    } else {
        // The last level reads both lists at k - 1, e.g. k = 2 reads nestedCuts[1] and
        // nestedRings[1].
        PlaceGypsumBoardLevel(job, region, origin, BoardKindLast, plan.nestedCuts[k - 1], plan.nestedRings[k - 1], 0, settings);
    }
}
