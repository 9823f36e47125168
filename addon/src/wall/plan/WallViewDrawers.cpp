// Section and elevation drawers of the parts that wall finishes places, for
// an object whose face the view sees (one seen end on is left to its
// extent). Each is drawn in its own frame, x along its length from its
// origin and y the height above its base, and mapped into the view:
// - the wall paving from its bottom ("h_down") to its height ("GDL_C") over
//   its "wall_length", with the rows of its horizontal division ("average_sp":
//   standard rows of "CZ_W", "number_sp" equal rows or the free rows
//   "H_dist", from the bottom or the top as "start_type" says) and in each row
//   the joints of its vertical division ("average_ss": standard units of
//   "CZ_L" from the start, the middle or the end as "start_midle" says,
//   moved by "CZ_start" and by the row's stagger in "A_distCuo", or
//   "number_ss" equal columns), each unit followed by its joint ("CZ_w_s",
//   "CZ_l_s"); its openings ("holepoly", "holepolyArc", "holepolynum") are cut
//   out of it and its joints;
// - the wall panel over its length and height, its rails at the heights its
//   skirting ("h"), lower field ("H1"), middle rail ("H_midle") and upper
//   field ("H2") give, and in the lower and upper fields the edges of each
//   panel of the lower ("X1" spacings, "X1_A" widths, "number_down" rows) and
//   upper ("X2", "X2_A", "number_up") lists, laid from its start;
// - fabric and veneer over their length and height, divided into "averagenum"
//   equal panels along it and "numbers_each" up it.
#include "wall/plan/WallViewDrawers.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/RingClipping.hpp"
#include "wall/WallPanelRecords.hpp"
#include "wall/WallPavingRecords.hpp"
#include "wall/WallPartParams.hpp"
#include "PartDrawing.hpp"

using namespace driver;

namespace {

constexpr std::size_t MaxJoints = 2000;  // per row or column: a finer division leaves the face plain
constexpr std::size_t MaxRows = 500;     // the most rows or columns a list or an equal division has
constexpr std::size_t MaxOpeningPoints = 10000;
constexpr double MinPitch = 1e-3;  // metres
constexpr double Touch = 1e-6;

// A face in its own frame: its outline and its openings, with their edges' arcs.
struct Face {
    std::vector<PlanPath> rings;
    std::vector<PlanArcs> arcs;
    std::vector<PlanPath> clip;  // the rings with their arcs as points, for cutting joints
};

Face Rectangle(double length, double bottom, double top)
{
    Face face;
    face.rings.push_back({{0.0, bottom}, {length, bottom}, {length, top}, {0.0, top}});
    face.arcs.push_back({0.0, 0.0, 0.0, 0.0});
    face.clip.push_back(face.rings.back());
    return face;
}

void AddOpening(Face& face, PlanPath ring, PlanArcs arcs)
{
    PlanPath points;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        points.push_back(ring[k]);
        if (arcs[k] != 0.0) {
            PlanPath arc = ArcPoints(ring[k], ring[(k + 1) % ring.size()], arcs[k]);
            points.insert(points.end(), arc.begin(), arc.end() - 1);
        }
    }
    face.clip.push_back(std::move(points));
    face.rings.push_back(std::move(ring));
    face.arcs.push_back(std::move(arcs));
}

bool Finite(double value) { return std::isfinite(value); }

// The openings stored in a wall paving: each a closed outline in the
// object's frame, its vertices one after another ("holepoly", x and y rows),
// the arc of the edge each vertex starts ("holepolyArc"), and their counts
// after a leading 0 ("holepolynum"). A closing vertex that repeats the first
// is dropped; an outline of fewer than three vertices, or one the lists run
// out before, is left out.
void AddOpenings(Face& face, const PlanObject& object)
{
    const std::vector<double> points = object.Param(WallPavingParam::Openings).reals;
    const std::vector<double> arcs = object.Param(WallPavingParam::OpeningArcs).reals;
    const std::vector<double> counts = object.Param(WallPavingParam::OpeningCounts).reals;
    std::size_t next = 0;
    for (std::size_t i = 1; i < counts.size(); ++i) {
        const std::size_t count = CountValue(counts[i], MaxOpeningPoints);
        if (2 * (next + count) > points.size())
            return;
        PlanPath ring;
        PlanArcs ringArcs;
        for (std::size_t k = next; k < next + count; ++k) {
            ring.push_back({points[2 * k], points[2 * k + 1]});
            ringArcs.push_back(k < arcs.size() && Finite(arcs[k]) ? arcs[k] : 0.0);
        }
        next += count;
        if (ring.size() > 1 && std::fabs(ring.front().x - ring.back().x) < Touch &&
            std::fabs(ring.front().y - ring.back().y) < Touch) {
            ring.pop_back();
            ringArcs.pop_back();
        }
        const bool finite = std::all_of(ring.begin(), ring.end(), [](const API_Coord& p) { return Finite(p.x) && Finite(p.y); });
        if (ring.size() >= 3 && finite)
            AddOpening(face, std::move(ring), std::move(ringArcs));
    }
}

