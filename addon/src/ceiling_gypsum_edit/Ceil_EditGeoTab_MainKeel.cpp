/*
 * Gives the shared keel page its main keel settings and a Generate step that lays a new field of
 * main keels. Parallel lines are swept across the picked outline, and one main keel is placed for
 * each start and end that the sweep yields. The line count is checked first, then every placement
 * runs inside one undoable command.
 */
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_MainKeel.hpp"

#include <cmath>

#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum_edit/EditorAlerts.hpp"
#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"
#include "ceiling_gypsum_edit/KeelSweep.hpp"
#include "ceiling_gypsum_edit/PartPlacement.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/Pi.hpp"

namespace {

const KeelPageKind MainKeelKind = {Ceil_EditGeoTab_MainKeel::ResourceId,
                                   CeilKind::MainKeel,
                                   CeilPart::MainKeel,
                                   "选取的不是石膏板/轮廓线",
                                   "选取Ceil_主龙骨错误",
                                   "没有Ceil_主龙骨图库对象",
                                   "只能选取主龙骨"};

// Main keels stand this far above the board, plus their own height.
constexpr double MainKeelLift = 0.02;

}  // namespace

Ceil_EditGeoTab_MainKeel::Ceil_EditGeoTab_MainKeel(const DG::TabControl& tabControl, short tabIndex)
    : KeelTabPage(tabControl, tabIndex, MainKeelKind)
{
}

Ceil_EditGeoTab_MainKeel::~Ceil_EditGeoTab_MainKeel() = default;

void Ceil_EditGeoTab_MainKeel::Generate()
{
    Sweep sweep;
    Int32 keelPart = -1;
    // If PrepareSweep returns false, nothing is placed.
    if (!PrepareSweep(sweep, keelPart))
        return;
    KEELELEMENTINDEXANDVALUES record = KeelRecord(keelPart, CeilKind::MainKeel);
    // Height of every keel's insertion point: the board level, plus the fixed lift, plus the
    // record's aValue. Example: a board at 3.0 with aValue 0.05 gives z = 3.07.
    const double z = MainKeelLift + sweep.boardLevel + record.aValue;
    // The count is checked before the undoable command, so an oversized field creates nothing at
    // all.
    if (SweepLineCount(sweep.start, sweep.spacing, sweep.angle, sweep.outline) > MaxSweepLines) {
        AlertTooManyLines();
        return;
    }
    ACAPI_CallUndoableCommand("Create", [&]() -> GSErrCode {
        SweepKeelLines(sweep.start, sweep.spacing, sweep.angle, sweep.outline,
                       [&](const API_Coord& start, const API_Coord& end, bool mirrored) {
                           // One record serves every keel, so its length is rewritten for each
                           // segment before that segment's placement.
                           record.lengthValue = PointToPointDistance(start, end);
                           // Each keel is turned a quarter turn back from its segment's direction;
                           // the mirrored flag comes from the sweep.
                           PlacePartAtPoint(Layer(), API_Coord3D{start.x, start.y, z}, DirectionAngle2Pi(start, end) - Pi / 2.0,
                                            mirrored, record);
                       });
        return NoError;
    });
}
