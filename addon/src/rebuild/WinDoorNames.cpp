/*
 * Turns drawn door and window marks into opening records. The shape builders reduce lines, arcs
 * and polylines to symbols with an anchor, a second point and a size. ParseWinDoorNames keeps only
 * the number texts whose code is a listed keyword, and reads their sizes. JoinDoubleLeafArcs
 * merges leaf arcs that share an end into two-leaf symbols. MatchWinDoorNames then gives each text
 * the nearest fitting symbol through SymbolIndex. Texts are parsed and arcs joined before
 * matching, and matching empties both lists.
 */
#include "rebuild/WinDoorNames.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "geometry/GeometryLibrary.hpp"
#include "rebuild/RegionDetection.hpp"
#include "rebuild/detail/NearestPoints.hpp"
#include "geometry/PointGrid.hpp"
#include "geometry/Pi.hpp"

namespace {

// Codes whose opening is drawn as a straight line of the opening's width.
const char* const StraightCodes[] = {"TLM", "DTM", "C", "BYC", "BY", "FC", "GC", "LDC", "TLC", "DK"};

bool IsStraightCode(const std::string& code)
{
    for (const char* c : StraightCodes)
        if (code == c)
            return true;
    return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number written by at most two characters from `from`; false when none
// is there or it does not begin with a digit.
bool ReadSizePiece(const std::string& content, std::size_t from, double& value)
{
    // Takes up to two characters, and strtof stops at the first one that is not part of a number.
    // For "M1521" the width piece "15" gives 1.5, and the height piece read from two characters
    // later, "21", gives 2.1. The division is done in float before widening to double.
    if (from >= content.size() || !IsDigit(content[from]))
        return false;
    const std::string piece = content.substr(from, 2);
    const float number = std::strtof(piece.c_str(), nullptr);
    value = double(number / 10.0f);
    return true;
}

// Rounds to one decimal: 1.449 becomes 14.49, rounds to 14, and gives 1.4.
double RoundToTenth(double size) { return std::round(size * 10.0) / 10.0; }

API_Coord Mid(const API_Coord& a, const API_Coord& b) { return API_Coord{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}; }

}  // namespace

// Kind 0 is a straight symbol. Its anchor and second point are both the midpoint, and its size is
// the length.
WinDoorShapeInfo ShapeOfLine(const API_Coord& begin, const API_Coord& end)
{
    WinDoorShapeInfo s;
    s.kind = 0;
    s.begin = begin;
    s.end = end;
    s.anchor = s.secondPoint = Mid(begin, end);
    s.size = DistanceBetweenPoints(begin, end);
    return s;
}

// Kind 1 is a leaf. Its ends lie on the circle at the two angles, its anchor is the centre and its
// size is the radius.
WinDoorShapeInfo ShapeOfArc(const API_Coord& centre, double radius, double beginAngle, double endAngle)
{
    WinDoorShapeInfo s;
    s.kind = 1;
    s.begin = API_Coord{centre.x + radius * std::cos(beginAngle), centre.y + radius * std::sin(beginAngle)};
    s.end = API_Coord{centre.x + radius * std::cos(endAngle), centre.y + radius * std::sin(endAngle)};
    s.anchor = centre;
    s.secondPoint = Mid(s.begin, s.end);
    s.size = radius;
    s.beginAngle = beginAngle;
    s.endAngle = endAngle;
    return s;
}

// With one or two vertices, kind keeps its default value. Three or more vertices make a leaf
// flagged as two unequal leaves, whose second point is the second vertex.
WinDoorShapeInfo ShapeOfPolyline(const GS::Array<API_Coord>& vertices)
{
    WinDoorShapeInfo s;
    if (vertices.IsEmpty())
        return s;
    s.begin = vertices.GetFirst();
    s.end = vertices.GetLast();
    s.anchor = s.secondPoint = Mid(s.begin, s.end);
    s.size = DistanceBetweenPoints(s.begin, s.end);
    if (vertices.GetSize() >= 3) {
        s.kind = 1;
        s.twoLeaves = 1;
        s.unequalLeaves = 1;
        s.secondPoint = vertices[1];
    }
    return s;
}

void ParseWinDoorNames(const RebuildSettings& settings, GS::Array<WinDoorNameInfo>& texts)
{
    GS::Array<WinDoorNameInfo> kept;
    for (WinDoorNameInfo& text : texts) {
        const std::string& content = text.content;
        // The position of the first digit, or the content's length when there is none.
        const std::size_t digit = std::find_if(content.begin(), content.end(), IsDigit) - content.begin();
        const bool hasDigit = digit < content.size();
        // The code is the part before the first digit. For "C1515" that is "C". When the text has
        // no digit or starts with one, the code is the whole text.
        const std::string candidate = hasDigit && digit > 0 ? content.substr(0, digit) : content;
        if (!settings.wall.listWindoorKeyword.Contains(GS::UniString(candidate.c_str())))
            continue;
        text.code = candidate;
        double width = 0.0, height = 0.0;
        // Sizes count only when both pieces read. For "M15" the height piece is past the end, so
        // the text falls back to width 0 and height 1.5.
        if (hasDigit && digit > 0 && ReadSizePiece(content, digit, width) && ReadSizePiece(content, digit + 2, height)) {
            text.width = width;
            text.height = height;
            text.sized = true;
        } else {
            text.width = 0.0;
            text.height = 1.5;
            text.sized = false;
        }
        kept.Push(std::move(text));
    }
    // Texts without a listed code are dropped, and the others keep their order.
    texts = std::move(kept);
}

void JoinDoubleLeafArcs(GS::Array<WinDoorShapeInfo>& symbols)
{
    // `s` refers into `symbols`, which stays untouched until the joined list replaces it at the
    // end.
    const std::vector<WinDoorShapeInfo>& s = symbols.Std();
    std::vector<std::size_t> partners;
    // Leaf symbols by their ends, to find the later leaves that share one:
    // the grids offer every leaf whose end may be equal to a point, and the
    // sides are then told by ArePointsEqual.
    std::vector<std::size_t> leaves;
    std::vector<API_Coord> leafBegins, leafEnds;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].kind == 1) {
            leaves.push_back(i);
            leafBegins.push_back(s[i].begin);
            leafEnds.push_back(s[i].end);
        }
    constexpr double Reach = 4e-4;  // twice the points' tolerance
    const PointGrid begins(leafBegins, 2.0 * Reach), ends(leafEnds, 2.0 * Reach);
    const auto forNear = [&](const PointGrid& grid, const API_Coord& p, std::size_t after) {
        grid.ForEachInBox(p.x - Reach, p.y - Reach, p.x + Reach, p.y + Reach, [&](Int32 id) {
            // Only leaves later in the list are partners, so each pair is joined once, from its
            // earlier leaf.
            if (leaves[std::size_t(id)] > after)
                partners.push_back(leaves[std::size_t(id)]);
        });
    };
    std::vector<bool> used(s.size(), false);
    GS::Array<WinDoorShapeInfo> joined;
    for (std::size_t a = 0; a < s.size(); ++a) {
        WinDoorShapeInfo symbol = s[a];
        if (symbol.kind != 1) {
            symbol.unequalLeaves = 0;
            joined.Push(symbol);
            continue;
        }
        partners.clear();
        // A leaf's begin meeting a later leaf's end, or its end meeting a later leaf's begin.
        forNear(ends, symbol.begin, a);
        forNear(begins, symbol.end, a);
        // A leaf found through both grids would appear twice. Sorting also keeps partners in list
        // order.
        std::sort(partners.begin(), partners.end());
        partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
        bool joinedHere = false;
        for (std::size_t i : partners) {
            const WinDoorShapeInfo& other = s[i];
            const bool sideA = ArePointsEqual(symbol.begin, other.end);
            const bool sideB = ArePointsEqual(symbol.end, other.begin);
            // When both ends of a pair coincide, a pair record is pushed for each side.
            for (int side = 0; side < 2; ++side) {
                if (side == 0 ? !sideA : !sideB)
                    continue;
                used[a] = used[i] = true;
                joinedHere = true;
                WinDoorShapeInfo pair;
                pair.kind = 1;
                pair.twoLeaves = 1;
                // On side 0 the leaves meet at symbol.begin and other.end, so the pair spans the
                // two free ends. Its anchor is the meeting point, and its second point is the
                // middle of the free ends.
                if (side == 0) {
                    pair.begin = symbol.end;
                    pair.end = other.begin;
                    pair.anchor = Mid(symbol.begin, other.end);
                    pair.secondPoint = Mid(symbol.end, other.begin);
                    pair.beginAngle = symbol.beginAngle;
                    pair.endAngle = symbol.endAngle;
                } else {
                    pair.begin = symbol.begin;
                    pair.end = other.end;
                    pair.anchor = Mid(symbol.end, other.begin);
                    pair.secondPoint = Mid(symbol.begin, other.end);
                    pair.beginAngle = symbol.endAngle;
                    pair.endAngle = symbol.beginAngle;
                }
                // Leaves of radius 0.9 and 0.6 give a two-leaf symbol of size 1.5 marked unequal,
                // because they differ by more than 0.001.
                pair.unequalLeaves = std::fabs(symbol.size - other.size) > 0.001 ? 1 : 0;
                pair.size = RoundToTenth(symbol.size + other.size);
                joined.Push(pair);
            }
        }
        // A leaf already taken as an earlier leaf's partner is skipped. An unpaired leaf is kept
        // with its radius rounded to a tenth.
        if (joinedHere || used[a])
            continue;
        symbol.size = RoundToTenth(symbol.size);
        joined.Push(symbol);
    }
    symbols = std::move(joined);
}

