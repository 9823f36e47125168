#include "ceiling_gypsum_edit/KeelCutting.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "ceiling_gypsum_edit/KeelSweep.hpp"
#include "ceiling_gypsum_edit/PartPlacement.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/EdgeBoxes.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "shell/HeldMemo.hpp"
#include "geometry/Pi.hpp"

namespace {

constexpr double Tolerance = 0.001;

double Reduced(double angle) { return angle > Pi + Tolerance ? angle - Pi : angle; }

// Deletes the groups' surplus pieces in one call; when the host refuses that
// (a piece it may not delete), group by group, so that the others still go.
void DeleteSurplusKeels(const GS::Array<GS::Array<API_Guid>>& surpluses)
{
    GS::Array<API_Guid> all;
    for (const GS::Array<API_Guid>& surplus : surpluses)
        for (const API_Guid& guid : surplus)
            all.Push(guid);
    if (all.IsEmpty() || ACAPI_Element_Delete(all) == NoError)
        return;
    for (const GS::Array<API_Guid>& surplus : surpluses)
        ACAPI_Element_Delete(surplus);
}

// The groups' keys (first keels), filed by their turn and by the offset of
// their axis line, so that a keel is compared only with the keys whose axis
// may pass through it: the same first key as comparing it with every key.
class KeelAxisKeys {
public:
    // The positions of every keel to be grouped, for the size of the offset cells.
    explicit KeelAxisKeys(const std::vector<API_Coord>& positions)
    {
        API_Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (const API_Coord& p : positions)
            if (std::isfinite(p.x) && std::isfinite(p.y))
                box = JoinedBoxes(box, API_Box{p.x, p.y, p.x, p.y});
        if (box.xMin > box.xMax)
            return;
        const double largest = std::max({std::fabs(box.xMin), std::fabs(box.yMin), std::fabs(box.xMax), std::fabs(box.yMax)});
        // A keel on a key's axis lies within Tolerance radians of the key's
        // axis line, whose normal is within a turn cell (2 Tolerance) of the
        // cell's first angle: their offsets differ by less than three
        // Tolerance times their distance.
        cell = 3.5 * Tolerance * std::hypot(box.xMax - box.xMin, box.yMax - box.yMin) + 1e-9 * (largest + 1.0);
        if (!std::isfinite(cell))
            cell = 0.0;
    }

    std::size_t Size() const { return keys.size(); }

    void Add(const API_Coord& position, double angle)
    {
        const std::size_t index = keys.size();
        keys.push_back(Key{position, angle});
        long turn = 0;
        if (TurnCell(angle, turn) && Filed(position))
            cells[CellOf(position, turn)].push_back(index);
        else
            unfiled.push_back(index);
    }

    // The first key whose axis line the keel lies on, Size() when none.
    std::size_t FirstOnAxis(const API_Coord& position, double angle) const
    {
        std::size_t first = keys.size();
        auto consider = [&](std::size_t g) {
            if (g < first && OnAxis(keys[g], position, angle))
                first = g;
        };
        long turn = 0;
        if (!TurnCell(angle, turn) || !Filed(position)) {
            for (std::size_t g = 0; g < keys.size(); ++g)
                consider(g);
            return first;
        }
        for (long t = turn - 1; t <= turn + 1; ++t) {
            const Cell centre = CellOf(position, t);
            for (long o = centre.offset - 1; o <= centre.offset + 1; ++o) {
                auto it = cells.find(Cell{t, o});
                if (it != cells.end())
                    for (std::size_t g : it->second)
                        consider(g);
            }
        }
        for (std::size_t g : unfiled)
            consider(g);
        return first;
    }

private:
    struct Key {
        API_Coord position;
        double angle;
    };
    struct Cell {
        long turn, offset;
        bool operator==(const Cell& other) const { return turn == other.turn && offset == other.offset; }
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const { return std::hash<long>()(c.turn) * 31u + std::hash<long>()(c.offset); }
    };

    // Whether the keel lies on the key's axis line: turned alike, and the key
    // straight along the keel's axis from it.
    static bool OnAxis(const Key& key, const API_Coord& position, double angle)
    {
        if (std::fabs(angle - key.angle) >= Tolerance)
            return false;
        const double d = Reduced(DirectionAngle2Pi(position, key.position));
        return std::fabs(std::fabs(d - key.angle) - Pi / 2.0) < Tolerance;
    }

