/*
 * Lays out the parts a mineral-board ceiling explodes into, from its values and its contour
 * records. LayKMBKeels runs a Stage over the records: side keels along each contour, then
 * carrying, minor and main keels on straight scan lines. Each scan line's crossings with the
 * outline are paired into runs, and a run is laid only when its middle lies inside the outline's
 * rings. The panel grid is laid on its own: KMBPanelCells names each cell's part, and
 * KMBPanelPlacement or KMBCustomPanelPlacement turns a cell's piece into a placement.
 * CheckKMBExplodeValues must pass first, since the layout divides by the gaps and reads choices as
 * whole numbers.
 */
#include "ceiling_mineral/KMBExplodeLayout.hpp"

#include <algorithm>
#include <cmath>

#include "ceiling_mineral/KMBCeilingFields.hpp"
#include "geometry/ChordArcs.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/FlatContour.hpp"
#include "geometry/Pi.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/SegmentTests.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/WholeNumber.hpp"

namespace {

// Slack for the straight-edge, direction-angle and range tests below; lengths and angles in
// radians share it.
constexpr double Tol = 1e-5;

// A stored choice, kind or material index as a whole number; the explode has
// refused values that none holds (CheckKMBExplodeValues), so none reads 0.
Int32 Choice(double stored) { return WholeNumberOf<Int32>(stored).value_or(0); }

// A quotient cut to a whole number, an exact multiple counting as exact.
double Whole(double q) { return std::trunc(q + (q >= 0.0 ? 1e-9 : -1e-9)); }

// One straight scan line: kind 1 the line y = value, kind 2 the line x = value.
struct ScanLine {
    // 1 is the line y = value and 2 the line x = value; Along, Unit and the DT hanger position all
    // switch on it.
    int kind;
    double value;

    // Finds where segment a–b meets the line. A segment lying along the line never crosses it. The
    // range test has Tol of slack, so a line through a vertex reports that vertex once for each
    // edge meeting there. A segment at right angles to the line takes the midpoint of its ends;
    // any other is interpolated, e.g. a = (0, 0), b = (2, 4), y = 1 gives x = 0 - (0 - 2)·(0 -
    // 1)/(0 - 4) = 0.5.
    bool CrossSegment(const API_Coord& a, const API_Coord& b, API_Coord& point) const
    {
        // The direction angle decides the cases; 0, π and 2π are all taken as horizontal.
        const double angle = AngleOfPoints(a, b, false);
        const bool horizontal = std::fabs(angle) < Tol || std::fabs(angle - Pi) < Tol || std::fabs(angle - 2 * Pi) < Tol;
        const bool vertical = std::fabs(angle - Pi / 2) < Tol || std::fabs(angle - 3 * Pi / 2) < Tol;
        auto between = [](double v, double e1, double e2) { return v >= std::min(e1, e2) - Tol && v <= std::max(e1, e2) + Tol; };
        if (kind == 1) {
            if (horizontal || !between(value, a.y, b.y))
                return false;
            point =
                vertical ? API_Coord{(a.x + b.x) / 2, value} : API_Coord{a.x - (a.x - b.x) * (a.y - value) / (a.y - b.y), value};
            return true;
        }
        if (vertical || !between(value, a.x, b.x))
            return false;
        point =
            horizontal ? API_Coord{value, (a.y + b.y) / 2} : API_Coord{value, a.y - (a.y - b.y) * (a.x - value) / (a.x - b.x)};
        return true;
    }

    // Both points where the line meets the full circle, the one lower along the line first; a
    // tangent line gives the same point twice. Whether a point lies on the arc itself is left to
    // IsPointOnArc.
    bool CrossCircle(const API_Coord& c, double r, API_Coord& first, API_Coord& second) const
    {
        const double off = kind == 1 ? value - c.y : value - c.x;
        if (std::fabs(off) > std::fabs(r))
            return false;
        // The max keeps a tiny negative from rounding, on a nearly tangent line, out of the square
        // root.
        const double e = std::sqrt(std::max(0.0, r * r - off * off));
        if (kind == 1) {
            first = API_Coord{c.x - e, value};
            second = API_Coord{c.x + e, value};
        } else {
            first = API_Coord{value, c.y - e};
            second = API_Coord{value, c.y + e};
        }
        return true;
    }

