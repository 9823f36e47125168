// The walls of each story filed by where their reference lines run and where
// they end, so that the walls meeting one wall are found without listing the
// model: a wall's outline asks for the walls at its two ends and along it,
// and tools ask for the outline of every wall of a floor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "ACAPinc.h"

namespace headless {

struct Model;
struct StoredElement;

// What the joins read of a wall: its reference line and its faces.
struct WallLine {
    API_Coord beg{}, end{};
    double angle = 0.0;  // of a curved wall's arc
    double offset = 0.0, thickness = 0.0;
    bool flipped = false;
};

WallLine WallLineOf(const API_WallType& wall);

// A wall found, its first place in the model's creation order, and its line
// as it was filed: the walls are filed again before each question, so the
// line is the wall's own until the model next changes.
struct FiledWall {
    API_Guid guid{};
    std::size_t position = 0;
    const WallLine* line = nullptr;
};

// It follows the model's creation order by itself: a wall put into the model
// is filed when walls are next asked for. An element changed, replaced,
// removed or put back is handed to Note and filed again, as it then is, when
// walls are next asked for, so that the answers need not read the model; a
// model emptied to be read again starts it anew with Clear. Nothing is filed
// before walls are first asked for.
//
// Each story's walls lie in a grid of square cells about as large as its
// walls are long: a reference line (begC to endC, also for a curved wall) in
// every cell it passes within Reach of, an end in the cell it lies in. A wall
// too long for the cells, or too far out for them, lies beside the grid and
// is found by every question.
class StoryWalls {
public:
    // How near a wall's reference line or end must lie to be found: the
    // questions find every such wall of the story, and perhaps others.
    static constexpr double Reach = 1e-3;

    void Note(const API_Guid& guid);
    void Clear();
    // The walls of the story whose reference line passes within Reach of the
    // point, and perhaps others, in creation order.
    std::vector<FiledWall> Through(const Model& model, short story, const API_Coord& point);
    // The walls of the story with an end within Reach of the segment, and
    // perhaps others, in creation order.
    std::vector<FiledWall> EndingAlong(const Model& model, short story, const API_Coord& from, const API_Coord& to);

private:
    struct Cell {
        std::int64_t x, y;
        bool operator==(const Cell& other) const { return x == other.x && y == other.y; }
    };
    struct CellHash {
        std::size_t operator()(const Cell& cell) const
        {
            return std::hash<std::uint64_t>()(std::uint64_t(cell.x) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(cell.y));
        }
    };
    // A wall as it was filed: its line and its place in the creation order.
    struct Filed {
        WallLine line;
        std::size_t position;
    };
    using Entry = std::pair<const API_Guid, Filed>;
    // A wall in a cell: its entry in its story's walls, which stays where it
    // is until the wall leaves the cells.
    struct Ref {
        std::size_t position;
        const Entry* wall;
    };
    struct Grid {
        double cell = 1.0;
        std::size_t sizedFor = 0;  // how many walls the story had when the cell size was chosen
        bool stale = false;        // grown past its cell size: laid out again at the end of the catch-up
        std::unordered_map<API_Guid, Filed> walls;
        std::unordered_map<Cell, std::vector<Ref>, CellHash> lines, ends;
        std::vector<Ref> wideLines, wideEnds;  // beside the grid
    };

    // Takes in the elements made and those noted since the last time.
    void CatchUp(const Model& model);
    void File(short story, const API_Guid& guid, const Filed& filed);
    // Takes the element out, and files it again as it now is when it is a wall.
    void Refile(const Model& model, const API_Guid& guid);
    // Lays out again the grids that grew past their cell size while catching up.
    void ResizeStale();
    void Unfile(const API_Guid& guid);
    // Puts the wall into the cells of its line and of its ends, or takes it out of them.
    static void Place(Grid& grid, const Entry& wall, bool add);
    // Chooses the cell size for the story's walls and places them all again.
    static void Resize(Grid& grid);
    // The walls the references name, in creation order, each once.
    static std::vector<FiledWall> Resolve(std::vector<Ref>& refs);

    std::unordered_map<short, Grid> grids;
    std::unordered_map<API_Guid, short> storyOf;  // the walls filed
    // The first place in the creation order of each wall, and of each element
    // that was gone when the order was taken in (an undo may bring it back).
    std::unordered_map<API_Guid, std::size_t> position;
    std::size_t seen = 0;  // how much of the creation order is taken in
    std::vector<API_Guid> noted;
    bool dropped = false;  // too many notes: start anew
};

}  // namespace headless