    static bool TurnCell(double angle, long& turn)
    {
        if (!(std::fabs(angle) < 1e6))
            return false;
        turn = long(std::floor(angle / TurnCellSize));
        return true;
    }

    bool Filed(const API_Coord& p) const { return cell > 0.0 && std::isfinite(p.x) && std::isfinite(p.y); }

    // The cell of the axis offset along the normal of the turn cell's first angle.
    Cell CellOf(const API_Coord& p, long turn) const
    {
        const double normal = double(turn) * TurnCellSize;
        const double offset = p.x * std::cos(normal) + p.y * std::sin(normal);
        return Cell{turn, long(std::floor(offset / cell))};
    }

    // Keys turned alike (within Tolerance) are in the same or a neighbouring turn cell.
    static constexpr double TurnCellSize = 2.0 * Tolerance;
    double cell = 0.0;  // the offset cells' size; 0: nothing is filed
    std::vector<Key> keys;
    std::unordered_map<Cell, std::vector<std::size_t>, CellHash> cells;
    std::vector<std::size_t> unfiled;  // keys not filed: compared with every keel
};

}  // namespace

void GroupParallelKeels(Int32 libPartIndex, const GS::Array<API_Element>& keels, GS::Array<KeelGroup>& groups)
{
    std::vector<const API_Element*> ofPart;
    for (const API_Element& keel : keels)
        if (keel.object.libInd == libPartIndex)
            ofPart.push_back(&keel);
    std::vector<API_Coord> positions;
    for (const API_Element* keel : ofPart)
        positions.push_back(keel->object.pos);
    KeelAxisKeys keys(positions);
    for (const API_Element* keel : ofPart) {
        const double angle = Reduced(keel->object.angle);
        const std::size_t joined = keys.FirstOnAxis(keel->object.pos, angle);
        if (joined < keys.Size()) {
            groups[USize(joined)].members.Push(keel->header.guid);
        } else {
            keys.Add(keel->object.pos, angle);
            groups.Push(KeelGroup{keel->header.guid, {keel->header.guid}});
        }
    }
}

void CutKeelsByOutline(const GS::Array<KeelGroup>& groups, const GS::HashTable<API_Guid, API_Element>& keels,
                       const FlatContourList& outline, KEELELEMENTINDEXANDVALUES record)
{
    // The surplus pieces of every group go in one deletion at the end: the
    // host's deletion looks through the whole model once per call.
    GS::Array<GS::Array<API_Guid>> surpluses;
    for (const KeelGroup& group : groups) {
        const API_Element* key = keels.GetPtr(group.key);
        if (key == nullptr)
            continue;
        const GS::Array<API_Coord> points = LinePiecesInOutline(key->object.pos, key->object.angle - Pi / 2.0, outline);
        const USize n = points.GetSize() / 2;
        if (n == 0)
            continue;
        const USize m = group.members.GetSize();
        for (USize j = 0; j < n && j < m; ++j) {
            const API_Element* keel = keels.GetPtr(group.members[j]);
            if (keel == nullptr)
                continue;
            API_Element refit = *keel;
            refit.object.pos = points[2 * j];
            refit.object.angle = DirectionAngle2Pi(points[2 * j], points[2 * j + 1]) - Pi / 2.0;
            record.lengthValue = PointToPointDistance(points[2 * j], points[2 * j + 1]);
            SetElementLength(refit, record);
        }
        if (m > n) {
            GS::Array<API_Guid> surplus;
            for (USize j = n; j < m; ++j)
                surplus.Push(group.members[j]);
            surpluses.Push(surplus);
            continue;
        }
        if (m == n)
            continue;
        HeldMemo memo(key->header.guid, APIMemoMask_AddPars);
        if (memo.Error() == NoError) {
            const PartParams params(memo->params, record.layout);
            for (USize j = m; j < n; ++j) {
                API_Element copy = *key;
                copy.object.pos = points[2 * j];
                copy.object.angle = DirectionAngle2Pi(points[2 * j], points[2 * j + 1]) - Pi / 2.0;
                params.SetReal(KeelParamNames[KeelParam_Length], PointToPointDistance(points[2 * j], points[2 * j + 1]));
                ACAPI_Element_Create(&copy, memo.Get());
            }
        }
    }
    DeleteSurplusKeels(surpluses);
}