    // Along the line: y for x = const, x for y = const.
    double Along(const API_Coord& p) const { return kind == 2 ? p.y : p.x; }
    API_Coord Unit() const { return kind == 2 ? API_Coord{0.0, 1.0} : API_Coord{1.0, 0.0}; }
};

// Whether a point on the arc's circle lies strictly between the arc's ends. The angles seen from
// the centre are negated for a negative (clockwise) arc, so the arc always runs toward larger
// values. When the start value is above the end value, the arc passes the point where the angle
// wraps and the test becomes an either-or. Both ends are excluded.
bool IsPointOnArc(const API_Coord& start, const API_Coord& end, double angle, const API_Coord& point)
{
    API_Coord o{0.0, 0.0};
    ArcCenterFromChord(start, end, angle, o);
    const double s = angle < 0.0 ? -1.0 : 1.0;
    const double b = s * AngleOfPoints(o, start, false);
    const double c = s * AngleOfPoints(o, end, false);
    const double d = s * AngleOfPoints(o, point, false);
    if (b > c)
        return d > b || d < c;
    return b < d && d < c;
}

// A stretch of a scan line between two paired crossings: p comes first along the line, q second,
// and len is their distance.
struct Run {
    API_Coord p, q;
    double len;
};

// The runs of a scan line inside the outline: its sorted crossings in pairs.
std::vector<Run> RunsOf(const ScanLine& line, const std::vector<KMBCoord_Index>& records)
{
    std::vector<Run> runs;
    // A single record bounds no edge.
    if (records.size() == 1)
        return runs;
    std::vector<API_Coord> crossings;
    // The last record starts no edge. A closing record is skipped because the record after it
    // belongs to the next contour.
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
        const KMBCoord_Index& r = records[i];
        if (r.closing == 1.0)
            continue;
        const API_Coord start{r.x, r.y};
        // An angle below Tol is a straight edge to the next record's vertex; any other uses the
        // record's stored centre, radius and end.
        if (std::fabs(r.angle) < Tol) {
            API_Coord point;
            if (line.CrossSegment(start, API_Coord{records[i + 1].x, records[i + 1].y}, point))
                crossings.push_back(point);
            continue;
        }
        API_Coord first, second;
        if (!line.CrossCircle(API_Coord{r.centreX, r.centreY}, r.radius, first, second))
            continue;
        const API_Coord end{r.endX, r.endY};
        if (IsPointOnArc(start, end, r.angle, first))
            crossings.push_back(first);
        if (IsPointOnArc(start, end, r.angle, second))
            crossings.push_back(second);
    }
    // The crossings are ordered along the line and taken two at a time as entry and exit; an odd
    // one left at the end starts no run. The stable sort keeps equal positions in the order they
    // were found.
    std::stable_sort(crossings.begin(), crossings.end(),
                     [&](const API_Coord& a, const API_Coord& b) { return line.Along(a) < line.Along(b); });
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const API_Coord& p = crossings[i];
        const API_Coord& q = crossings[i + 1];
        runs.push_back(Run{p, q, std::hypot(q.x - p.x, q.y - p.y)});
    }
    return runs;
}

// The point at distance d from p along the unit direction u.
API_Coord Along(const API_Coord& p, const API_Coord& u, double d) { return API_Coord{p.x + d * u.x, p.y + d * u.y}; }

// One explode's working state: the values, the keel settings derived from them, a copy of the
// outline, and the list that placements are appended to. hangerParity carries the last hanger's
// alternation from one carrying run to the next.
struct Stage {
    const KMBExplodeValues& v;
    const KMBKeelSettings s;
    const KMBOutline outline;
    std::vector<KMBPlacement>& out;
    double hangerParity = 0.0;

    // Whether the run from p along u lies inside the outline, judged by its
    // middle. The crossings of a line are paired in order, and a line through
    // a vertex where the outline passes from one side of it to the other finds
    // that vertex twice, once for each edge: the pairs after it shift by one,
    // and one of them can span a hole beside the vertex (or a notch of the
    // outline). Such a run is left out rather than laid outside the ceiling;
    // where the shift leaves the line's last crossing without a partner, the
    // run that crossing ends is not laid either.
    bool Inside(const API_Coord& p, const API_Coord& u, double len) const { return rings.Contains(Along(p, u, len / 2.0)); }

    // Appends a placement at the ceiling level raised by lift and returns it for the caller to
    // fill. The reference points into out, so it must be filled before the next Place can move the
    // vector's storage.
    KMBPlacement& Place(const char* part, const API_Coord& pos, KMBLayerKind layer, double lift)
    {
        KMBPlacement placement;
        placement.part = GS::UniString(part);
        placement.pos = pos;
        placement.layer = layer;
        placement.level = v.level + lift;
        out.push_back(std::move(placement));
        return out.back();
    }

    // Lays one side keel along records from..to inclusive as a path in plan coordinates, so the
    // keel itself sits at the origin. Each array begins with a 0 entry so that the path's points
    // take 1-based positions. count is to - from, one less than the number of records taken.
    void SideKeel(const char* part, const std::vector<KMBCoord_Index>& records, std::size_t from, std::size_t to, double count)
    {
        std::vector<double> xs(1, 0.0), ys(1, 0.0), angles(1, 0.0);
        for (std::size_t i = from; i <= to; ++i) {
            xs.push_back(records[i].x);
            ys.push_back(records[i].y);
            angles.push_back(records[i].angle);
        }
        KMBPlacement& keel = Place(part, API_Coord{0.0, 0.0}, KMBLayerKind::SideKeel, 0.0);
        keel.reals = {{"mat_blg", v.blgMat}, {"type_blg", s.sideType}, {KMBExplodeParam::PathCount, count}};
        keel.arrays = {{KMBExplodeParam::PathX, xs}, {KMBExplodeParam::PathY, ys}, {KMBExplodeParam::PathAngles, angles}};
    }

