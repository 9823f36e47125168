/*
 * Extends the shared keel page with a cross keel switch and a cross spacing. Its Generate step
 * lays minor keels at board level along swept lines and, when the switch is on, cross keels
 * between them. Each minor keel segment is recorded as it is placed. CrossKeelPoints then takes
 * the sweep start, the cross spacing, the angle, the outline and those segments, and returns the
 * points that PlaceKeelsPerSegment joins with cross keels. Both line counts are checked before the
 * undoable command.
 */
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_MinorKeel.hpp"

#include <cmath>

#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum_edit/CrossKeelLines.hpp"
#include "ceiling_gypsum_edit/EditorAlerts.hpp"
#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"
#include "ceiling_gypsum_edit/KeelSweep.hpp"
#include "ceiling_gypsum_edit/PartPlacement.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "shell/LibraryParts.hpp"
#include "geometry/Pi.hpp"

namespace {

const KeelPageKind MinorKeelKind = {Ceil_EditGeoTab_MinorKeel::ResourceId,
                                    CeilKind::MinorKeel,
                                    CeilPart::MinorKeel,
                                    "选取的不是石膏板/轮廓线/区域",
                                    "选取Ceil_次龙骨错误",
                                    "没有Ceil_次龙骨图库对象",
                                    "只能选取次龙骨"};

}  // namespace

Ceil_EditGeoTab_MinorKeel::Ceil_EditGeoTab_MinorKeel(const DG::TabControl& tabControl, short tabIndex)
    : KeelTabPage(tabControl, tabIndex, MinorKeelKind), crossSwitch(*this, CrossSwitch), crossSpacingEdit(*this, CrossSpacingEdit)
{
    // Cross keels are on by default, with a spacing of 600 that is read divided by 1000.
    crossSpacingEdit.SetValue(600);
    crossSwitch.Check();
}

Ceil_EditGeoTab_MinorKeel::~Ceil_EditGeoTab_MinorKeel() = default;

void Ceil_EditGeoTab_MinorKeel::Generate()
{
    Sweep sweep;
    Int32 keelPart = -1;
    if (!PrepareSweep(sweep, keelPart))
        return;
    KEELELEMENTINDEXANDVALUES minor = KeelRecord(keelPart, CeilKind::MinorKeel);
    const KEELELEMENTINDEXANDVALUES cross = KeelRecord(GetLibPartIndexByName(CeilPart::CrossKeel), CeilKind::CrossKeel);
    // Minor keels sit at the board level itself, with no lift.
    const double z = sweep.boardLevel;
    const double crossSpacing = crossSpacingEdit.GetValue() / 1000.0;
    const bool withCross = crossSwitch.IsChecked();
    // Checked only when cross keels are on; NaN and non-positive values fail the > 0 test.
    if (withCross && !(crossSpacing > 0.0)) {
        AlertBadSpacing();
        return;
    }
    // Cross lines are counted perpendicular to the minor keels, at the angle less a quarter turn;
    // either count over the limit stops everything.
    if (SweepLineCount(sweep.start, sweep.spacing, sweep.angle, sweep.outline) > MaxSweepLines ||
        (withCross && SweepLineCount(sweep.start, crossSpacing, sweep.angle - Pi / 2.0, sweep.outline) > MaxSweepLines)) {
        AlertTooManyLines();
        return;
    }
    ACAPI_CallUndoableCommand("Create", [&]() -> GSErrCode {
        GS::Array<GS::Array<API_Coord>> segments;
        SweepKeelLines(sweep.start, sweep.spacing, sweep.angle, sweep.outline,
                       [&](const API_Coord& start, const API_Coord& end, bool mirrored) {
                           // The shared minor record gets each segment's length just before that
                           // segment is placed.
                           minor.lengthValue = PointToPointDistance(start, end);
                           PlacePartAtPoint(Layer(), API_Coord3D{start.x, start.y, z}, DirectionAngle2Pi(start, end) - Pi / 2.0,
                                            mirrored, minor);
                           // Each placed segment is kept so the cross keel search can use it.
                           segments.Push(GS::Array<API_Coord>{start, end});
                       });
        if (!withCross)
            return NoError;
        const GS::Array<API_Coord> points = CrossKeelPoints(sweep.start, crossSpacing, sweep.angle, sweep.outline, segments);
        // With fewer than two points, no cross keel is placed. Cross keels share the height z, and
        // the minor keels' aValue is passed along with it.
        if (points.GetSize() >= 2)
            PlaceKeelsPerSegment(Layer(), points, z, cross, minor.aValue);
        return NoError;
    });
}
