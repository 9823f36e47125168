// Walls' plan outlines after their joins: the host's own polygon of a wall.
#include "WallOutlines.hpp"

#include <algorithm>
#include <cmath>

namespace headless {
namespace {

constexpr double JoinTolerance = 1e-4;  // reference-line ends and lines that meet
static_assert(JoinTolerance < StoryWalls::Reach, "the story's walls near a point hold every wall that meets it");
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
    API_Guid guid{};
    std::size_t position = 0;  // in the creation order
    API_Coord beg{}, end{}, u{}, n{};
    double length = 0.0;
    double face[2] = {0.0, 0.0};

    API_Coord At(double t, double offset) const { return Plus(Plus(beg, Times(u, t)), Times(n, offset)); }
    double Along(const API_Coord& p) const { return Dot(Minus(p, beg), u); }
    double Across(const API_Coord& p) const { return Dot(Minus(p, beg), n); }
};

double FaceSign(bool flipped) { return flipped ? -1.0 : 1.0; }

bool FrameOf(const API_Guid& guid, const WallLine& w, Frame& frame)
{
    if (w.angle != 0.0)
        return false;
    const double length = std::hypot(w.end.x - w.beg.x, w.end.y - w.beg.y);
    if (length < 1e-9)
        return false;
    frame.guid = guid;
    frame.beg = w.beg;
    frame.end = w.end;
    frame.length = length;
    frame.u = {(w.end.x - w.beg.x) / length, (w.end.y - w.beg.y) / length};
    frame.n = {-frame.u.y, frame.u.x};
    frame.face[0] = FaceSign(w.flipped) * w.offset;
    frame.face[1] = FaceSign(w.flipped) * (w.offset + w.thickness);
    return true;
}

// The straight walls among those found, but the wall itself, in creation order.
std::vector<Frame> FramesOf(const std::vector<FiledWall>& found, const API_Guid& wall)
{
    std::vector<Frame> frames;
    frames.reserve(found.size());
    for (const FiledWall& f : found) {
        Frame frame;
        if (f.guid != wall && FrameOf(f.guid, *f.line, frame)) {
            frame.position = f.position;
            frames.push_back(frame);
        }
    }
    return frames;
}

// The straight walls of the story but the wall itself that may meet the
// point, in creation order: every one whose reference line passes or ends
// near it is among them.
std::vector<Frame> OtherWallsAt(const Model& model, short story, const API_Guid& wall, const API_Coord& p)
{
    return FramesOf(model.storyWalls.Through(model, story, p), wall);
}

// The same for the walls that may end on the wall's reference line.
std::vector<Frame> OtherWallsEndingOn(const Model& model, short story, const Frame& self)
{
    return FramesOf(model.storyWalls.EndingAlong(model, story, self.beg, self.end), self.guid);
}

// Whether the point lies on the wall's reference line strictly between its ends.
bool OnLineBetweenEnds(const Frame& f, const API_Coord& p)
{
    const double along = f.Along(p);
    return !(std::fabs(f.Across(p)) > JoinTolerance || along <= JoinTolerance || along >= f.length - JoinTolerance);
}

bool Parallel(const Frame& a, const Frame& b) { return std::fabs(Cross(a.u, b.u)) < ParallelSine; }

// Where the wall's face at `offset` crosses the line at `otherOffset` of the other wall, along the wall.
double CrossingAlong(const Frame& w, double offset, const Frame& v, double otherOffset)
{
    return (otherOffset - v.Across(w.At(0.0, offset))) / Dot(w.u, v.n);
}

// The farthest of the wall's faces from its reference line.
double FaceReach(const Frame& f) { return std::max(std::fabs(f.face[0]), std::fabs(f.face[1])); }

// Whether the crossings a join cuts the wall's faces at (along the wall) stay
// within reach of the two walls: each lies along one of them no farther past
// its ends than twice the two walls' face reach, so that a corner of about
// 28 degrees or more between centred walls keeps its mitre. Walls a hair out
// of line cross kilometres away; such a join is no join, and the ends stay
// square.
bool WithinReach(const Frame& w, const Frame& v, const double t[2])
{
    const double reach = 2.0 * (FaceReach(w) + FaceReach(v)) + JoinTolerance;
    for (int k = 0; k < 2; ++k) {
        const double alongV = v.Along(w.At(t[k], w.face[k]));
        const bool nearW = t[k] >= -reach && t[k] <= w.length + reach;
        const bool nearV = alongV >= -reach && alongV <= v.length + reach;
        if (!nearW && !nearV)
            return false;
    }
    return true;
}

// The wall whose reference line passes through the wall's end strictly
// between its ends (a T), and the ends of this wall's faces cut at its near
// face; none when every such wall is parallel or its crossings lie out of reach.
const Frame* TJoinAt(const std::vector<Frame>& others, const Frame& self, bool atEnd, double t[2])
{
    const API_Coord p = atEnd ? self.end : self.beg;
    const API_Coord into = atEnd ? Times(self.u, -1.0) : self.u;  // from the end into the wall
    for (const Frame& v : others) {
        if (Parallel(self, v))
            continue;
        if (!OnLineBetweenEnds(v, p))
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

// The one other wall whose reference line ends at the wall's end (an L), and
// the ends of this wall's faces cut at the crossings of the paired faces;
// none when no wall or several walls end there, or the one is parallel or its
// crossings lie out of reach.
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
    bool joined = false;   // it joins another wall there,
    bool tJoined = false;  // ending on it (a T) rather than at its end (an L):
    API_Guid join{};       // that wall
    std::size_t joinPosition = 0;
};

// `others` holds the walls that may meet the end (OtherWallsAt).
EndCut CutAt(const std::vector<Frame>& others, const Frame& w, bool atEnd)
{
    EndCut cut;
    double t[2];
    const Frame* v = TJoinAt(others, w, atEnd, t);
    cut.tJoined = v != nullptr;
    if (v == nullptr)
        v = LJoinAt(others, w, atEnd, t);
    if (v == nullptr) {
        cut.t[0] = cut.t[1] = atEnd ? w.length : 0.0;
        return cut;
    }
    cut.t[0] = t[0];
    cut.t[1] = t[1];
    cut.joined = true;
    cut.join = v->guid;
    cut.joinPosition = v->position;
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
    const double face[2] = {FaceSign(w.flipped) * w.offset, FaceSign(w.flipped) * (w.offset + w.thickness)};
    const int steps = std::max(2, int(std::ceil(std::fabs(arc.sweep) / (Pi / 36.0))));
    std::vector<API_Coord> outline;
    for (int k = 0; k <= steps; ++k)
        outline.push_back(ArcFacePoint(arc, arc.startAngle + arc.sweep * k / steps, face[0]));
    for (int k = steps; k >= 0; --k)
        outline.push_back(ArcFacePoint(arc, arc.startAngle + arc.sweep * k / steps, face[1]));
    return outline;
}

}  // namespace

std::vector<API_Coord> WallOutline(const Model& model, const StoredElement& wall)
{
    if (!wall.Extras().outline.empty())
        return wall.Extras().outline;
    const API_WallType& w = wall.element.wall;
    if (w.angle != 0.0)
        return CurvedOutline(w);
    const API_Guid& guid = wall.element.header.guid;
    const short story = wall.element.header.floorInd;
    Frame self;
    if (!FrameOf(guid, WallLineOf(w), self))
        return {};
    const EndCut begin = CutAt(OtherWallsAt(model, story, guid, self.beg), self, false);
    const EndCut end = CutAt(OtherWallsAt(model, story, guid, self.end), self, true);

    // The corners of the walls that end on this one, on its faces.
    std::vector<std::pair<double, API_Coord>> onFace[2];
    for (const Frame& x : OtherWallsEndingOn(model, story, self)) {
        for (bool atEnd : {false, true}) {
            const API_Coord p = atEnd ? x.end : x.beg;
            if (!OnLineBetweenEnds(self, p))
                continue;
            const EndCut cut = CutAt(OtherWallsAt(model, story, x.guid, p), x, atEnd);
            if (!cut.tJoined || cut.join != guid)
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
    const API_Guid& guid = wall.element.header.guid;
    const short story = wall.element.header.floorInd;
    Frame self;
    if (!FrameOf(guid, WallLineOf(wall.element.wall), self))
        return {};
    std::vector<std::pair<std::size_t, API_Guid>> joined;  // by place in the creation order
    for (bool atEnd : {false, true}) {
        const API_Coord p = atEnd ? self.end : self.beg;
        const EndCut cut = CutAt(OtherWallsAt(model, story, guid, p), self, atEnd);
        if (cut.joined)
            joined.push_back({cut.joinPosition, cut.join});
    }
    for (const Frame& x : OtherWallsEndingOn(model, story, self)) {
        for (bool atEnd : {false, true}) {
            const API_Coord p = atEnd ? x.end : x.beg;
            if (!OnLineBetweenEnds(self, p))
                continue;
            const EndCut cut = CutAt(OtherWallsAt(model, story, x.guid, p), x, atEnd);
            if (cut.tJoined && cut.join == guid)
                joined.push_back({x.position, x.guid});
        }
    }
    std::sort(joined.begin(), joined.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<API_Guid> result;
    for (std::size_t k = 0; k < joined.size(); ++k)
        if (k == 0 || joined[k].first != joined[k - 1].first)
            result.push_back(joined[k].second);
    return result;
}

bool WallFaceArcMiddles(const API_WallType& w, API_Coord& first, API_Coord& second)
{
    ArcFrame arc;
    if (!ArcOf(w, arc))
        return false;
    const double middle = arc.startAngle + arc.sweep / 2.0;
    first = ArcFacePoint(arc, middle, FaceSign(w.flipped) * w.offset);
    second = ArcFacePoint(arc, middle, FaceSign(w.flipped) * (w.offset + w.thickness));
    return true;
}

}  // namespace headless