    // A hanger set on the carrying keel. Its height adds the keel height and a lift that depends
    // on the hanger type (MakeKMBKeelSettings); parity fills its bol parameter.
    void Hanger(const API_Coord& at, double parity)
    {
        KMBPlacement& h = Place(KMBExplodePart::Hanger, at, KMBLayerKind::Hanger, s.keelHeight + s.hangerLift);
        h.reals = {{"dj_mat", v.hangerMat},
                   {"anglez", s.hangerAngle},
                   {"g_h", s.hangerHeight},
                   {"type", double(s.hangerType)},
                   {"bol", parity}};
    }

    // A DT hanger at along-coordinate t on the line; the coordinate across the line comes from p,
    // which lies on it. Type 4 (a ceiling without carrying keels) sits 0.0085 higher and also
    // takes the hanger height.
    void DTHanger(const ScanLine& line, const API_Coord& p, double t)
    {
        const API_Coord at = line.kind == 2 ? API_Coord{p.x, t} : API_Coord{t, p.y};
        const bool withHeight = s.dtHangerType == 4;
        KMBPlacement& h = Place(KMBExplodePart::DTHanger, at, KMBLayerKind::DTHanger, s.keelHeight + (withHeight ? 0.0085 : 0.0));
        h.reals = {{"type_dt", double(s.dtHangerType)}, {"rot_z", s.vertical ? Pi : Pi / 2}};
        if (withHeight)
            h.reals.emplace_back("dj_h", s.hangerHeight);
    }

    // Lays the hangers, the carrying keel and the DT hangers of one run. DT hangers fall on the
    // module grid along the line, and that grid starts at g, the panel grid's corner. r is the run
    // start's offset past a grid line, so the first DT hanger is at t + m - r. For t = 1.25, g =
    // 0, m = 0.6: Whole(2.08) = 2, r = 0.05, and the first is at 1.8.
    void CarryingRun(const ScanLine& line, const Run& run, bool withKeels)
    {
        const API_Coord u = line.Unit();
        const double m = s.module;
        const double t = line.Along(run.p);
        const double g = s.vertical ? v.position.y + v.defaultMinY - v.mMinY : v.position.x + v.defaultMinX - v.mMinX;
        const double w = t - g;
        const double r = w - Whole(w / m) * m;
        // The end hangers sit 0.2 in from each end and take the parity left by the previous run.
        if (withKeels) {
            Hanger(Along(run.p, u, 0.2), hangerParity);
            Hanger(Along(run.p, u, run.len - 0.2), hangerParity);
        }
        DTHanger(line, run.p, t + m - r);
        if (withKeels) {
            KMBPlacement& keel = Place(s.vertical ? KMBExplodePart::CarryingKeel : KMBExplodePart::CarryingKeelAcross, run.p,
                                       KMBLayerKind::CarryingKeel, s.keelHeight);
            keel.reals = {{"corner", double(s.carryingShape)},
                          {"type", double(s.carryingProfile)},
                          {"czlg_mat", v.czlgMat},
                          {KMBExplodeParam::Length, run.len},
                          {"dt_gap", m},
                          {"angley", s.carryingAngle},
                          {"mid_gap", s.hangerSpacing},
                          {"dj_h", s.hangerHeight},
                          {"anglez", 0.0}};
            // Intermediate hangers are spaced hangerSpacing from the first end hanger, as long as
            // one whole spacing fits in the run less its two 0.2 margins. Their parity goes 1, 0,
            // 1, …, and the last value carries into the next run. For len 2.0 and spacing 0.9: 1.6
            // / 0.9 = 1.78, so one hanger at 1.1.
            const double between = (run.len - 0.4) / s.hangerSpacing;
            if (between >= 1.0) {
                const double count = Whole(between);
                for (double k = 1; k <= count; ++k) {
                    hangerParity = std::fmod(k, 2.0);
                    Hanger(Along(run.p, u, 0.2 + k * s.hangerSpacing), hangerParity);
                }
            }
        }
        // The remaining DT hangers are one per module, as many as fit before the run's end (more·m
        // ≤ len + r - m). For len 2.0, r 0.05, m 0.6: Whole(2.42) = 2, so DT hangers at t + 0.55,
        // 1.15 and 1.75.
        const double more = Whole((run.len + r - m) / m);
        for (double j = 1; j <= more; ++j)
            DTHanger(line, run.p, t + m - r + j * m);
    }

    // Carrying lines run in the module direction and are spaced across it by lineSpacing, starting
    // 0.2 in from the low side. With keels the lines stop at count and one more is set 0.2 in from
    // the high side. Without keels one extra spaced line is added instead. For extent 3.0 and
    // spacing 1.2: count 2 gives lines at min + 0.2, 1.4 and 2.6, and with keels also max - 0.2.
    void CarryingLines()
    {
        const bool withKeels = Choice(v.ddType) == 0;
        const double extent = s.vertical ? v.xLgMax - v.defaultMinX + v.mMinX : v.yLgMax - v.defaultMinY + v.mMinY;
        const double count = Whole(extent / s.lineSpacing);
        const double min = s.vertical ? v.position.x + v.defaultMinX : v.position.y + v.defaultMinY;
        const double max = s.vertical ? v.position.x + v.xLgMax : v.position.y + v.yLgMax;
        std::vector<double> lines;
        for (double k = 0; k <= (withKeels ? count : count + 1); ++k)
            lines.push_back(min + 0.2 + k * s.lineSpacing);
        if (withKeels)
            lines.push_back(max - 0.2);
        for (double value : lines) {
            const ScanLine line{s.vertical ? 2 : 1, value};
            // Runs of 0.3 or less, and runs whose middle lies outside the outline, are not laid.
            for (const Run& run : RunsOf(line, records))
                if (run.len > 0.3 && Inside(run.p, line.Unit(), run.len))
                    CarryingRun(line, run, withKeels);
        }
    }