// Positions strictly inside (0, extent) one pitch apart through `origin`;
// none when the pitch is too fine to draw.
std::vector<double> EveryPitch(double origin, double pitch, double extent)
{
    std::vector<double> at;
    if (!(pitch >= MinPitch) || !Finite(pitch) || !Finite(origin) || !(extent > 0.0) || extent / pitch > double(MaxJoints))
        return at;
    double first = std::fmod(origin, pitch);
    if (first < 0.0)
        first += pitch;
    for (std::size_t k = 0;; ++k) {
        const double p = first + double(k) * pitch;
        if (p >= extent - Touch)
            break;
        if (p > Touch)
            at.push_back(p);
    }
    return at;
}

// The joints of `parts` equal parts of an extent.
std::vector<double> EqualParts(double stored, double extent)
{
    std::vector<double> at;
    const std::size_t parts = CountValue(stored, MaxRows);
    for (std::size_t k = 1; k < parts; ++k)
        at.push_back(extent * double(k) / double(parts));
    return at;
}

// The joints after each of a list of sizes laid from 0, each followed by its joint.
std::vector<double> AfterEach(const std::vector<double>& sizes, double joint, double extent)
{
    std::vector<double> at;
    double p = 0.0;
    for (std::size_t i = 0; i < sizes.size() && i < MaxRows; ++i) {
        if (!(sizes[i] > 0.0) || !Finite(sizes[i]))
            continue;
        p += sizes[i] + joint;
        if (p >= extent - Touch)
            break;
        at.push_back(p);
    }
    return at;
}

// Draws the face with its joints, each cut to the face less its openings.
class FaceDrawing {
public:
    FaceDrawing(PlanCanvas& canvas, const ViewPlacement& view, Face face, const char* style)
        : canvas(canvas), view(view), face(std::move(face))
    {
        std::vector<PlanPath> rings;
        std::vector<PlanArcs> arcs;
        for (std::size_t i = 0; i < this->face.rings.size(); ++i) {
            PlanPath ring;
            for (const API_Coord& p : this->face.rings[i])
                ring.push_back(view.At(p.x, p.y));
            PlanArcs ringArcs;
            for (double arc : this->face.arcs[i])
                ringArcs.push_back(view.Arc(arc));
            rings.push_back(std::move(ring));
            arcs.push_back(std::move(ringArcs));
        }
        canvas.Area(std::move(rings), std::move(arcs), style);
    }

    void Joint(const API_Coord& a, const API_Coord& b)
    {
        for (const SegmentEnds& piece : SegmentInsideRings(a, b, face.clip, Touch))
            canvas.Line(view.At(piece.begin.x, piece.begin.y), view.At(piece.end.x, piece.end.y), "wall-joint");
    }
    void Across(double height, double from, double to) { Joint({from, height}, {to, height}); }
    void Up(double x, double from, double to) { Joint({x, from}, {x, to}); }

private:
    PlanCanvas& canvas;
    const ViewPlacement& view;
    Face face;
};

int Choice(const PlanObject& object, const char* name) { return WholeValue<int>(object.Param(name).real); }

void DrawPaving(PlanCanvas& canvas, const PlanObject& object, const ViewPlacement& view)
{
    const double length = object.Param(WallPavingParam::Length).real;
    const double bottom = object.Param(WallPavingParam::Bottom).real, top = object.Param(WallPavingParam::Height).real;
    if (!view.FacesView() || !(length > 0.0) || !(top > bottom) || !Finite(length) || !Finite(top) || !Finite(bottom))
        return;
    const double height = top - bottom;
    Face face = Rectangle(length, bottom, top);
    AddOpenings(face, object);
    canvas.Family("墙面铺装", "wall-paving");
    FaceDrawing drawing(canvas, view, std::move(face), "wall-paving");

    // The rows, from the side the division starts at.
    const double rowJoint = std::max(0.0, object.Param(WallPavingParam::RowJoint).real);
    std::vector<double> rows;
    switch (Choice(object, WallPavingParam::RowDivision)) {
        case 1: rows = EveryPitch(0.0, object.Param(WallPavingParam::UnitWidth).real + rowJoint, height); break;
        case 2: rows = EqualParts(object.Param(WallPavingParam::RowCount).real, height); break;
        case 3: rows = AfterEach(object.Param(WallPavingParam::RowHeights).reals, rowJoint, height); break;
        default: break;
    }
    const bool fromTop = Choice(object, WallPavingParam::RowStart) == 2;
    auto level = [&](double offset) { return fromTop ? top - offset : bottom + offset; };
    for (double row : rows)
        drawing.Across(level(row), 0.0, length);

    // The joints across each row, its stagger moving them along.
    const int columns = Choice(object, WallPavingParam::ColumnDivision);
    const double unit =
        object.Param(WallPavingParam::UnitLength).real + std::max(0.0, object.Param(WallPavingParam::ColumnJoint).real);
    const int startAt = Choice(object, WallPavingParam::ColumnStart);
    const double shift = object.Param(WallPavingParam::Shift).real;
    const double origin = startAt == 2 ? length / 2.0 + shift : startAt == 3 ? length - shift : shift;
    const std::vector<double> staggers = object.Param(WallPavingParam::Staggers).reals;
    const std::vector<double> equal = EqualParts(object.Param(WallPavingParam::ColumnCount).real, length);
    for (std::size_t r = 0; r <= rows.size(); ++r) {
        const double from = level(r == 0 ? 0.0 : rows[r - 1]), to = level(r < rows.size() ? rows[r] : height);
        std::vector<double> joints;
        if (columns == 1) {
            const double stagger = staggers.empty() ? 0.0 : staggers[r % staggers.size()];
            joints = EveryPitch(startAt == 3 ? origin - stagger : origin + stagger, unit, length);
        } else if (columns == 2) {
            joints = equal;
        }
        for (double x : joints)
            drawing.Up(x, std::min(from, to), std::max(from, to));
    }
}

