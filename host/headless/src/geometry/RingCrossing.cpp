// Whether a ring crosses or touches itself: its arcs are followed by short
// chords and every two chords that do not follow each other are tested.
#include <algorithm>
#include <cmath>

#include "RingOffset.hpp"

namespace Geometry::Ring {

namespace {

struct Chord {
    Vec a, b;
};

// Chords per arc: one for every eighth of a half turn, at least one.
constexpr double ChordSweep = M_PI / 8.0;

std::vector<Chord> FollowRing(const ContourRing& ring)
{
    const std::size_t count = ring.repeatsFirst ? ring.vertices.size() - 1 : ring.vertices.size();
    std::vector<Chord> chords;
    for (std::size_t e = 0; e < count; ++e) {
        const Vec from = ring.vertices[e];
        const Vec to = ring.vertices[(e + 1) % count];
        if (Length(to - from) == 0.0)
            continue;
        const double sweep = ring.sweeps[e];
        if (std::fabs(sweep) <= StraightSweep) {
            chords.push_back(Chord{from, to});
            continue;
        }
        const Circle circle = ArcCircle(from, to, sweep);
        const int pieces = std::max(1, int(std::ceil(std::fabs(sweep) / ChordSweep)));
        Vec previous = from;
        for (int k = 1; k <= pieces; ++k) {
            Vec next = to;
            if (k < pieces) {
                const double turn = sweep * k / pieces;
                const Vec r = from - circle.centre;
                next =
                    circle.centre + Vec{r.x * std::cos(turn) - r.y * std::sin(turn), r.x * std::sin(turn) + r.y * std::cos(turn)};
            }
            chords.push_back(Chord{previous, next});
            previous = next;
        }
    }
    return chords;
}

double Orientation(Vec a, Vec b, Vec c) { return Cross(b - a, c - a); }

// Whether two chords meet, touching or overlapping included.
bool ChordsMeet(const Chord& p, const Chord& q)
{
    if (std::max(p.a.x, p.b.x) < std::min(q.a.x, q.b.x) || std::max(q.a.x, q.b.x) < std::min(p.a.x, p.b.x) ||
        std::max(p.a.y, p.b.y) < std::min(q.a.y, q.b.y) || std::max(q.a.y, q.b.y) < std::min(p.a.y, p.b.y))
        return false;
    const double o1 = Orientation(p.a, p.b, q.a);
    const double o2 = Orientation(p.a, p.b, q.b);
    const double o3 = Orientation(q.a, q.b, p.a);
    const double o4 = Orientation(q.a, q.b, p.b);
    if ((o1 > 0.0 && o2 > 0.0) || (o1 < 0.0 && o2 < 0.0))
        return false;
    if ((o3 > 0.0 && o4 > 0.0) || (o3 < 0.0 && o4 < 0.0))
        return false;
    return true;  // crossing, touching, or collinear with overlapping boxes
}

}  // namespace

bool CrossesItself(const ContourRing& ring)
{
    const std::vector<Chord> chords = FollowRing(ring);
    const std::size_t count = chords.size();
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 2; j < count; ++j) {
            if (i == 0 && j == count - 1)
                continue;  // they follow each other round the ring
            if (ChordsMeet(chords[i], chords[j]))
                return true;
        }
    }
    return false;
}

}  // namespace Geometry::Ring