    // One minor keel piece, starting at `at` along the line and set 0.001 above the level. A piece
    // of no length, or one whose middle is outside the outline, is dropped.
    void MinorPiece(const ScanLine& line, const API_Coord& at, double length)
    {
        if (length <= 1e-9 || !Inside(at, line.Unit(), length))
            return;
        KMBPlacement& keel = Place(KMBExplodePart::MinorKeel, at, KMBLayerKind::MinorKeel, 0.001);
        keel.angle = s.vertical ? 0.0 : -Pi / 2;
        keel.reals = {{"mat_clg", v.clgMat},
                      {"type_clg", s.minorType},
                      {KMBExplodeParam::KeelStart, 0.0},
                      {KMBExplodeParam::KeelEnd, length}};
    }

    // Minor keels lie on lines spaced by the panel size across the module direction, counted from
    // the grid corner. Along each run they are cut at the lines of the panel grid.
    void MinorLines()
    {
        const double gap = s.vertical ? v.xGap : v.yGap;
        const double origin = s.vertical ? v.position.x + v.defaultMinX - v.mMinX : v.position.y + v.defaultMinY - v.mMinY;
        const double extent = s.vertical ? v.xLgMax - v.defaultMinX + v.mMinX : v.yLgMax - v.defaultMinY + v.mMinY;
        const double m = s.module;
        const double tmin = s.vertical ? v.position.y + v.defaultMinY : v.position.x + v.defaultMinX;
        const double mm = s.vertical ? v.mMinY : v.mMinX;
        for (double a = 1; a <= Whole(extent / gap); ++a) {
            const ScanLine line{s.vertical ? 2 : 1, origin + a * gap};
            const API_Coord u = line.Unit();
            for (const Run& run : RunsOf(line, records)) {
                if (run.len <= 0.01)
                    continue;
                const double t = line.Along(run.p);
                // The distance from the run start to the next panel-grid line, a grid with origin
                // tmin - mm and step m. When this comes out below -1e-5, the next line is one
                // module further on.
                double first = m - std::fmod(t - tmin, m) - mm;
                if (first < -1e-5)
                    first += m;
                if (run.len < m - mm)
                    first = run.len;
                MinorPiece(line, run.p, first);
                // n counts the modules left after the first piece, with 1e-5 of slack so an exact
                // multiple comes out whole. For len 2.0, first 0.3, m 0.6: n = 2.83, full pieces
                // go at 0.3 and 0.9 (middle = 2), and the last starts at 1.5 with 2.0 - (2·0.6 +
                // 0.3) = 0.5.
                const double n = (run.len - first + 1e-5) / m;
                double middle = 0;
                if (n > 1)
                    for (double j = 1; n > j; ++j, ++middle)
                        MinorPiece(line, Along(run.p, u, first + (j - 1) * m), m);
                // When the run ends on a grid line, or was laid whole as first, this length is
                // about zero and MinorPiece drops it.
                MinorPiece(line, Along(run.p, u, first + middle * m), run.len - (std::trunc(n) * m + first));
            }
        }
    }

    // Main keels lie across the minor ones, on lines spaced by the other panel size from the grid
    // corner. Each inside run longer than 0.01 is laid whole as one keel.
    void MainLines()
    {
        const double gap = s.vertical ? v.yGap : v.xGap;
        const double origin = s.vertical ? v.position.y + v.defaultMinY - v.mMinY : v.position.x + v.defaultMinX - v.mMinX;
        const double extent = s.vertical ? v.yLgMax - v.defaultMinY + v.mMinY : v.xLgMax - v.defaultMinX + v.mMinX;
        for (double a = 1; a <= Whole(extent / gap); ++a) {
            const ScanLine line{s.vertical ? 1 : 2, origin + a * gap};
            for (const Run& run : RunsOf(line, records)) {
                if (run.len <= 0.01 || !Inside(run.p, line.Unit(), run.len))
                    continue;
                KMBPlacement& keel = Place(KMBExplodePart::MainKeel, run.p, KMBLayerKind::MainKeel, 0.0);
                keel.angle = s.vertical ? -Pi / 2 : 0.0;
                keel.reals = {{"mat_zlg", v.zlgMat},
                              {"type_zlg", s.mainType},
                              {KMBExplodeParam::KeelStart, 0.0},
                              {KMBExplodeParam::KeelEnd, run.len}};
            }
        }
    }

