// Walls' joins on whole floors: the host finds the walls that meet one
// through a file of each story's walls; its answers are held against a
// plain walk over every wall of the model (below, as the host once
// answered), on random floors, and as the floor changes between questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ACAPinc.h"
#include "Session.hpp"

namespace {

// The walk over every wall of the model: each question lists the story's
// walls, and again for each wall that ends on the one asked about.
namespace scan {

using headless::Model;
using headless::StoredElement;

constexpr double JoinTolerance = 1e-4;  // reference-line ends and lines that meet
constexpr double ParallelSine = 1e-6;
constexpr double Pi = 3.14159265358979323846;

API_Coord Plus(const API_Coord& a, const API_Coord& b) { return {a.x + b.x, a.y + b.y}; }
API_Coord Minus(const API_Coord& a, const API_Coord& b) { return {a.x - b.x, a.y - b.y}; }
API_Coord Times(const API_Coord& a, double k) { return {a.x * k, a.y * k}; }
double Dot(const API_Coord& a, const API_Coord& b) { return a.x * b.x + a.y * b.y; }
double Cross(const API_Coord& a, const API_Coord& b) { return a.x * b.y - a.y * b.x; }
bool Near(const API_Coord& a, const API_Coord& b) { return std::hypot(a.x - b.x, a.y - b.y) <= JoinTolerance; }

// A straight wall's reference line and faces: a face is the line at an offset
// along the left normal n of the reference line.
struct Frame {
    const StoredElement* wall = nullptr;
    API_Coord beg{}, end{}, u{}, n{};
    double length = 0.0;
    double face[2] = {0.0, 0.0};