// The edges of the panels of a list laid from the start: each row a spacing
// then a panel of its width, as many rows as the count says.
std::vector<double> PanelEdges(const PartValue& spacings, const PartValue& widths, double count, double length)
{
    std::vector<double> at;
    const std::size_t rows = std::min({CountValue(count, MaxRows), spacings.reals.size(), widths.reals.size()});
    double x = 0.0;
    for (std::size_t i = 0; i < rows; ++i) {
        for (double step : {spacings.reals[i], widths.reals[i]}) {
            if (!Finite(step) || step < 0.0)
                return at;
            x += step;
            if (x >= length - Touch)
                return at;
            if (x > Touch)
                at.push_back(x);
        }
    }
    return at;
}

void DrawWallPanel(PlanCanvas& canvas, const PlanObject& object, const ViewPlacement& view, const std::string& style)
{
    const double length = object.element.object.xRatio, height = object.Param(WallPartParam::Height).real;
    if (!view.FacesView() || !(length > 0.0) || !(height > 0.0) || !Finite(length) || !Finite(height))
        return;
    FaceDrawing drawing(canvas, view, Rectangle(length, 0.0, height), style.c_str());
    const double skirting = object.Param(WallPanelParam::Skirting).real, lower = object.Param(WallPanelParam::LowerField).real;
    const double rail = object.Param(WallPanelParam::MiddleRail).real, upper = object.Param(WallPanelParam::UpperField).real;
    const double heights[] = {skirting, skirting + lower, skirting + lower + rail, skirting + lower + rail + upper};
    for (double z : heights) {
        if (z > Touch && z < height - Touch)
            drawing.Across(z, 0.0, length);
    }
    auto field = [&](double from, double to, const char* spacings, const char* widths, const char* count) {
        from = std::max(from, 0.0), to = std::min(to, height);
        if (!(to > from))
            return;
        for (double x : PanelEdges(object.Param(spacings), object.Param(widths), object.Param(count).real, length))
            drawing.Up(x, from, to);
    };
    field(heights[0], heights[1], WallPanelParam::LowerSpacings, WallPanelParam::LowerWidths, WallPanelParam::LowerCount);
    field(heights[2], heights[3], WallPanelParam::UpperSpacings, WallPanelParam::UpperWidths, WallPanelParam::UpperCount);
}

void DrawCovering(PlanCanvas& canvas, const PlanObject& object, const ViewPlacement& view, const std::string& style)
{
    const double length = object.element.object.xRatio, height = object.Param(WallPartParam::Height).real;
    if (!view.FacesView() || !(length > 0.0) || !(height > 0.0) || !Finite(length) || !Finite(height))
        return;
    FaceDrawing drawing(canvas, view, Rectangle(length, 0.0, height), style.c_str());
    for (double x : EqualParts(object.Param(FacingParam::ColumnCount).real, length))
        drawing.Up(x, 0.0, height);
    for (double z : EqualParts(object.Param(FacingParam::RowCount).real, height))
        drawing.Across(z, 0.0, length);
}

using StyledViewDrawer = void (*)(PlanCanvas&, const PlanObject&, const ViewPlacement&, const std::string&);

PartViewDrawer ViewInFamily(const char* family, const char* style, StyledViewDrawer draw)
{
    return [family, style, draw](PlanCanvas& canvas, const PlanObject& object, const ViewPlacement& view) {
        PlanCanvas face;
        draw(face, object, view, style);
        if (face.Shapes().empty())
            return;
        canvas.Family(family, style);
        canvas.Append(face);
    };
}

}  // namespace

void RegisterWallViewDrawers()
{
    RegisterPlanStyle("wall-joint", Look(PlanLayer::Line, "none", "#37474f", 0.6));
    RegisterPartViewDrawer(WallPanelFamily.partName, ViewInFamily("护墙板", "wall-panel", DrawWallPanel));
    RegisterPartViewDrawer(FabricFamily.partName, ViewInFamily("扪布", "wall-fabric", DrawCovering));
    RegisterPartViewDrawer(VeneerFamily.partName, ViewInFamily("木饰面", "wall-veneer", DrawCovering));
    RegisterPartViewDrawer(WallPavingPartName, DrawPaving);
}