    // A copy of the records. LayKMBKeels's brace list fills the members in declaration order, so
    // outline is set before rings is built from it.
    std::vector<KMBCoord_Index> records;
    // The outline's rings, built once for the inside tests of every run.
    const KMBOutlineRings rings{outline};
};

}  // namespace

// Vertical carrying lines (typeLG 1) take the y panel size as their module. The hanger type is 2
// for carrying shape 1, otherwise 0 or 1 by profile. Without carrying keels (ddType not 0) the DT
// hangers are type 4, and the hanger lift follows the hanger type.
KMBKeelSettings MakeKMBKeelSettings(const KMBExplodeValues& v)
{
    KMBKeelSettings s;
    s.vertical = Choice(v.typeLG) == 1;
    s.module = s.vertical ? v.yGap : v.xGap;
    s.hangerHeight = v.dgL - v.lgH;
    s.carryingAngle = s.vertical ? Pi : Pi / 2;
    s.hangerSpacing = v.djGap;
    s.carryingShape = Choice(v.czlgType);
    s.carryingProfile = Choice(v.czlgType1);
    s.lineSpacing = v.lgGap;
    s.hangerAngle = s.vertical ? 0.0 : -Pi / 2;
    s.keelHeight = v.lgH;
    s.hangerType = s.carryingShape == 1 ? 2 : (s.carryingProfile == 0 ? 0 : 1);
    s.dtHangerType = Choice(v.ddType) != 0 ? 4 : s.hangerType;
    s.hangerLift = s.hangerType == 2 ? 0.03424 : (s.hangerType == 0 ? 0.0004 : 0.04424);
    s.minorType = v.clgType;
    s.mainType = v.zlgType;
    s.sideType = v.blgType;
    return s;
}

// Returns an empty string when the values can be laid, otherwise the message to show. Every length
// must be finite, and every choice, kind and material index, each panel kind included, must be a
// whole number an Int32 holds. The panel sizes and both spacings must be above zero, since the
// layout divides by them.
std::string CheckKMBExplodeValues(const KMBExplodeValues& v)
{
    const double values[] = {v.position.x, v.position.y, v.level, v.defaultMinX, v.defaultMinY, v.xLgMax, v.yLgMax, v.mMinX,
                             v.mMinY,      v.xGap,       v.yGap,  v.lgGap,       v.djGap,       v.dgL,    v.lgH};
    for (double value : values)
        if (!std::isfinite(value))
            return "矿棉板吊顶的参数无效！";
    // Choices, kinds and material indices must be whole numbers an integer holds.
    std::vector<double> wholes{v.typeLG, v.ddType, v.czlgType, v.czlgType1, v.panelMat, v.cMat, v.sMat};
    wholes.insert(wholes.end(), v.typePanel.begin(), v.typePanel.end());
    for (double value : wholes)
        if (!WholeNumberOf<Int32>(value))
            return "矿棉板吊顶的参数无效！";
    if (v.xGap <= 0.0 || v.yGap <= 0.0 || v.lgGap <= 0.0 || v.djGap <= 0.0)
        return "矿棉板尺寸、承载龙骨间距和吊件间距必须大于零！";
    return std::string();
}

// Whole panel sizes in each extent, clamped at zero and plus two, multiplied; this matches the
// rows and columns KMBPanelCells lays. For ex 3.0 and xGap 0.6: 5 + 2 = 7 columns.
double KMBPanelCellCount(const KMBExplodeValues& v)
{
    const double ex = v.xLgMax - v.defaultMinX + v.mMinX;
    const double ey = v.yLgMax - v.defaultMinY + v.mMinY;
    return (std::max(0.0, Whole(ex / v.xGap)) + 2.0) * (std::max(0.0, Whole(ey / v.yGap)) + 2.0);
}

// Side keels come first, one for the outer contour and one per hole, then the carrying, minor and
// main keels. With no closing records no side keel is laid.
void LayKMBKeels(const KMBContourRecords& records, const KMBExplodeValues& values, std::vector<KMBPlacement>& out)
{
    Stage stage{values, MakeKMBKeelSettings(values), MakeOutline(records), out, 0.0, records.records};
    const std::vector<KMBCoord_Index>& r = records.records;
    if (!records.closings.empty()) {
        // closings are 1-based, so this is the 0-based index of the outer contour's closing
        // record. A hole runs from the record after the previous closing through its own closing.
        const std::size_t outerEnd = std::size_t(records.closings[0]) - 1;
        stage.SideKeel(KMBExplodePart::OuterSideKeel, r, 0, outerEnd, double(outerEnd));
        for (std::size_t h = 1; h < records.closings.size(); ++h) {
            const std::size_t from = std::size_t(records.closings[h - 1]);
            const std::size_t to = std::size_t(records.closings[h]) - 1;
            stage.SideKeel(KMBExplodePart::InnerSideKeel, r, from, to, double(to - from));
        }
    }
    stage.CarryingLines();
    stage.MinorLines();
    stage.MainLines();
}

