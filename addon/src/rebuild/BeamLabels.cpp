/*
 * Matches beam labels to pairs of parallel beam side lines, then gives each beam a size and an ID.
 * MatchBeamLabels first hands each name text its nearest leader, then indexes the leader ends in a
 * grid. Along each pair's centre line, it makes one beam for every name whose leader has an end
 * within 0.15 of that line, reading the size from the text and the ID from the digits after the
 * name. A pair with no such name becomes one unrecognised beam. ShareBeamSizes then fills each
 * unsized beam from a sized beam with the same ID, and after that from a sized beam lying in line
 * with it.
 */
#include "rebuild/BeamLabels.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "geometry/PointGrid.hpp"

#include "rebuild/RegionDetection.hpp"
#include "rebuild/WallBuilding.hpp"
#include "rebuild/detail/LinesInLine.hpp"
#include "rebuild/detail/NearestPoints.hpp"
#include "shell/WholeNumber.hpp"

namespace {

bool IsDigitUnit(UniChar c) { return c >= '0' && c <= '9'; }

// Returns the index of the first ASCII digit at or after from, or -1 if there is none.
Int32 FirstDigitFrom(const GS::UniString& text, USize from)
{
    for (USize i = from; i < text.GetLength(); ++i)
        if (IsDigitUnit(text[i]))
            return Int32(i);
    return -1;
}

std::string Narrow(const GS::UniString& text) { return text.ToCStr().Get(); }

// The number written at the start of the bytes, as the C library reads it.
double NumberOf(const std::string& bytes) { return std::strtod(bytes.c_str(), nullptr); }

// InLineDistance is the greatest gap SameLine allows between a midpoint and its foot on the other
// line, and it also goes to LinesInLine with PointTolerance. LeaderReach is the search margin used
// by NamesNear, matching the 0.15 applied in MatchBeamLabels.
constexpr double InLineDistance = 0.1501;
constexpr double PointTolerance = 2e-4;
constexpr double LeaderReach = 0.15;

// Two beams count as in line when they are parallel and either share an end point, or a's midpoint
// lies within 0.1501 of the infinite line through b.
bool SameLine(const BeamInfo& a, const BeamInfo& b)
{
    const lines la = MakeDrawingLine(a.begin, a.end);
    const lines lb = MakeDrawingLine(b.begin, b.end);
    if (!AreLinesParallel(la, lb))
        return false;
    for (const API_Coord& p : {a.begin, a.end})
        for (const API_Coord& q : {b.begin, b.end})
            if (ArePointsEqual(p, q))
                return true;
    const API_Coord foot = PerpendicularFoot(la.middle, lb.begin, lb.end);
    return DistanceBetweenPoints(foot, la.middle) <= InLineDistance;
}

// The ID's UTF-16 units, used as a hash key.
std::u16string IdKey(const GS::UniString& id) { return std::u16string(id.ToUStr(), id.GetLength()); }

// Each name text takes the leader nearest to its position, the first in the
// list of those equally near, as a scan of the leaders finds it.
void TakeNearestLeaders(GS::Array<BeamNameInfo>& names, const GS::Array<BeamConnectLine>& leaders)
{
    const auto take = [](BeamNameInfo& n, const BeamConnectLine& l) {
        n.hasLeader = true;
        n.leaderBegin = l.begin;
        n.leaderEnd = l.end;
        n.leaderMiddle = l.middle;
        n.leaderDirection = l.direction;
    };
    // A linear scan that takes the first leader, then replaces it only with a strictly nearer one,
    // so ties keep the earlier leader. Because best starts at 0, a name that already holds a
    // leader keeps it for any finite distance.
    const auto scan = [&](BeamNameInfo& n) {
        double best = 0.0;
        for (const BeamConnectLine& l : leaders) {
            const double d = DistanceBetweenPoints(l.middle, n.loc);
            if (n.hasLeader && d >= best)
                continue;
            best = d;
            take(n, l);
        }
    };
    const auto finite = [](const API_Coord& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    bool allFinite = true;
    for (const BeamConnectLine& l : leaders)
        allFinite = allFinite && finite(l.middle);
    // The point index is used only when every leader middle is finite. With no leaders, scan
    // assigns nothing.
    if (leaders.IsEmpty() || !allFinite) {
        for (BeamNameInfo& n : names)
            scan(n);
        return;
    }
    // Leaders are indexed by their position in the list, and Build runs after all Add calls and
    // before any Nearest call.
    rebuild_detail::NearestPoints middles;
    for (USize i = 0; i < leaders.GetSize(); ++i)
        middles.Add(leaders[i].middle, i);
    middles.Build();
    for (BeamNameInfo& n : names) {
        if (n.hasLeader || !finite(n.loc)) {
            scan(n);
            continue;
        }
        // The search is seeded with leader 0 as the current best. Nearest may replace it through
        // best and bestDistance, using the callback to measure a candidate.
        std::size_t best = 0;
        double bestDistance = DistanceBetweenPoints(leaders[0].middle, n.loc);
        middles.Nearest(
            n.loc, [&](std::size_t i) { return DistanceBetweenPoints(leaders[USize(i)].middle, n.loc); }, bestDistance, best);
        take(n, leaders[USize(best)]);
    }
}

// The ends of the name texts' leaders, for finding the texts whose leader
// may touch a mid-line.
class NameLeaderEnds {
public:
    // The grid holds two points per name, leaderBegin and then leaderEnd, so a point ID halved
    // gives the name's index. Names without a leader are indexed too, with whatever ends they
    // hold.
    explicit NameLeaderEnds(const GS::Array<BeamNameInfo>& names) : count(names.GetSize()), grid(Ends(names), CellFor(names)) {}

    // The texts, in list order, whose leader has an end within reach of the
    // segment (and maybe some others).
    void NamesNear(const SegmentEnds& mid, std::vector<USize>& out) const
    {
        out.clear();
        // The margin grows by 1e-12 of the largest coordinate, plus 1e-9, so that rounding at
        // large coordinates cannot drop an end lying exactly 0.15 away. At coordinates near 1e6,
        // the reach becomes 0.15 + 1e-9 + 1e-6.
        const double magnitude =
            std::max({std::fabs(mid.begin.x), std::fabs(mid.begin.y), std::fabs(mid.end.x), std::fabs(mid.end.y)});
        const double reach = LeaderReach + 1e-9 + 1e-12 * magnitude;
        const double xMin = std::min(mid.begin.x, mid.end.x) - reach, xMax = std::max(mid.begin.x, mid.end.x) + reach;
        const double yMin = std::min(mid.begin.y, mid.end.y) - reach, yMax = std::max(mid.begin.y, mid.end.y) + reach;
        // If the box is not finite, every name is returned in order.
        if (!(std::isfinite(xMin) && std::isfinite(yMin) && std::isfinite(xMax) && std::isfinite(yMax))) {
            for (USize k = 0; k < count; ++k)
                out.push_back(k);
            return;
        }
        grid.ForEachInBox(xMin, yMin, xMax, yMax, [&](Int32 id) { out.push_back(USize(id / 2)); });
        // A name may be reported once for each end, so the list is sorted into list order and
        // duplicates are removed.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

private:
    static std::vector<API_Coord> Ends(const GS::Array<BeamNameInfo>& names)
    {
        std::vector<API_Coord> ends;
        ends.reserve(2 * std::size_t(names.GetSize()));
        for (const BeamNameInfo& n : names) {
            ends.push_back(n.leaderBegin);
            ends.push_back(n.leaderEnd);
        }
        return ends;
    }
    static double CellFor(const GS::Array<BeamNameInfo>& names) { return names.IsEmpty() ? 1.0 : 2.0; }

    USize count;
    PointGrid grid;
};

}  // namespace

// Picks the longest non-empty keyword found in the text (the first one listed, when lengths tie)
// and its first occurrence. It then finds the first digit at or after that occurrence. The text
// from the keyword's start up to that digit must itself be a keyword, and the name is everything
// before the digit. Examples with the keyword "KL": "KL12" gives the name "KL", while "KLX12"
// fails because "KLX" is not a keyword.
bool ParseConcentratedBeamName(const GS::UniString& text, const GS::Array<GS::UniString>& keywords, GS::UniString& name)
{
    Int32 bestAt = -1;
    USize bestLength = 0;
    for (const GS::UniString& keyword : keywords) {
        if (keyword.IsEmpty())
            continue;
        const USize at = text.FindFirst(keyword);
        if (at == GS::UniString::MaxIndex || keyword.GetLength() <= bestLength)
            continue;
        bestAt = Int32(at);
        bestLength = keyword.GetLength();
    }
    if (bestAt < 0)
        return false;
    const Int32 digit = FirstDigitFrom(text, USize(bestAt));
    if (digit < 0)
        return false;
    if (!keywords.Contains(text.GetSubstring(USize(bestAt), USize(digit - bestAt))))
        return false;
    name = text.GetSubstring(0, USize(digit));
    return true;
}

bool ParseInPlaceBeamName(const GS::UniString& text, GS::UniString& name)
{
    const Int32 digit = FirstDigitFrom(text, 0);
    // A text with no digit, or one that starts with a digit, has no name: "B3" gives "B", and "3B"
    // fails.
    if (digit <= 0)
        return false;
    name = text.GetSubstring(0, USize(digit));
    return true;
}

// Reads the three characters before the last x or X as the width, and up to four after it as the
// height, each divided by 1000. In "KL1 300x600", the x is at index 7, so "300" gives 0.3 and
// "600" gives 0.6. Characters that are not a number read as 0, and the result is still true.
bool ReadBeamSize(const std::string& text, double& width, double& height)
{
    const std::size_t x = text.find_last_of("xX");
    if (x == std::string::npos || x < 3)
        return false;
    width = NumberOf(text.substr(x - 3, 3)) / 1000.0;
    height = NumberOf(text.substr(x + 1, 4)) / 1000.0;
    return true;
}

// Reads at most three characters after the first occurrence of the name as a whole number, and
// appends it to the name. For example, "KL12 ..." with the name "KL" gives "KL12". If the name is
// not found, or no number follows, the ID becomes the name followed by 0.
GS::UniString BeamIdOf(const std::string& text, const GS::UniString& name)
{
    const std::string n = Narrow(name);
    const std::size_t at = text.find(n);
    const std::string after = at == std::string::npos ? std::string() : text.substr(at + n.size(), 3);
    // "nan", "inf" and the like read as no number.
    const long number = WholeNumberOf<long>(NumberOf(after)).value_or(0);
    return GS::UniString((n + std::to_string(number)).c_str());
}

void MatchBeamLabels(const RebuildSettings& settings, const GS::Array<ParallelLines>& pairs, GS::Array<BeamNameInfo>& names,
                     GS::Array<BeamInfo>& beams, const GS::Array<BeamConnectLine>& leaders)
{
    // Leaders must be assigned before NameLeaderEnds is built, because the grid is built from each
    // name's leader ends.
    TakeNearestLeaders(names, leaders);
    const NameLeaderEnds leaderEnds(names);
    std::vector<USize> belonging;
    for (const ParallelLines& pair : pairs) {
        const SegmentEnds mid{pair.centreBegin, pair.centreEnd};
        leaderEnds.NamesNear(mid, belonging);
        bool any = false;
        for (const USize k : belonging) {
            const BeamNameInfo& n = names[k];
            // NamesNear may return extra names, so each name's leader is checked here: it needs at
            // least one end within 0.15 of the centre line.
            if (!n.hasLeader || !(IsPointNearSegment(n.leaderBegin, mid, 0.15) || IsPointNearSegment(n.leaderEnd, mid, 0.15)))
                continue;
            BeamInfo b;
            b.begin = pair.centreBegin;
            b.end = pair.centreEnd;
            b.middle = pair.centreMiddle;
            b.direction = pair.centreDirection;
            b.width = pair.width;
            b.leaderBegin = n.leaderBegin;
            b.leaderEnd = n.leaderEnd;
            b.leaderMiddle = n.leaderMiddle;
            b.leaderDirection = n.leaderDirection;
            b.name = n.name;
            const std::string bytes = Narrow(n.text);
            double w = 0.0, h = 0.0;
            // When the size cannot be read, the beam keeps the pair's width and a height of 0.5,
            // and stays unrecognised so that ShareBeamSizes may fill it later.
            if (ReadBeamSize(bytes, w, h)) {
                b.width = w;
                b.height = h;
                b.recognised = true;
            } else {
                b.height = 0.5;
            }
            b.id = BeamIdOf(bytes, n.name);
            beams.Push(b);
            any = true;
        }
        if (any)
            continue;
        // A pair with no label still becomes one beam, under the unrecognised ID.
        BeamInfo b;
        b.begin = pair.centreBegin;
        b.end = pair.centreEnd;
        b.middle = pair.centreMiddle;
        b.direction = pair.centreDirection;
        b.width = pair.width;
        b.height = 0.5;
        b.id = UnrecognisedBeamId;
        beams.Push(b);
    }
    ShareBeamSizes(settings, beams);
}

void ShareBeamSizes(const RebuildSettings&, GS::Array<BeamInfo>& beams)
{
    // First pass: the size of the first beam in the list with the same ID
    // and a size; the beams sized in this pass take that same size.
    std::unordered_map<std::u16string, USize> firstSized;
    for (USize j = 0; j < beams.GetSize(); ++j)
        if (beams[j].recognised)
            firstSized.emplace(IdKey(beams[j].id), j);
    for (BeamInfo& i : beams) {
        if (i.recognised)
            continue;
        const auto found = firstSized.find(IdKey(i.id));
        if (found == firstSized.end())
            continue;
        i.width = beams[found->second].width;
        i.height = beams[found->second].height;
        i.recognised = true;
    }
    // Second pass: the first sized beam in line, the beams sized in this
    // pass lending to those after them.
    std::vector<API_Coord> begins, ends;
    begins.reserve(beams.GetSize());
    ends.reserve(beams.GetSize());
    for (const BeamInfo& b : beams) {
        begins.push_back(b.begin);
        ends.push_back(b.end);
    }
    rebuild_detail::LinesInLine inLine(begins, ends, InLineDistance, PointTolerance);
    for (USize j = 0; j < beams.GetSize(); ++j)
        if (beams[j].recognised)
            inLine.Lend(j);
    for (USize k = 0; k < beams.GetSize(); ++k) {
        BeamInfo& i = beams[k];
        if (i.recognised)
            continue;
        // Besides the size, the borrowing beam also takes the lender's ID. It then lends in turn,
        // so a run of beams in line can pass the size along.
        const std::size_t j = inLine.FirstLender(k, [&](std::size_t j) { return SameLine(i, beams[USize(j)]); });
        if (j == rebuild_detail::LinesInLine::None)
            continue;
        i.width = beams[USize(j)].width;
        i.height = beams[USize(j)].height;
        i.id = beams[USize(j)].id;
        i.recognised = true;
        inLine.Lend(k);
    }
}

GS::Array<ParallelLines> PairBeamSideLines(const GS::Array<lines>& sideLines, double maxBeamthick)
{
    GS::Array<ParallelLines> kept, gaps;
    // The side lines are paired against themselves, with pairs at most maxBeamthick apart and kept
    // only when IsFaceOfWallOrBeam accepts them. The gaps found are discarded.
    PairOverlappingParallelLines(sideLines, sideLines, GS::Array<lines>(), Int32(sideLines.GetSize()), kept, gaps, maxBeamthick,
                                 IsFaceOfWallOrBeam);
    RefineParallelLines(kept);
    return kept;
}

// Widths more than 1e-5 over maxBeamthick are rejected. When the list is empty, any other width
// passes. Otherwise the width must lie within 1e-4 of a listed thickness: with the list {0.2,
// 0.3}, 0.30005 passes but 0.25 does not.
bool IsBeamWidthAccepted(const RebuildBeamSettings& settings, double width)
{
    if (width > settings.maxBeamthick + 1e-5)
        return false;
    if (settings.listBeamThicks.IsEmpty())
        return true;
    for (double w : settings.listBeamThicks)
        if (std::fabs(w - width) <= 1e-4)
            return true;
    return false;
}