    API_Coord At(double t, double offset) const { return Plus(Plus(beg, Times(u, t)), Times(n, offset)); }
    double Along(const API_Coord& p) const { return Dot(Minus(p, beg), u); }
    double Across(const API_Coord& p) const { return Dot(Minus(p, beg), n); }
};

double FaceSign(const API_WallType& w) { return w.flipped ? -1.0 : 1.0; }

bool FrameOf(const StoredElement& element, Frame& frame)
{
    const API_WallType& w = element.element.wall;
    if (w.angle != 0.0)
        return false;
    const double length = std::hypot(w.endC.x - w.begC.x, w.endC.y - w.begC.y);
    if (length < 1e-9)
        return false;
    frame.wall = &element;
    frame.beg = w.begC;
    frame.end = w.endC;
    frame.length = length;
    frame.u = {(w.endC.x - w.begC.x) / length, (w.endC.y - w.begC.y) / length};
    frame.n = {-frame.u.y, frame.u.x};
    frame.face[0] = FaceSign(w) * w.offset;
    frame.face[1] = FaceSign(w) * (w.offset + w.thickness);
    return true;
}

// The straight walls of the wall's story but the wall itself, in creation order.
std::vector<Frame> OtherStoryWalls(const Model& model, const StoredElement& wall)
{
    std::vector<Frame> frames;
    for (const API_Guid& guid : model.order) {
        const StoredElement* e = model.Find(guid);
        if (e == nullptr || e == &wall || e->element.header.typeID != API_WallID)
            continue;
        if (e->element.header.floorInd != wall.element.header.floorInd)
            continue;
        Frame frame;
        if (FrameOf(*e, frame))
            frames.push_back(frame);
    }
    return frames;
}

bool Parallel(const Frame& a, const Frame& b) { return std::fabs(Cross(a.u, b.u)) < ParallelSine; }

// Where the wall's face at `offset` crosses the line at `otherOffset` of the other wall, along the wall.
double CrossingAlong(const Frame& w, double offset, const Frame& v, double otherOffset)
{
    return (otherOffset - v.Across(w.At(0.0, offset))) / Dot(w.u, v.n);
}

double FaceReach(const Frame& f) { return std::max(std::fabs(f.face[0]), std::fabs(f.face[1])); }

// Whether each crossing, at t[k] along the wall's face k, lies along one of
// the two walls no farther past its ends than twice their faces' reach.
bool WithinReach(const Frame& w, const Frame& v, const double t[2])
{
    const double reach = 2.0 * (FaceReach(w) + FaceReach(v)) + JoinTolerance;
    for (int k = 0; k < 2; ++k) {
        const double alongV = v.Along(w.At(t[k], w.face[k]));
        if ((t[k] < -reach || t[k] > w.length + reach) && (alongV < -reach || alongV > v.length + reach))
            return false;
    }
    return true;
}

// The wall whose reference line passes through the end strictly between its
// ends (a T), not parallel and crossing within reach, and the cut.
const Frame* TJoinAt(const std::vector<Frame>& others, const Frame& self, bool atEnd, double t[2])
{
    const API_Coord p = atEnd ? self.end : self.beg;
    const API_Coord into = atEnd ? Times(self.u, -1.0) : self.u;  // from the end into the wall
    for (const Frame& v : others) {
        const double along = v.Along(p);
        if (Parallel(self, v) || std::fabs(v.Across(p)) > JoinTolerance || along <= JoinTolerance ||
            along >= v.length - JoinTolerance)
            continue;
        // The near face of the wall it ends on: the one on this wall's side.
        const bool positive = Dot(into, v.n) > 0.0;
        const double near = positive ? std::max(v.face[0], v.face[1]) : std::min(v.face[0], v.face[1]);
        for (int k = 0; k < 2; ++k)
            t[k] = CrossingAlong(self, self.face[k], v, near);
        if (WithinReach(self, v, t))
            return &v;
    }
    return nullptr;
}

// The one other wall whose reference line ends at the end (an L), and the
// cut; none when no wall or several walls end there, or the one is parallel
// or crosses out of reach.
const Frame* LJoinAt(const std::vector<Frame>& others, const Frame& self, bool atEnd, double t[2])
{
    const API_Coord p = atEnd ? self.end : self.beg;
    const Frame* found = nullptr;
    bool partnerAtEnd = false;
    for (const Frame& v : others) {
        const bool atItsBeg = Near(v.beg, p), atItsEnd = Near(v.end, p);
        if (!atItsBeg && !atItsEnd)
            continue;
        if (found != nullptr)
            return nullptr;
        found = &v;
        partnerAtEnd = !atItsBeg;
    }
    if (found == nullptr || Parallel(self, *found))
        return nullptr;
    // Looking from the corner along each wall, this wall's left face meets
    // the other's right face and its right face the other's left face.
    const Frame& v = *found;
    const double wSign = atEnd ? -1.0 : 1.0, vSign = partnerAtEnd ? -1.0 : 1.0;
    const int wLeft = wSign * self.face[0] >= wSign * self.face[1] ? 0 : 1;
    const int vLeft = vSign * v.face[0] >= vSign * v.face[1] ? 0 : 1;
    t[wLeft] = CrossingAlong(self, self.face[wLeft], v, v.face[1 - vLeft]);
    t[1 - wLeft] = CrossingAlong(self, self.face[1 - wLeft], v, v.face[vLeft]);
    return WithinReach(self, v, t) ? found : nullptr;
}

// The ends of the wall's two faces at one of its ends, its join cut in.
struct EndCut {
    double t[2];
    const Frame* tJoin = nullptr;
    const Frame* lJoin = nullptr;
};

EndCut CutAt(const std::vector<Frame>& others, const Frame& w, bool atEnd)
{
    EndCut cut;
    cut.t[0] = cut.t[1] = atEnd ? w.length : 0.0;
    double t[2];
    if ((cut.tJoin = TJoinAt(others, w, atEnd, t)) != nullptr || (cut.lJoin = LJoinAt(others, w, atEnd, t)) != nullptr) {
        cut.t[0] = t[0];
        cut.t[1] = t[1];
    }
    return cut;
}

struct ArcFrame {
    API_Coord centre{};
    double radius = 0.0, startAngle = 0.0, sweep = 0.0;
};

bool ArcOf(const API_WallType& w, ArcFrame& arc)
{
    const double length = std::hypot(w.endC.x - w.begC.x, w.endC.y - w.begC.y);
    if (w.angle == 0.0 || length < 1e-9)
        return false;
    const API_Coord mid{(w.begC.x + w.endC.x) / 2.0, (w.begC.y + w.endC.y) / 2.0};
    const API_Coord left{-(w.endC.y - w.begC.y) / length, (w.endC.x - w.begC.x) / length};
    const double half = w.angle / 2.0;
    const double towardCentre = std::fabs(std::fabs(half) - Pi / 2.0) < 1e-12 ? 0.0 : length / (2.0 * std::tan(half));
    arc.centre = Plus(mid, Times(left, towardCentre));
    arc.radius = std::hypot(w.begC.x - arc.centre.x, w.begC.y - arc.centre.y);
    arc.startAngle = std::atan2(w.begC.y - arc.centre.y, w.begC.x - arc.centre.x);
    arc.sweep = w.angle;
    return true;
}

API_Coord ArcFacePoint(const ArcFrame& arc, double angle, double offset)
{
    // The left normal points to the centre on a counter-clockwise arc.
    const double r = arc.radius - (arc.sweep > 0.0 ? offset : -offset);
    return {arc.centre.x + r * std::cos(angle), arc.centre.y + r * std::sin(angle)};
}

std::vector<API_Coord> CurvedOutline(const API_WallType& w)
{
    ArcFrame arc;
    if (!ArcOf(w, arc))
        return {};
    const double face[2] = {FaceSign(w) * w.offset, FaceSign(w) * (w.offset + w.thickness)};
    const int steps = std::max(2, int(std::ceil(std::fabs(arc.sweep) / (Pi / 36.0))));
    std::vector<API_Coord> outline;
    for (int k = 0; k <= steps; ++k)
        outline.push_back(ArcFacePoint(arc, arc.startAngle + arc.sweep * k / steps, face[0]));
    for (int k = steps; k >= 0; --k)
        outline.push_back(ArcFacePoint(arc, arc.startAngle + arc.sweep * k / steps, face[1]));
    return outline;
}

std::vector<API_Coord> WallOutline(const Model& model, const StoredElement& wall)
{
    if (!wall.Extras().outline.empty())
        return wall.Extras().outline;
    const API_WallType& w = wall.element.wall;
    if (w.angle != 0.0)
        return CurvedOutline(w);
    Frame self;
    if (!FrameOf(wall, self))
        return {};
    const std::vector<Frame> others = OtherStoryWalls(model, wall);
    const EndCut begin = CutAt(others, self, false), end = CutAt(others, self, true);

    // The corners of the walls that end on this one, on its faces.
    std::vector<std::pair<double, API_Coord>> onFace[2];
    for (const Frame& x : others) {
        for (bool atEnd : {false, true}) {
            const API_Coord p = atEnd ? x.end : x.beg;
            const double along = self.Along(p);
            if (std::fabs(self.Across(p)) > JoinTolerance || along <= JoinTolerance || along >= self.length - JoinTolerance)
                continue;
            std::vector<Frame> xOthers = OtherStoryWalls(model, *x.wall);
            const EndCut cut = CutAt(xOthers, x, atEnd);
            if (cut.tJoin == nullptr || cut.tJoin->wall != &wall)
                continue;
            const API_Coord into = atEnd ? Times(x.u, -1.0) : x.u;
            const double nearOffset =
                Dot(into, self.n) > 0.0 ? std::max(self.face[0], self.face[1]) : std::min(self.face[0], self.face[1]);
            const int k = nearOffset == self.face[0] ? 0 : 1;
            for (int xk = 0; xk < 2; ++xk) {
                const API_Coord corner = x.At(cut.t[xk], x.face[xk]);
                const double t = self.Along(corner);
                const double from = std::min(begin.t[k], end.t[k]), to = std::max(begin.t[k], end.t[k]);
                if (t > from + JoinTolerance && t < to - JoinTolerance)
                    onFace[k].push_back({t, corner});
            }
        }
    }
    std::stable_sort(onFace[0].begin(), onFace[0].end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::stable_sort(onFace[1].begin(), onFace[1].end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    std::vector<API_Coord> outline{self.At(begin.t[0], self.face[0])};
    for (const auto& c : onFace[0])
        outline.push_back(c.second);
    outline.push_back(self.At(end.t[0], self.face[0]));
    outline.push_back(self.At(end.t[1], self.face[1]));
    for (const auto& c : onFace[1])
        outline.push_back(c.second);
    outline.push_back(self.At(begin.t[1], self.face[1]));
    return outline;
}

std::vector<API_Guid> JoinedWalls(const Model& model, const StoredElement& wall)
{
    Frame self;
    if (!FrameOf(wall, self))
        return {};
    const std::vector<Frame> others = OtherStoryWalls(model, wall);
    std::vector<const StoredElement*> joined;
    for (bool atEnd : {false, true}) {
        const EndCut cut = CutAt(others, self, atEnd);
        if (cut.tJoin != nullptr)
            joined.push_back(cut.tJoin->wall);
        if (cut.lJoin != nullptr)
            joined.push_back(cut.lJoin->wall);
    }
    for (const Frame& x : others) {
        for (bool atEnd : {false, true}) {
            const API_Coord p = atEnd ? x.end : x.beg;
            const double along = self.Along(p);
            if (std::fabs(self.Across(p)) > JoinTolerance || along <= JoinTolerance || along >= self.length - JoinTolerance)
                continue;
            const std::vector<Frame> xOthers = OtherStoryWalls(model, *x.wall);
            const EndCut cut = CutAt(xOthers, x, atEnd);
            if (cut.tJoin != nullptr && cut.tJoin->wall == &wall)
                joined.push_back(x.wall);
        }
    }
    std::vector<API_Guid> result;
    for (const API_Guid& guid : model.order) {
        for (const StoredElement* e : joined) {
            if (e->element.header.guid == guid) {
                result.push_back(guid);
                break;
            }
        }
    }
    return result;
}

}  // namespace scan

driver::SessionOptions NoAddOn()
{
    driver::SessionOptions options;
    options.loadAddOn = false;
    options.addOnFiles = false;
    return options;
}

std::string Number(double v)
{
    std::ostringstream text;
    text.precision(17);
    text << v;
    return text.str();
}

std::string Point(const API_Coord& p) { return "[" + Number(p.x) + ", " + Number(p.y) + "]"; }

std::string Text(const std::vector<API_Coord>& points)
{
    std::string text;
    for (const API_Coord& p : points)
        text += Point(p);
    return text;
}

std::vector<API_Coord> HostOutline(const API_Guid& wall)
{
    API_WallRelation relation{};
    EXPECT_EQ(ACAPI_Element_GetRelations(wall, API_WallID, &relation), NoError);
    std::vector<API_Coord> corners;
    for (Int32 i = 1; i < relation.nCoords; ++i)
        corners.push_back((*relation.coords)[i]);
    BMKillHandle(reinterpret_cast<GSHandle*>(&relation.coords));
    return corners;
}

std::vector<API_Guid> HostJoinedWalls(const API_Guid& wall)
{
    GS::Array<API_Guid> found;
    EXPECT_EQ(ACAPI_Element_GetConnectedElements(wall, API_WallID, &found), NoError);
    std::vector<API_Guid> walls;
    for (USize i = 0; i < found.GetSize(); ++i)
        walls.push_back(found[i]);
    return walls;
}

bool SameBits(const std::vector<API_Coord>& a, const std::vector<API_Coord>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(API_Coord)) == 0);
}

struct Agreement {
    std::string difference;  // the first wall whose answers differ from the walk's; empty when none does
    int cornersOnFaces = 0;  // walls with the corners of a wall that ends on them
    int joined = 0;          // walls joined to another
    int nearlyParallel = 0;  // walls with an end on a wall, or at its end, a hair out of line
};

// A straight wall's square outline: its faces from end to end.
std::vector<API_Coord> SquareOutline(const API_WallType& w)
{
    const double length = std::hypot(w.endC.x - w.begC.x, w.endC.y - w.begC.y);
    const double side = w.flipped ? -1.0 : 1.0;
    const API_Coord n{-side * (w.endC.y - w.begC.y) / length, side * (w.endC.x - w.begC.x) / length};
    std::vector<API_Coord> corners;
    for (double offset : {w.offset, w.offset + w.thickness})
        for (const API_Coord& p : {w.begC, w.endC})
            corners.push_back({p.x + n.x * offset, p.y + n.y * offset});
    return corners;
}

// The first corner of the wall's outline that lies outside the box round the
// square outlines of the wall and the walls joined to it, grown by twice the
// sum of their faces' greatest distances from their reference lines and a
// millimetre; empty when every corner lies within.
std::string Runaway(const headless::Model& model, const headless::StoredElement& wall, const std::vector<API_Coord>& outline,
                    const std::vector<API_Guid>& joined)
{
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL, grown = 1e-3;
    std::vector<const headless::StoredElement*> walls{&wall};
    for (const API_Guid& guid : joined)
        walls.push_back(model.Find(guid));
    for (const headless::StoredElement* e : walls) {
        const API_WallType& w = e->element.wall;
        for (const API_Coord& c : SquareOutline(w)) {
            x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
            x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
        }
        grown += 2.0 * std::max(std::fabs(w.offset), std::fabs(w.offset + w.thickness));
    }
    for (const API_Coord& p : outline) {
        if (p.x < x0 - grown || p.x > x1 + grown || p.y < y0 - grown || p.y > y1 + grown)
            return Point(p) + " outside [" + Number(x0) + ", " + Number(x1) + "] x [" + Number(y0) + ", " + Number(y1) +
                   "] grown by " + Number(grown);
    }
    return "";
}

// Whether an end of the one wall lies on the other's reference line, or at
// its end, and the two are a hair out of line (an angle of 1e-6 to 1e-2).
bool NearlyParallelMeeting(const API_WallType& a, const API_WallType& b)
{
    const API_Coord u{a.endC.x - a.begC.x, a.endC.y - a.begC.y}, v{b.endC.x - b.begC.x, b.endC.y - b.begC.y};
    const double la = std::hypot(u.x, u.y), lb = std::hypot(v.x, v.y);
    if (a.angle != 0.0 || b.angle != 0.0 || la < 1e-9 || lb < 1e-9)
        return false;
    const double sine = std::fabs(u.x * v.y - u.y * v.x) / (la * lb);
    if (sine < 1e-6 || sine > 1e-2)
        return false;
    for (const API_Coord& p : {a.begC, a.endC}) {
        const double along = ((p.x - b.begC.x) * v.x + (p.y - b.begC.y) * v.y) / lb;
        const double across = ((p.y - b.begC.y) * v.x - (p.x - b.begC.x) * v.y) / lb;
        if (std::fabs(across) <= 1e-4 && along >= -1e-4 && along <= lb + 1e-4)
            return true;
    }
    return false;
}

// Every wall of the model asked for its outline and its joined walls, against the walk.
Agreement Compare(driver::Session& session)
{
    Agreement agreement;
    const headless::Model& model = session.Model();
    for (const API_Guid& guid : model.ElementsInOrder()) {
        const headless::StoredElement& wall = *model.Find(guid);
        if (wall.element.header.typeID != API_WallID)
            continue;
        const std::string* label = session.Refs().LabelOf(guid);
        const std::string name = label != nullptr ? *label : "a wall";
        const std::vector<API_Coord> outline = HostOutline(guid), expected = scan::WallOutline(model, wall);
        if (!SameBits(outline, expected)) {
            agreement.difference = name + ": the outline " + Text(outline) + ", the walk's " + Text(expected);
            return agreement;
        }
        const std::vector<API_Guid> joined = HostJoinedWalls(guid), expectedJoined = scan::JoinedWalls(model, wall);
        if (wall.element.wall.angle == 0.0 && wall.Extras().outline.empty()) {
            const std::string runaway = Runaway(model, wall, outline, joined);
            if (!runaway.empty()) {
                agreement.difference = name + ": the outline runs away, " + runaway + " outline " + Text(outline);
                return agreement;
            }
        }
        if (joined != expectedJoined) {
            agreement.difference = name + ": " + std::to_string(joined.size()) + " joined walls, the walk finds " +
                                   std::to_string(expectedJoined.size()) + " (or others)";
            return agreement;
        }
        agreement.cornersOnFaces += wall.element.wall.angle == 0.0 && expected.size() > 4 ? 1 : 0;
        agreement.joined += joined.empty() ? 0 : 1;
        for (const API_Guid& other : model.ElementsInOrder()) {
            const headless::StoredElement& e = *model.Find(other);
            if (other != guid && e.element.header.typeID == API_WallID &&
                e.element.header.floorInd == wall.element.header.floorInd &&
                NearlyParallelMeeting(wall.element.wall, e.element.wall)) {
                ++agreement.nearlyParallel;
                break;
            }
        }
    }
    return agreement;
}

struct WallSpec {
    API_Coord beg{}, end{};
    double thickness = 0.2, offset = 0.0, angle = 0.0;
    bool flipped = false;
    short story = 0;
};

std::string Members(const WallSpec& w)
{
    return R"("begC": )" + Point(w.beg) + R"(, "endC": )" + Point(w.end) + R"(, "angle": )" + Number(w.angle) +
           R"(, "thickness": )" + Number(w.thickness) + R"(, "offset": )" + Number(w.offset) + R"(, "flipped": )" +
           (w.flipped ? "true" : "false") + R"(, "story": )" + std::to_string(w.story);
}

// Random walls on a 6 x 6 m lattice from the origin, so that their ends meet
// in Ls, on each other in Ts, and where three or more meet; some are
// diagonal or curved, some ends lie just within or just beyond the join
// tolerance (0.1 mm) of a lattice point, some are turned off their lattice
// line by a hair (1e-9 to 1e-2), so that walls lying along them or going on
// from their ends meet them nearly parallel, some walls stand on the story above,
// and one runs 20 km through the floor. With a second lattice, far off, half
// the walls stand on it.
class RandomFloor {
public:
    RandomFloor(unsigned seed, API_Coord origin, API_Coord secondLattice = {})
        : random(seed), origin(origin), second(secondLattice)
    {
    }