namespace {

// The symbols a number text may choose, by kind and, for straight symbols, by
// size, each in a tree of their anchors. The symbol chosen is the one a scan
// of the list would keep: the first symbol to start with, replaced by each
// later fitting symbol that is strictly nearer.
class SymbolIndex {
public:
    explicit SymbolIndex(const GS::Array<WinDoorShapeInfo>& symbols) : symbols(symbols)
    {
        // Starts at 1 because Nearest begins with symbol 0 as its choice, whether it fits or not.
        for (USize i = 1; i < symbols.GetSize(); ++i) {
            const WinDoorShapeInfo& s = symbols[i];
            std::int64_t key = 0;
            if (s.kind == 1)
                leaves.Add(s.anchor, i);
            else if (s.kind == 0 && SizeKey(s.size, key))
                straight[key].Add(s.anchor, i);
            else if (s.kind == 0)
                oddStraight.push_back(i);
        }
        leaves.Build();
        for (auto& [key, tree] : straight)
            tree.Build();
    }

    USize Nearest(const API_Coord& at, bool straightCode, double width) const
    {
        std::size_t best = 0;
        // Symbol 0 stays chosen unless a fitting symbol is strictly nearer.
        double bestDistance = DistanceBetweenPoints(symbols[0].anchor, at);
        const auto fitting = [&](std::size_t i) {
            const WinDoorShapeInfo& s = symbols[USize(i)];
            const bool fits = straightCode ? s.kind == 0 && std::fabs(s.size - width) <= SizeTolerance : s.kind == 1;
            // A symbol that does not fit gets NaN, and every comparison with NaN is false, so
            // `consider` never takes it.
            return fits ? DistanceBetweenPoints(s.anchor, at) : std::nan("");
        };
        if (!straightCode) {
            leaves.Nearest(at, fitting, bestDistance, best);
            return USize(best);
        }
        const auto consider = [&](std::size_t i) {
            const double d = fitting(i);
            // An equal distance goes to the lower index, as the first-kept rule of the list scan
            // needs.
            if (d < bestDistance || (d == bestDistance && i < best)) {
                bestDistance = d;
                best = i;
            }
        };
        std::int64_t key = 0;
        // Widths that are NaN or too large to key are compared against every symbol one by one.
        if (!SizeKey(width, key) || std::fabs(width) > MaxKeyedSize / 2.0) {
            for (USize i = 1; i < symbols.GetSize(); ++i)
                consider(i);  // a width beyond any drawing: every symbol
            return USize(best);
        }
        // Keys two either side of the width's key cover every size within the tolerance, including
        // a key shifted by one through rounding in the division.
        for (std::int64_t k = key - 2; k <= key + 2; ++k) {
            const auto found = straight.find(k);
            if (found != straight.end())
                found->second.Nearest(at, fitting, bestDistance, best);
        }
        for (const USize i : oddStraight)
            consider(i);
        return USize(best);
    }

private:
    static constexpr double SizeTolerance = 1e-5;
    static constexpr double MaxKeyedSize = 1e9;