// One cell per column and row from the panel grid's corner, each inset 0.004 on its low sides.
// Kinds are read column-major from typePanel, at c·panelRows + r, only inside the stored columns,
// rows and array; elsewhere a cell is a panel (kind 1).
std::vector<KMBPanelCell> KMBPanelCells(const KMBExplodeValues& v)
{
    std::vector<KMBPanelCell> cells;
    const double ox = v.position.x + v.defaultMinX - v.mMinX;
    const double oy = v.position.y + v.defaultMinY - v.mMinY;
    const double ex = v.xLgMax - v.defaultMinX + v.mMinX;
    const double ey = v.yLgMax - v.defaultMinY + v.mMinY;
    const Int32 lastColumn = Int32(std::max(0.0, Whole(ex / v.xGap))) + 1;
    const Int32 lastRow = Int32(std::max(0.0, Whole(ey / v.yGap))) + 1;
    for (Int32 r = 0; r <= lastRow; ++r) {
        for (Int32 c = 0; c <= lastColumn; ++c) {
            KMBPanelCell cell;
            cell.column = c;
            cell.row = r;
            cell.x = ox + c * v.xGap + 0.004;
            cell.y = oy + r * v.yGap + 0.004;
            cell.width = v.xGap;
            cell.height = v.yGap;
            double kind = 1.0;
            const std::size_t at = std::size_t(c) * std::size_t(v.panelRows) + std::size_t(r);
            if (c < v.panelColumns && r < v.panelRows && at < v.typePanel.size())
                kind = v.typePanel[at];
            const Int32 k = Choice(kind);
            // Kinds 1 to 4 name fixed parts; kind 6 and up name custom parts from index 0, when
            // that name exists and is not empty. Any kind left without a part, such as 5, is
            // recorded as kind 0.
            switch (k) {
                case 1: cell.part = GS::UniString(KMBExplodePart::Panel); break;
                case 2: cell.part = GS::UniString(KMBExplodePart::Lamp); break;
                case 3: cell.part = GS::UniString(KMBExplodePart::SupplyOutlet); break;
                case 4: cell.part = GS::UniString(KMBExplodePart::ReturnOutlet); break;
                default:
                    if (k >= 6 && std::size_t(k - 6) < v.customNames.size() && !v.customNames[std::size_t(k - 6)].IsEmpty())
                        cell.part = v.customNames[std::size_t(k - 6)];
                    break;
            }
            cell.kind = cell.part.IsEmpty() ? 0 : k;
            cells.push_back(cell);
        }
    }
    return cells;
}

// A panel placement from a cell's piece. The vertices go to the cell arrays. Each arc is named by
// the 1-based position of its first vertex and runs to the next one; its centre is found from that
// chord.
KMBPlacement KMBPanelPlacement(const KMBPanelCell& cell, const KMBCellPiece& piece, const KMBExplodeValues& v)
{
    KMBPlacement panel;
    panel.part = cell.part;
    panel.layer = KMBLayerKind::Panel;
    panel.level = v.level + 0.002;
    std::vector<double> dx, dy, parc, alpha, cenx, ceny;
    for (const API_Coord& p : piece.vertices) {
        dx.push_back(p.x);
        dy.push_back(p.y);
    }
    for (std::size_t i = 0; i < piece.arcStarts.size(); ++i) {
        const Int32 start = piece.arcStarts[i];
        // Position 0 names no vertex, and the last vertex has no next one.
        if (start < 1 || std::size_t(start) >= piece.vertices.size())
            continue;
        API_Coord centre{0.0, 0.0};
        ArcCenterFromChord(piece.vertices[std::size_t(start) - 1], piece.vertices[std::size_t(start)], piece.arcAngles[i],
                           centre);
        parc.push_back(start);
        alpha.push_back(piece.arcAngles[i]);
        cenx.push_back(centre.x);
        ceny.push_back(centre.y);
    }
    // A panel takes the ceiling's panel size, type and edge under the ceiling's names.
    panel.reals = {{KMBExplodeParam::CellCount, double(dx.size())},
                   {KMBExplodeParam::ArcCount, double(parc.size())},
                   {kmbfield::XGap.name, v.xGap},
                   {kmbfield::YGap.name, v.yGap},
                   {kmbfield::TypeKmb.name, v.typeKmb},
                   {kmbfield::Type1.name, v.type1},
                   {"posx", cell.x},
                   {"posy", cell.y},
                   {"mat", v.panelMat}};
    // Supply outlets (kind 3) and return outlets (kind 4) also take their own outlet values.
    if (cell.kind == 3) {
        panel.reals.emplace_back("cfk_th", v.cfkTh);
        panel.reals.emplace_back("cf_h", v.cfH);
        panel.reals.emplace_back("cf_g", v.cfG);
    }
    if (cell.kind == 4) {
        panel.reals.emplace_back("panel_gap", v.panelGap);
        panel.reals.emplace_back("hfk_th", v.hfkTh);
    }
    panel.arrays = {{KMBExplodeParam::CellX, dx},
                    {KMBExplodeParam::CellY, dy},
                    {KMBExplodeParam::ArcStarts, parc},
                    {KMBExplodeParam::ArcAngles, alpha},
                    {"cenx", cenx},
                    {"ceny", ceny}};
    // Panels take the panel material, outlets their own; a lamp keeps the default.
    const double material = cell.kind == 1 ? v.panelMat : cell.kind == 3 ? v.cMat : cell.kind == 4 ? v.sMat : 0.0;
    // Only an index from 1 to 32767 sets the material; 0, as for a lamp, leaves the part's own.
    const Int32 index = Choice(material);
    if (index > 0 && index <= 32767)
        panel.material = API_AttributeIndex(index);
    return panel;
}