    API_Coord Node()
    {
        std::uniform_int_distribution<int> at(0, 6);
        return {origin.x + at(random), origin.y + at(random)};
    }

    // A small step off a point, within or beyond the join tolerance.
    API_Coord Nudged(API_Coord p)
    {
        const double steps[] = {5e-5, -9e-5, 1.1e-4, -3e-4, 0.0};
        std::uniform_int_distribution<int> pick(0, 4), axis(0, 1);
        (axis(random) == 0 ? p.x : p.y) += steps[pick(random)];
        return p;
    }

    WallSpec Wall()
    {
        std::uniform_int_distribution<int> kind(0, 99), length(1, 4), direction(0, 3), pick(0, 3);
        WallSpec w;
        w.beg = Node();
        const int k = kind(random);
        if (k < 65) {
            const int d = direction(random), l = length(random);
            w.end = {w.beg.x + (d == 0 ? l : d == 1 ? -l : 0), w.beg.y + (d == 2 ? l : d == 3 ? -l : 0)};
            if (k >= 50) {
                // Turned off its lattice line by a hair, or by up to 1e-2.
                const double skews[] = {1e-9, 2e-6, 1e-5, 7e-5, 1e-4, 1e-3, 1e-2};
                std::uniform_int_distribution<int> skew(0, 6);
                const double off = l * skews[skew(random)] * (pick(random) < 2 ? 1.0 : -1.0);
                (d < 2 ? w.end.y : w.end.x) += off;
            }
        } else if (k < 80) {
            w.end = Node();
        } else if (k < 90) {
            w.end = Nudged(Node());
            w.beg = Nudged(w.beg);
        } else if (k < 95) {
            w.end = Node();
            w.angle = pick(random) < 2 ? 0.6 : -0.9;
        } else if (k < 97) {
            w.end = w.beg;  // no length
        } else {
            w.beg = {origin.x - 1e4, origin.y + 2.5};
            w.end = {origin.x + 1e4, origin.y + 2.5};
        }
        const double thicknesses[] = {0.1, 0.2, 0.25, 0.3};
        w.thickness = thicknesses[pick(random)];
        const double offsets[] = {0.0, -w.thickness / 2, -w.thickness, 0.05};
        w.offset = offsets[pick(random)];
        w.flipped = pick(random) == 0;
        w.story = kind(random) < 20 ? 1 : 0;
        if ((second.x != 0.0 || second.y != 0.0) && pick(random) < 2) {
            w.beg = {w.beg.x + second.x, w.beg.y + second.y};
            w.end = {w.end.x + second.x, w.end.y + second.y};
        }
        return w;
    }