    // Sizes within the tolerance of each other have keys at most 2 apart.
    static bool SizeKey(double size, std::int64_t& key)
    {
        // The negated test also rejects NaN.
        if (!(std::fabs(size) <= MaxKeyedSize))
            return false;
        key = std::int64_t(std::floor(size / SizeTolerance));
        return true;
    }

    const GS::Array<WinDoorShapeInfo>& symbols;
    rebuild_detail::NearestPoints leaves;
    std::map<std::int64_t, rebuild_detail::NearestPoints> straight;
    std::vector<USize> oddStraight;  // straight symbols of a size too large to key
};

}  // namespace

void MatchWinDoorNames(const RebuildSettings&, GS::Array<WinDoorInfo>& openings, GS::Array<WinDoorNameInfo>& texts,
                       GS::Array<WinDoorShapeInfo>& symbols)
{
    // With no texts, each symbol becomes a "DK" opening of its own size and height 2.1. With texts
    // but no symbols, no opening is made.
    if (texts.IsEmpty()) {
        for (const WinDoorShapeInfo& s : symbols) {
            WinDoorInfo o;
            o.code = o.text = "DK";
            o.position = s.anchor;
            o.secondPoint = Mid(s.begin, s.end);
            o.width = s.size;
            o.height = 2.1;
            o.twoLeaves = s.twoLeaves != 0;
            o.unequalLeaves = s.unequalLeaves != 0;
            openings.Push(o);
        }
    } else if (!symbols.IsEmpty()) {
        const SymbolIndex index(symbols);
        for (const WinDoorNameInfo& text : texts) {
            WinDoorInfo o;
            o.code = text.code;
            o.text = text.content;
            o.height = text.height;
            const bool straight = IsStraightCode(text.code);
            // Each text chooses on its own, so two texts may take the same symbol.
            const WinDoorShapeInfo& c = symbols[index.Nearest(text.loc, straight, text.width)];
            if (straight) {
                o.position = c.anchor;
                o.secondPoint = Mid(c.begin, c.end);
                // A straight opening takes the text's width, which is 0 for an unsized text.
                o.width = text.width;
            } else {
                if (c.twoLeaves != 0) {
                    o.position = c.anchor;
                    o.twoLeaves = true;
                } else {
                    const double t = text.angle;
                    // The leaf side is chosen by the text's angle: within Pi/8 of beginAngle, or
                    // of beginAngle minus Pi, picks the begin side. The position lies half the
                    // leaf back from that end toward the centre. For centre (0,0), radius 0.9 and
                    // beginAngle 0, the begin is (0.9,0) and the position is (0.45,0).
                    if (std::fabs(c.beginAngle - t) <= Pi / 8 || std::fabs(c.beginAngle - Pi - t) <= Pi / 8) {
                        o.angle = c.beginAngle;
                        o.position = API_Coord{c.begin.x - std::cos(c.beginAngle) * c.size / 2.0,
                                               c.begin.y - std::sin(c.beginAngle) * c.size / 2.0};
                    } else {
                        o.angle = c.endAngle;
                        o.position = API_Coord{c.end.x - std::cos(c.endAngle) * c.size / 2.0,
                                               c.end.y - std::sin(c.endAngle) * c.size / 2.0};
                    }
                }
                // An unsized text takes the symbol's size. For a joined pair, that is the rounded
                // sum of both leaves.
                o.width = text.sized ? text.width : c.size;
                o.secondPoint = c.secondPoint;
                o.unequalLeaves = c.unequalLeaves != 0;
            }
            openings.Push(o);
        }
    }
    texts.Clear();
    symbols.Clear();
}