// A custom part placed at the piece's first vertex and sized to the panel less 0.004 on each side,
// matching the cell inset. A piece with no vertices leaves the position at its default.
KMBPlacement KMBCustomPanelPlacement(const KMBPanelCell& cell, const KMBCellPiece& piece, const KMBExplodeValues& v)
{
    KMBPlacement panel;
    panel.part = cell.part;
    panel.layer = KMBLayerKind::Panel;
    panel.level = v.level + 0.002;
    if (!piece.vertices.empty())
        panel.pos = piece.vertices[0];
    panel.sized = true;
    panel.a = v.xGap - 0.008;
    panel.b = v.yGap - 0.008;
    panel.reals = {{"ZZYZX", 0.015}, {"A", panel.a}, {"B", panel.b}};
    return panel;
}

namespace {

// Whether the point lies on an edge of the contour, within the point tolerance.
bool IsOnKMBContour(const std::vector<API_Coord>& contour, const std::vector<double>& sweeps, const API_Coord& point)
{
    constexpr double OnEdge = GeometryTolerance::PointEqual;
    // sweeps[i] is the edge from vertex i to i + 1, so it needs an entry for every edge.
    for (std::size_t i = 0; i + 1 < contour.size(); ++i) {
        const API_Coord& a = contour[i];
        const API_Coord& b = contour[i + 1];
        if (std::fabs(sweeps[i]) < Tol) {
            if (DistancePointToSegment(SegmentEnds{a, b}, point) <= OnEdge)
                return true;
            continue;
        }
        // For an arc edge the point must lie on the circle within the tolerance, and then at
        // either end or between them; IsPointOnArc alone excludes the ends.
        API_Coord centre{0.0, 0.0};
        ArcCenterFromChord(a, b, sweeps[i], centre);
        const double radius = DistanceBetweenPoints(a, centre);
        if (std::fabs(DistanceBetweenPoints(point, centre) - radius) > OnEdge)
            continue;
        if (DistanceBetweenPoints(point, a) <= OnEdge || DistanceBetweenPoints(point, b) <= OnEdge ||
            IsPointOnArc(a, b, sweeps[i], point))
            return true;
    }
    return false;
}

}  // namespace