    std::string Model(int walls)
    {
        std::string elements = R"({"type": "column", "id": "c", "origoPos": )" + Point(Node()) + "}";
        for (int k = 0; k < walls; ++k)
            elements += R"(, {"type": "wall", "id": "w)" + std::to_string(k) + R"(", )" + Members(Wall()) + "}";
        return R"({"stories": [{"index": 0}, {"index": 1, "level": 3}], "elements": [)" + elements + "]}";
    }

    std::mt19937 random;
    API_Coord origin;
    API_Coord second;
};

// The changes a floor goes through between questions: the user's edits,
// settings changes, deletions, undo and redo, and the add-on's commands.
class ChangingFloor {
public:
    ChangingFloor(driver::Session& session, RandomFloor& floor) : session(session), floor(floor) {}

    // One random change; what it was.
    std::string ChangeOnce()
    {
        std::uniform_int_distribution<int> kind(0, 9);
        const std::vector<API_Guid> walls = session.ElementsOfType(API_WallID);
        if (walls.empty())
            return Create();
        std::uniform_int_distribution<std::size_t> pick(0, walls.size() - 1);
        const API_Guid wall = walls[pick(floor.random)];
        const std::string label = *session.Refs().LabelOf(wall);
        switch (kind(floor.random)) {
            case 0: return Drag(wall, label);
            case 1: {
                const std::string end = floor.random() % 2 == 0 ? "begC" : "endC";
                const API_Coord to = floor.random() % 3 == 0 ? floor.Nudged(floor.Node()) : floor.Node();
                EXPECT_EQ(session.Change(label, R"({")" + end + R"(": )" + Point(to) + "}"), NoError);
                return label + "'s " + end + " to " + Point(to);
            }
            case 2: {
                const short story = session.Model().Find(wall)->element.header.floorInd == 0 ? 1 : 0;
                EXPECT_EQ(session.Change(label, R"({"story": )" + std::to_string(story) + "}"), NoError);
                return label + " to story " + std::to_string(story);
            }
            case 3: {
                const WallSpec w = floor.Wall();
                EXPECT_EQ(session.Change(label, R"({"thickness": )" + Number(w.thickness) + R"(, "offset": )" + Number(w.offset) +
                                                    R"(, "flipped": )" + (w.flipped ? "true" : "false") + "}"),
                          NoError);
                return label + "'s thickness, offset and side";
            }
            case 4: EXPECT_EQ(session.Delete({wall}), NoError); return label + " deleted";
            case 5: session.Undo(); return "undo";
            case 6: session.Redo(); return "redo";
            case 7: return Create();
            case 8: return MoveInCommand(wall, label, NoError);
            default: return MoveInCommand(wall, label, APIERR_GENERAL);
        }
    }

private:
    std::string Drag(const API_Guid& wall, const std::string& label)
    {
        std::uniform_int_distribution<int> step(-2, 2);
        API_EditPars pars{};
        pars.typeID = APIEdit_Drag;
        pars.withDelete = true;
        pars.endC = {0.5 * step(floor.random), 0.5 * step(floor.random), 0.0};
        EXPECT_EQ(session.Edit({wall}, pars), NoError);
        return label + " dragged by " + Point({pars.endC.x, pars.endC.y});
    }

