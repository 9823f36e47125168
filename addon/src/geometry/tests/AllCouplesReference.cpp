/*
 * Pairs parallel lines by visiting every couple with nested loops, writing each test inline with
 * the same thresholds as ParallelPairSteps. It then refines the pairs in three passes, each
 * quadratic in the number of pairs. The first drops pairs with a line of another pair between
 * their lines. The second drops pairs whose two lines both coincide with lines of other pairs. The
 * third moves the centre ends of pairs that share one corner to the crossing of their centre
 * lines.
 */
#include "AllCouplesReference.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace reference {

namespace {

double Length(const lines& l) { return DistanceBetweenPoints(l.begin, l.end); }

bool WholeCentimetre(double x)
{
    // x passes when it lies within 0.003 of any k/100. For example, 0.253 passes through k = 25,
    // while 0.255 misses both 25 and 26 by 0.005.
    for (int k = 0; k <= 100; ++k) {
        if (std::fabs(x - k * 0.01) <= 0.003)
            return true;
    }
    return false;
}

// These assume the stored direction is a unit vector from begin to end.
API_Coord ShortBegin(const lines& l) { return {l.begin.x + 0.05 * l.direction.x, l.begin.y + 0.05 * l.direction.y}; }
API_Coord ShortEnd(const lines& l) { return {l.end.x - 0.05 * l.direction.x, l.end.y - 0.05 * l.direction.y}; }

double W(const lines& e, const lines& q)
{
    const double distances[7] = {
        DistancePointToSegment(e, ShortBegin(q)),
        DistancePointToSegment(e, ShortEnd(q)),
        DistancePointToSegment(e, q.middle),
        DistancePointToSegment(q, ShortBegin(e)),
        DistancePointToSegment(q, ShortEnd(e)),
        DistancePointToSegment(q, e.middle),
        DistanceBetweenPoints(e.begin, PerpendicularFoot(e.begin, q.begin, q.end)),
    };
    double least = distances[0];
    for (double d : distances)
        least = std::min(least, d);
    return least;
}

API_Coord F(const lines& e, const lines& q) { return PerpendicularFoot(e.middle, q.begin, q.end); }
double M(const lines& e, const lines& q) { return DistanceBetweenPoints(e.middle, F(e, q)); }

ParallelLines Record(const lines& e, const lines& q, Int32 index, double width)
{
    ParallelLines r{};
    r.index = index;
    r.first = e;
    r.second = q;
    r.first.direction = UnitDirection(e.begin, e.end);
    r.second.direction = UnitDirection(q.begin, q.end);
    // Turned when the two run opposite ways (a mended rule: comparing the unit
    // vectors within 0.0001 turned lines a little askew as well).
    if (r.first.direction.x * r.second.direction.x + r.first.direction.y * r.second.direction.y < 0.0) {
        std::swap(r.first.begin, r.first.end);
        r.first.direction.x = -r.first.direction.x;
        r.first.direction.y = -r.first.direction.y;
    }
    // The centre points are computed after the possible turn, so begin is averaged with begin.
    r.width = width;
    MidPointOfPoints(r.first.begin, r.second.begin, r.centreBegin);
    MidPointOfPoints(r.first.end, r.second.end, r.centreEnd);
    MidPointOfPoints(r.centreBegin, r.centreEnd, r.centreMiddle);
    r.centreDirection = UnitDirection(r.centreBegin, r.centreEnd);
    r.rebuildFlag = false;
    return r;
}

bool SamePoint(const API_Coord& a, const API_Coord& b)
{
    // The tolerance is 0.0002 on each axis.
    return std::fabs(a.x - b.x) <= 0.0002 && std::fabs(a.y - b.y) <= 0.0002;
}

bool LineCoincides(const lines& line, const lines& x)
{
    // The two lines coincide only when both ends match in the same orientation, so a copy with
    // reversed ends does not count.
    return IsPointOnSegment(x.middle, line) && SamePoint(x.begin, line.begin) && SamePoint(x.end, line.end);
}

}  // namespace

