// Furniture grouped into kinds by part name and size. Each piece is compared
// only with the kinds (and each kind with the pieces) of its name whose sizes
// fall in the cells of the tolerance around its own, so a floor of thousands
// of pieces and hundreds of kinds takes about as long per piece as a room.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "annotation/FurnitureList.hpp"

namespace {

constexpr double Tolerance = 1e-5;
// Sizes beyond this many metres are not placed in cells: they are compared with everything.
constexpr double PlaceableSize = 1e9;

bool SameKind(const API_Coord& size, const GS::UniString& name, const API_Coord& otherSize, const GS::UniString& otherName)
{
    return std::fabs(size.x - otherSize.x) < Tolerance && std::fabs(size.y - otherSize.y) < Tolerance && name == otherName;
}

// Items (pieces or kinds) filed by name and by cells of their sizes on
// both sizes: the items of a kind's or piece's name within the tolerance lie
// in the 3 x 3 cells around its own.
class SizeCells {
public:
    void Add(const API_Coord& size, const GS::UniString& name, USize item)
    {
        if (!std::isfinite(size.x) || !std::isfinite(size.y))
            return;  // differences with it are never below the tolerance
        if (!Placeable(size)) {
            aside.push_back(item);
            return;
        }
        cells[Key{NameId(name), Cell(size.x), Cell(size.y)}].push_back(item);
    }

    // The items that may be of the kind of that size and name, ascending and
    // each once; all of them when the size is too large to place.
    void Near(const API_Coord& size, const GS::UniString& name, USize all, std::vector<USize>& found) const
    {
        found.clear();
        if (!std::isfinite(size.x) || !std::isfinite(size.y))
            return;
        if (!Placeable(size)) {
            for (USize item = 0; item < all; ++item)
                found.push_back(item);
            return;
        }
        const auto id = names.find(name.ToUtf8());
        if (id != names.end()) {
            const std::int64_t cx = Cell(size.x), cy = Cell(size.y);
            for (std::int64_t dx = -1; dx <= 1; ++dx)
                for (std::int64_t dy = -1; dy <= 1; ++dy) {
                    const auto cell = cells.find(Key{id->second, cx + dx, cy + dy});
                    if (cell != cells.end())
                        found.insert(found.end(), cell->second.begin(), cell->second.end());
                }
        }
        found.insert(found.end(), aside.begin(), aside.end());
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }

private:
    struct Key {
        std::size_t name;
        std::int64_t x, y;
        bool operator==(const Key& other) const { return name == other.name && x == other.x && y == other.y; }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const
        {
            return std::hash<std::uint64_t>()(std::uint64_t(k.x) * 0x9E3779B97F4A7C15ull ^
                                              std::uint64_t(k.y) * 0xC2B2AE3D27D4EB4Full ^ std::uint64_t(k.name));
        }
    };

    static bool Placeable(const API_Coord& size)
    {
        return std::fabs(size.x) <= PlaceableSize && std::fabs(size.y) <= PlaceableSize;
    }
    // Cells of twice the tolerance, so that rounding in the division never
    // puts two sizes within the tolerance more than one cell apart.
    static std::int64_t Cell(double v) { return std::int64_t(std::floor(v / (2.0 * Tolerance))); }
    std::size_t NameId(const GS::UniString& name) { return names.emplace(name.ToUtf8(), names.size()).first->second; }

    std::unordered_map<std::string, std::size_t> names;
    std::unordered_map<Key, std::vector<USize>, KeyHash> cells;
    std::vector<USize> aside;
};

}  // namespace

FurnitureKinds GroupFurnitureKinds(const GS::Array<API_Coord>& sizes, const GS::Array<GS::UniString>& names,
                                   const std::vector<bool>& formsKind)
{
    FurnitureKinds kinds;
    SizeCells kindCells;
    std::vector<USize> near;
    for (USize i = 0; i < sizes.GetSize(); ++i) {
        if (i < formsKind.size() && !formsKind[i])
            continue;
        kindCells.Near(sizes[i], names[i], kinds.sizes.GetSize(), near);
        const bool known = std::any_of(near.begin(), near.end(),
                                       [&](USize k) { return SameKind(kinds.sizes[k], kinds.names[k], sizes[i], names[i]); });
        if (known)
            continue;
        kindCells.Add(sizes[i], names[i], kinds.sizes.GetSize());
        kinds.sizes.Push(sizes[i]);
        kinds.names.Push(names[i]);
    }
    SizeCells pieceCells;
    for (USize i = 0; i < sizes.GetSize(); ++i)
        pieceCells.Add(sizes[i], names[i], i);
    kinds.members.resize(kinds.sizes.GetSize());
    for (USize k = 0; k < kinds.sizes.GetSize(); ++k) {
        pieceCells.Near(kinds.sizes[k], kinds.names[k], sizes.GetSize(), near);
        for (USize i : near)
            if (SameKind(kinds.sizes[k], kinds.names[k], sizes[i], names[i]))
                kinds.members[k].push_back(i);
    }
    return kinds;
}