    std::string Create()
    {
        const WallSpec w = floor.Wall();
        API_Element element{};
        EXPECT_EQ(ACAPI_CallUndoableCommand("Create",
                                            [&]() -> GSErrCode {
                                                element.header.typeID = API_WallID;
                                                EXPECT_EQ(ACAPI_Element_GetDefaults(&element, nullptr), NoError);
                                                element.header.floorInd = w.story;
                                                element.wall.begC = w.beg;
                                                element.wall.endC = w.end;
                                                element.wall.angle = w.angle;
                                                element.wall.thickness = w.thickness;
                                                element.wall.offset = w.offset;
                                                element.wall.flipped = w.flipped;
                                                return ACAPI_Element_Create(&element, nullptr);
                                            }),
                  NoError);
        const std::string label = "n" + std::to_string(++made);
        session.Refs().Add(label, element.header.guid);
        return label + " made by a command";
    }

    // A command moves the wall's end and asks for every wall's answers before
    // it ends with `result` (an error rolls the move back).
    std::string MoveInCommand(const API_Guid& wall, const std::string& label, GSErrCode result)
    {
        const API_Coord to = floor.Node();
        ACAPI_CallUndoableCommand("Move", [&]() -> GSErrCode {
            API_Element element{};
            element.header.guid = wall;
            EXPECT_EQ(ACAPI_Element_Get(&element), NoError);
            API_Element mask;
            ACAPI_ELEMENT_MASK_CLEAR(mask);
            ACAPI_ELEMENT_MASK_SET(mask, API_WallType, endC);
            element.wall.endC = to;
            EXPECT_EQ(ACAPI_Element_Change(&element, &mask, nullptr, 0, true), NoError);
            EXPECT_EQ(Compare(session).difference, "") << "within the command that moved " << label;
            return result;
        });
        return label + "'s end moved to " + Point(to) + (result == NoError ? " by a command" : " by a command rolled back");
    }

