#include "rebuild/BeamLabels.hpp"

#include <cmath>
#include <cstdlib>

#include "rebuild/RegionDetection.hpp"
#include "rebuild/WallBuilding.hpp"
#include "shell/WholeNumber.hpp"

namespace {

bool IsDigitUnit(UniChar c) { return c >= '0' && c <= '9'; }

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
    return DistanceBetweenPoints(foot, la.middle) <= 0.1501;
}

}  // namespace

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
    if (digit <= 0)
        return false;
    name = text.GetSubstring(0, USize(digit));
    return true;
}

bool ReadBeamSize(const std::string& text, double& width, double& height)
{
    const std::size_t x = text.find_last_of("xX");
    if (x == std::string::npos || x < 3)
        return false;
    width = NumberOf(text.substr(x - 3, 3)) / 1000.0;
    height = NumberOf(text.substr(x + 1, 4)) / 1000.0;
    return true;
}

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
    for (BeamNameInfo& n : names) {
        double best = 0.0;
        for (const BeamConnectLine& l : leaders) {
            const double d = DistanceBetweenPoints(l.middle, n.loc);
            if (n.hasLeader && d >= best)
                continue;
            best = d;
            n.hasLeader = true;
            n.leaderBegin = l.begin;
            n.leaderEnd = l.end;
            n.leaderMiddle = l.middle;
            n.leaderDirection = l.direction;
        }
    }
    for (const ParallelLines& pair : pairs) {
        const SegmentEnds mid{pair.centreBegin, pair.centreEnd};
        bool any = false;
        for (const BeamNameInfo& n : names) {
            if (!n.hasLeader || !(IsPointNearSegment(n.leaderBegin, mid, 0.15) || IsPointNearSegment(n.leaderEnd, mid, 0.15)))
                continue;
            any = true;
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
            if (ReadBeamSize(bytes, w, h)) {
                b.width = w;
                b.height = h;
                b.recognised = true;
            } else {
                b.height = 0.5;
            }
            b.id = BeamIdOf(bytes, n.name);
            beams.Push(b);
        }
        if (any)
            continue;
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
    for (int pass = 0; pass < 2; ++pass) {
        for (BeamInfo& i : beams) {
            if (i.recognised)
                continue;
            for (const BeamInfo& j : beams) {
                if (!j.recognised || &i == &j)
                    continue;
                if (pass == 0 ? i.id == j.id : SameLine(i, j)) {
                    i.width = j.width;
                    i.height = j.height;
                    if (pass == 1)
                        i.id = j.id;
                    i.recognised = true;
                    break;
                }
            }
        }
    }
}

GS::Array<ParallelLines> PairBeamSideLines(const GS::Array<lines>& sideLines, double maxBeamthick)
{
    GS::Array<ParallelLines> kept, gaps;
    PairOverlappingParallelLines(sideLines, sideLines, GS::Array<lines>(), Int32(sideLines.GetSize()), kept, gaps, maxBeamthick,
                                 IsFaceOfWallOrBeam);
    RefineParallelLines(kept);
    return kept;
}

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