void PairParallelLines(const GS::Array<lines>& first, const GS::Array<lines>& second, const GS::Array<lines>& third, Int32 n,
                       GS::Array<ParallelLines>& faces, GS::Array<ParallelLines>& openings, double maximumWidth)
{
    // Only faces is cleared; new openings are appended after whatever openings already holds.
    faces.Clear();
    Int32 counter = 0;
    // a indexes first and k indexes second, with k > a and both below n and their array sizes.
    for (Int32 a = 0; a < n && a < Int32(first.GetSize()); ++a) {
        for (Int32 k = a + 1; k < n && k < Int32(second.GetSize()); ++k) {
            const lines& e = first[a];
            const lines& q = second[k];
            if (!AreLinesParallel(e, q))
                continue;
            // Both widths are computed for every parallel couple because the opening test below
            // also uses m.
            const double w = W(e, q);
            const double m = M(e, q);
            if (WholeCentimetre(w) && WholeCentimetre(m) && std::fabs(w - m) <= 0.001 && w <= maximumWidth + 0.00001) {
                const double d = std::fabs(Length(e) - Length(q));
                if ((d < 0.5 && d < 2 * w + 0.001) || (d >= 0.5 && d < 3 * w + 0.001))
                    faces.Push(Record(e, q, -1, w));
            }
            // This test is independent of the face test, so one couple can be pushed as both a
            // face and an opening.
            if (std::fabs(Length(e) - Length(q)) <= 0.001 && Length(e) > 0.049 && Length(e) <= 0.351 &&
                DistanceBetweenPoints(F(e, q), q.middle) <= 0.001 && m > 0.399 && m <= 10)
                openings.Push(Record(e, q, counter++, m));
        }
    }
    // This loop covers every unordered couple of third, with no limit from n.
    for (Int32 i = 0; i < Int32(third.GetSize()); ++i) {
        for (Int32 j = i + 1; j < Int32(third.GetSize()); ++j) {
            const lines& e = third[i];
            const lines& q = third[j];
            if (!AreLinesParallel(e, q))
                continue;
            const API_Coord f = F(e, q);
            const double m = M(e, q);
            // The foot is compared with a per-axis tolerance of 0.0002, and the recorded width is
            // W rather than m.
            if (std::fabs(Length(e) - Length(q)) <= 0.001 && Length(e) > 0.049 && Length(e) <= 0.301 &&
                std::fabs(f.x - q.middle.x) <= 0.0002 && std::fabs(f.y - q.middle.y) <= 0.0002 && m > 0.399 && m <= 10)
                openings.Push(Record(e, q, counter++, W(e, q)));
        }
    }
}

void RefineParallelLines(GS::Array<ParallelLines>& pairs)
{
    GS::Array<ParallelLines> enclosed;
    // In the first pass, pair p is dropped when either line of any other pair lies between p's
    // lines.
    for (USize p = 0; p < pairs.GetSize(); ++p) {
        bool keep = true;
        for (USize r = 0; r < pairs.GetSize() && keep; ++r) {
            if (r != p && (IsLineBetweenPair(pairs[r].first, pairs[p]) || IsLineBetweenPair(pairs[r].second, pairs[p])))
                keep = false;
        }
        if (keep)
            enclosed.Push(pairs[p]);
    }
    GS::Array<ParallelLines> bridged;
    for (USize p = 0; p < enclosed.GetSize(); ++p) {
        bool firstCoincides = false, secondCoincides = false;
        // Coincidences may come from different pairs, and a pair is dropped only when both of its
        // lines coincide.
        for (USize r = 0; r < enclosed.GetSize(); ++r) {
            if (r == p)
                continue;
            for (const lines* x : {&enclosed[r].first, &enclosed[r].second}) {
                firstCoincides = firstCoincides || LineCoincides(enclosed[p].first, *x);
                secondCoincides = secondCoincides || LineCoincides(enclosed[p].second, *x);
            }
        }
        if (!(firstCoincides && secondCoincides))
            bridged.Push(enclosed[p]);
    }
    for (USize c = 0; c < bridged.GetSize(); ++c) {
        for (USize i = c + 1; i < bridged.GetSize(); ++i) {
            ParallelLines& p = bridged[c];
            ParallelLines& r = bridged[i];
            // Only couples of pairs sharing exactly one corner are joined.
            if (CountSharedCorners(p, r) != 1)
                continue;
            const API_Coord u{p.centreEnd.x - p.centreBegin.x, p.centreEnd.y - p.centreBegin.y};
            const API_Coord v{r.centreEnd.x - r.centreBegin.x, r.centreEnd.y - r.centreBegin.y};
            // The cross product uses unnormalised centre vectors, so the 0.00001 threshold scales
            // with their lengths. Two perpendicular centre lines of length 1 give 1.
            if (!(std::fabs(u.x * v.y - u.y * v.x) > 0.00001))
                continue;
            lines pl{}, rl{};
            pl.begin = p.centreBegin;
            pl.end = p.centreEnd;
            rl.begin = r.centreBegin;
            rl.end = r.centreEnd;
            API_Coord x;
            IntersectLines(pl, rl, x);
            // For each pair, whichever centre end is nearer the crossing moves onto it, and a tie
            // moves the begin. Because p and r refer into bridged, later couples see the moved
            // ends.
            for (ParallelLines* pair : {&p, &r}) {
                if (DistanceBetweenPoints(pair->centreBegin, x) > DistanceBetweenPoints(pair->centreEnd, x))
                    pair->centreEnd = x;
                else
                    pair->centreBegin = x;
            }
        }
    }
    // The pairs are replaced by those that survived all three passes, with their adjusted centres.
    pairs = bridged;
}

}  // namespace reference