    driver::Session& session;
    RandomFloor& floor;
    int made = 0;
};

}  // namespace

TEST(StoryWalls, AnswersFollowAWallMovedBetweenTwoQuestions)
{
    // A 10 m wall and a 0.1 m partition standing free above it, then moved onto it.
    driver::Session session(R"({"stories": [{"index": 0}, {"index": 1, "level": 3}], "elements": [
      {"type": "wall", "id": "long", "begC": [0, 0], "endC": [10, 0], "thickness": 0.2, "offset": -0.1},
      {"type": "wall", "id": "partition", "begC": [5, 1], "endC": [5, 4], "thickness": 0.1, "offset": -0.05}]})",
                            NoAddOn());
    const std::vector<API_Coord> free{{0, -0.1}, {10, -0.1}, {10, 0.1}, {0, 0.1}};
    const std::vector<API_Coord> met{{0, -0.1}, {10, -0.1}, {10, 0.1}, {5.05, 0.1}, {4.95, 0.1}, {0, 0.1}};
    const API_Guid partition = session.Guid("partition");
    auto drag = [&](double dy) {
        API_EditPars pars{};
        pars.typeID = APIEdit_Drag;
        pars.withDelete = true;
        pars.endC = {0.0, dy, 0.0};
        return session.Edit({partition}, pars);
    };
    struct Step {
        const char* what;
        std::function<GSErrCode()> change;
        const std::vector<API_Coord>& outline;
        bool joined;
    };
    const Step steps[] = {
        {"as read", [] { return NoError; }, free, false},
        {"the partition dragged down onto the wall", [&] { return drag(-1.0); }, met, true},
        {"the partition to the story above", [&] { return session.Change("partition", R"({"story": 1})"); }, free, false},
        {"undone: back on the wall", [&] { return session.Undo(); }, met, true},
        {"redone", [&] { return session.Redo(); }, free, false},
        {"undone again", [&] { return session.Undo(); }, met, true},
        {"the partition deleted", [&] { return session.Delete({partition}); }, free, false},
        {"the deletion undone", [&] { return session.Undo(); }, met, true},
        {"the partition's lower end lifted", [&] { return session.Change("partition", R"({"begC": [5, 0.5]})"); }, free, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_EQ(step.change(), NoError);
        const std::vector<API_Coord> outline = HostOutline(session.Guid("long"));
        ASSERT_EQ(outline.size(), step.outline.size()) << Text(outline);
        for (std::size_t k = 0; k < outline.size(); ++k) {
            EXPECT_NEAR(outline[k].x, step.outline[k].x, 1e-9) << k;
            EXPECT_NEAR(outline[k].y, step.outline[k].y, 1e-9) << k;
        }
        EXPECT_EQ(HostJoinedWalls(session.Guid("long")),
                  step.joined ? std::vector<API_Guid>{partition} : std::vector<API_Guid>{});
        EXPECT_EQ(Compare(session).difference, "");
    }
}

