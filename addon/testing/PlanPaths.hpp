// What a plan picture draws, read back from its SVG: the paths of a style in
// an element's group as edges (straight, or arcs as the picture writes them),
// their points with the arcs followed closely, and whether a point lies in
// the region they bound.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace zarvotest {

struct PicturePoint {
    double x = 0.0, y = 0.0;
};

// An edge of a drawn path: straight, or an arc of that radius ("A r r 0
// large sweep x y").
struct PictureEdge {
    PicturePoint from, to;
    double radius = 0.0;  // 0: straight
    bool large = false, sweep = false;
};
using PictureSubpath = std::vector<PictureEdge>;

// The subpaths of a path's data (M, L, A and Z, absolute, and l, a line's
// step from the point before, as the picture writes them).
inline std::vector<PictureSubpath> SubpathsOf(const std::string& d)
{
    std::vector<PictureSubpath> subpaths;
    PicturePoint at, start;
    char command = 0;
    const char* c = d.c_str();
    auto number = [&c]() {
        while (*c == ' ' || *c == ',')
            ++c;
        char* end = nullptr;
        const double value = std::strtod(c, &end);
        c = end;
        return value;
    };
    while (*c != '\0') {
        while (*c == ' ')
            ++c;
        if (std::isalpha(static_cast<unsigned char>(*c)))
            command = *c++;
        if (command == 'Z' || command == 'z') {
            if (!subpaths.empty() && std::hypot(at.x - start.x, at.y - start.y) > 1e-9)
                subpaths.back().push_back(PictureEdge{at, start});
            at = start;
            command = 0;
            continue;
        }
        if (command == 'M') {
            at = start = PicturePoint{number(), number()};
            subpaths.emplace_back();
            command = 'L';  // further pairs are lines
        } else if (command == 'L' || command == 'l') {
            PicturePoint to{number(), number()};
            if (command == 'l')
                to = PicturePoint{at.x + to.x, at.y + to.y};
            subpaths.back().push_back(PictureEdge{at, to});
            at = to;
        } else if (command == 'A') {
            const double radius = number();
            number();  // ry
            number();  // rotation
            const bool large = number() != 0.0, sweep = number() != 0.0;
            const PicturePoint to{number(), number()};
            subpaths.back().push_back(PictureEdge{at, to, radius, large, sweep});
            at = to;
        } else {
            break;  // not written by the picture
        }
    }
    return subpaths;
}

// The class of the run of elements drawn in one style ("<g class=\"line\">")
// that holds the position in the text (a picture, or part of one), or none:
// the innermost such group open there.
inline std::string RunClassAt(const std::string& text, std::size_t at)
{
    static const std::regex run(R"re(^<g class="([^" ]+)">)re");
    int depth = 0;  // of the groups closed between here and the position
    for (std::size_t from = at; from > 0;) {
        from = text.rfind('<', from - 1);
        if (from == std::string::npos)
            break;
        if (text.compare(from, 4, "</g>") == 0) {
            ++depth;
        } else if (text.compare(from, 3, "<g>") == 0 || text.compare(from, 3, "<g ") == 0) {
            if (depth > 0) {
                --depth;
                continue;
            }
            std::smatch m;
            const std::string tag = text.substr(from, text.find('>', from) + 1 - from);
            if (std::regex_search(tag, m, run))
                return m[1];
        }
    }
    return {};
}

// The data of each path of that style (a class name, or a regular expression
// of them) in the text (an element's group, or more): a path carries its
// style's class, or stands in a run of elements drawn in one style, a group
// that carries it ("<g class=\"line\">").
inline std::vector<std::string> PathDataOf(const std::string& text, const std::string& style)
{
    static const std::regex path(R"re(<path (?:class="([^"]*)" )?d="([^"]*)")re");
    const std::regex wanted(style);
    std::vector<std::string> data;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), path); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const std::string drawnIn = m[1].matched ? std::string(m[1]) : RunClassAt(text, std::size_t(m.position(0)));
        if (std::regex_match(drawnIn, wanted))
            data.push_back(m[2]);
    }
    return data;
}

// The points of the edges, an arc followed every degree or so (the SVG
// rules: the centre on the side the flags pick, sweep 1 running the
// picture's positive way).
inline std::vector<PicturePoint> PointsOf(const PictureSubpath& edges)
{
    std::vector<PicturePoint> points;
    if (!edges.empty())
        points.push_back(edges.front().from);
    for (const PictureEdge& e : edges) {
        if (e.radius > 0.0) {
            const double hx = (e.from.x - e.to.x) / 2.0, hy = (e.from.y - e.to.y) / 2.0;
            const double r = std::max(e.radius, std::hypot(hx, hy));
            const double k =
                std::sqrt(std::max(0.0, (r * r - hx * hx - hy * hy) / (hx * hx + hy * hy))) * (e.large != e.sweep ? 1.0 : -1.0);
            const double cx = k * hy + (e.from.x + e.to.x) / 2.0, cy = -k * hx + (e.from.y + e.to.y) / 2.0;
            const double start = std::atan2(e.from.y - cy, e.from.x - cx);
            double turn = std::atan2(e.to.y - cy, e.to.x - cx) - start;
            if (e.sweep && turn < 0.0)
                turn += 2.0 * M_PI;
            if (!e.sweep && turn > 0.0)
                turn -= 2.0 * M_PI;
            const int steps = std::max(2, int(std::fabs(turn) / 0.017));
            for (int s = 1; s < steps; ++s)
                points.push_back(
                    PicturePoint{cx + r * std::cos(start + turn * s / steps), cy + r * std::sin(start + turn * s / steps)});
        }
        points.push_back(e.to);
    }
    return points;
}

inline double DistanceToSegment(const PicturePoint& p, const PicturePoint& a, const PicturePoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    t = t < 0.0 ? 0.0 : t > 1.0 ? 1.0 : t;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// How far the point lies from the ring's edges (the ring closed).
inline double DistanceToRing(const PicturePoint& p, const std::vector<PicturePoint>& ring)
{
    double nearest = 1e300;
    for (std::size_t i = 0; i < ring.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(p, ring[i], ring[(i + 1) % ring.size()]));
    return nearest;
}

// Inside the rings by the even-odd rule; `onEdge` for a point within
// `tolerance` of an edge.
inline bool InsideByEvenOdd(const PicturePoint& p, const std::vector<std::vector<PicturePoint>>& rings, double tolerance,
                            bool onEdge)
{
    bool inside = false;
    for (const std::vector<PicturePoint>& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const PicturePoint& a = ring[i];
            const PicturePoint& b = ring[(i + 1) % ring.size()];
            if (DistanceToSegment(p, a, b) <= tolerance)
                return onEdge;
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
                inside = !inside;
        }
    }
    return inside;
}

// Inside the rings by the even-odd rule, or within `tolerance` of an edge.
inline bool InsideOrOn(const PicturePoint& p, const std::vector<std::vector<PicturePoint>>& rings, double tolerance)
{
    return InsideByEvenOdd(p, rings, tolerance, true);
}

}  // namespace zarvotest