// Prepares each contour for Contains. Each arc becomes 32 chords, with 31 points inserted, and the
// resulting polygon gets the bounds the crossing test skips by. The ring also keeps the contour,
// its sweeps and an edge box for the on-edge test.
KMBOutlineRings::KMBOutlineRings(const KMBOutline& outline)
{
    for (std::size_t c = 0; c < outline.contours.size(); ++c) {
        Ring ring;
        const std::vector<API_Coord>& contour = outline.contours[c];
        for (std::size_t i = 0; i < contour.size(); ++i) {
            ring.points.push_back(contour[i]);
            const double sweep = outline.sweeps[c][i];
            // The last vertex starts no edge.
            if (std::fabs(sweep) < Tol || i + 1 >= contour.size())
                continue;
            API_Coord centre{0.0, 0.0};
            ArcCenterFromChord(contour[i], contour[i + 1], sweep, centre);
            const double radius = std::hypot(contour[i].x - centre.x, contour[i].y - centre.y);
            const double start = std::atan2(contour[i].y - centre.y, contour[i].x - centre.x);
            for (int k = 1; k < 32; ++k) {
                const double a = start + sweep * k / 32.0;
                ring.points.push_back(API_Coord{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
            }
        }
        ring.yMin = INFINITY;
        ring.yMax = ring.xMax = -INFINITY;
        for (const API_Coord& p : ring.points) {
            ring.yMin = std::min(ring.yMin, p.y);
            ring.yMax = std::max(ring.yMax, p.y);
            ring.xMax = std::max(ring.xMax, p.x);
            // A point with a non-finite coordinate opens the bounds to the whole plane, so the
            // ring is never skipped.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {  // walked for every point
                ring.yMin = -INFINITY;
                ring.yMax = ring.xMax = INFINITY;
                break;
            }
        }
        ring.contour = contour;
        ring.sweeps = outline.sweeps[c];
        // The edges IsOnKMBContour walks, with room for its tolerance.
        ring.edges = KMBBox{INFINITY, INFINITY, -INFINITY, -INFINITY};
        bool finite = true;
        for (std::size_t i = 0; i + 1 < contour.size(); ++i) {
            const KMBBox edge = KMBEdgeBox(contour[i], contour[i + 1], ring.sweeps[i]);
            finite = finite && std::isfinite(edge.xMin) && std::isfinite(edge.yMin) && std::isfinite(edge.xMax) &&
                     std::isfinite(edge.yMax);
            ring.edges = KMBBox{std::min(ring.edges.xMin, edge.xMin), std::min(ring.edges.yMin, edge.yMin),
                                std::max(ring.edges.xMax, edge.xMax), std::max(ring.edges.yMax, edge.yMax)};
        }
        // The edge box is grown by ten point tolerances so that IsOnKMBContour is reached for any
        // point it could accept; a box with a non-finite side covers the whole plane.
        const double room = 10.0 * GeometryTolerance::PointEqual;
        ring.edges = finite
                         ? KMBBox{ring.edges.xMin - room, ring.edges.yMin - room, ring.edges.xMax + room, ring.edges.yMax + room}
                         : KMBBox{-INFINITY, -INFINITY, INFINITY, INFINITY};
        rings.push_back(std::move(ring));
    }
}

// An edge test, then an even-odd ray test toward +x over the polygons of all rings together. A
// point in a hole is enclosed by both the outer contour and the hole, so it counts as outside. A
// point with a NaN coordinate is always given the edge test.
bool KMBOutlineRings::Contains(const API_Coord& point) const
{
    // A point on an edge is inside; only a contour whose edges come near it can hold it.
    const KMBBox at{point.x, point.y, point.x, point.y};
    for (const Ring& ring : rings)
        if ((ring.edges.Meets(at) || !(point.x == point.x && point.y == point.y)) &&
            IsOnKMBContour(ring.contour, ring.sweeps, point))
            return true;
    bool inside = false;
    for (const Ring& ring : rings) {
        // A ring wholly above, below or left of the point crosses no ray from it
        // (one with a coordinate that is not a number is walked).
        if (point.y < ring.yMin || point.y >= ring.yMax || point.x > ring.xMax + 1e-6 * (1.0 + std::fabs(ring.xMax)))
            continue;
        const std::vector<API_Coord>& points = ring.points;
        const std::size_t n = points.size();
        // The skip above matches this rule. An edge counts only with one end strictly above the
        // point and one not, so nothing counts at y ≥ yMax or below yMin, and every counted
        // crossing lies at x ≤ xMax; the slack covers rounding.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const API_Coord& a = points[i];
            const API_Coord& b = points[j];
            // The half-open rule counts a vertex at the point's height once where the path passes
            // through it, and zero or two times where it only touches.
            if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
    }
    return inside;
}

// Builds the rings for a single test; Stage keeps one set for all its runs.
bool IsInsideKMBOutline(const KMBOutline& outline, const API_Coord& point) { return KMBOutlineRings(outline).Contains(point); }

// The box of the records' vertices and arcs. It returns false, leaving min and max untouched, when
// there are no records. fmin and fmax skip a NaN operand.
bool KMBRecordsBox(const KMBContourRecords& records, API_Coord& min, API_Coord& max)
{
    if (records.records.empty())
        return false;
    min = API_Coord{HUGE_VAL, HUGE_VAL};
    max = API_Coord{-HUGE_VAL, -HUGE_VAL};
    auto add = [&min, &max](const API_Coord& p, double reach) {
        min.x = std::fmin(min.x, p.x - reach), min.y = std::fmin(min.y, p.y - reach);
        max.x = std::fmax(max.x, p.x + reach), max.y = std::fmax(max.y, p.y + reach);
    };
    for (const KMBCoord_Index& r : records.records) {
        add(API_Coord{r.x, r.y}, 0.0);
        if (r.angle == 0.0)
            continue;
        // An arc up to half a turn lies within its chord's box grown by its
        // sagitta; a longer one within its circle.
        const double sweep = std::fabs(r.angle), radius = std::fabs(r.radius);
        // For a half turn of radius 1 the sagitta is 1·(1 - cos(π/2)) = 1, the full bulge.
        if (sweep <= Pi) {
            const double sagitta = radius * (1.0 - std::cos(sweep / 2.0));
            add(API_Coord{r.startX, r.startY}, sagitta);
            add(API_Coord{r.endX, r.endY}, sagitta);
        } else {
            add(API_Coord{r.centreX, r.centreY}, radius);
        }
    }
    return true;
}

double KMBExplodeObjectEstimate(const KMBExplodeValues& v, const KMBContourRecords& records)
{
    double ex = std::max(0.0, v.xLgMax - v.defaultMinX + v.mMinX);
    double ey = std::max(0.0, v.yLgMax - v.defaultMinY + v.mMinY);
    API_Coord min, max;
    if (KMBRecordsBox(records, min, max)) {
        ex = std::fmax(ex, max.x - min.x);
        ey = std::fmax(ey, max.y - min.y);
    }
    const bool vertical = Choice(v.typeLG) == 1;
    const double across = vertical ? ex : ey, along = vertical ? ey : ex;
    const double module = vertical ? v.yGap : v.xGap;
    const double carryingLines = across / v.lgGap + 3.0;
    const double perCarryingLine = along / v.djGap + along / module + 4.0;
    // Panels, and minor and main pieces, one per cell of the grid over the wider box.
    const double cells = std::fmax(KMBPanelCellCount(v), (ex / v.xGap + 2.0) * (ey / v.yGap + 2.0));
    return 2.0 * cells + carryingLines * perCarryingLine;
}