TEST(StoryWalls, RandomFloorsGiveTheWalksAnswersBitForBitAsTheyChange)
{
    // Floors at the origin and far from it, where a coordinate's last bit is
    // larger, and floors of two lattices 300 km apart, too far apart for one
    // block of cells.
    const API_Coord origins[] = {{0, 0}, {0, 0}, {0, 0}, {1e5, -2e5}, {-3.7e3, 12.25}, {0, 0}, {0, 0}, {-50, 20}};
    const API_Coord secondLattices[] = {{}, {}, {}, {}, {}, {}, {3e5, 1e5}, {-2e5, -2.5e5}};
    int cornersOnFaces = 0, joined = 0, nearlyParallel = 0;
    for (unsigned seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomFloor floor(seed, origins[seed], secondLattices[seed]);
        driver::Session session(floor.Model(40), NoAddOn());
        const Agreement first = Compare(session);
        ASSERT_EQ(first.difference, "") << "as read";
        cornersOnFaces += first.cornersOnFaces;
        joined += first.joined;
        nearlyParallel += first.nearlyParallel;
        ChangingFloor changing(session, floor);
        for (int step = 0; step < 30; ++step) {
            const std::string what = changing.ChangeOnce();
            const Agreement now = Compare(session);
            ASSERT_EQ(now.difference, "") << "after change " << step << ": " << what;
            cornersOnFaces += now.cornersOnFaces;
            joined += now.joined;
            nearlyParallel += now.nearlyParallel;
        }
    }
    // The floors hold what the test is about.
    EXPECT_GT(cornersOnFaces, 100);
    EXPECT_GT(joined, 500);
    EXPECT_GT(nearlyParallel, 100);
    std::printf("walls with corners of others on their faces %d, joined %d, meeting a wall nearly parallel %d\n", cornersOnFaces,
                joined, nearlyParallel);
}
