// The walls of each story filed by where their reference lines run and where
// they end, so that the walls meeting one wall are found without listing the
// model: a wall's outline asks for the walls at its two ends and along it,
// and tools ask for the outline of every wall of a floor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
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
// is found by every question. The walls are laid out all at once, side by
// side in memory as they lie in the plan; a wall filed afterwards goes into
// cells of its own, and one taken out is marked gone, until the story has
// changed as much as it holds and is laid out again.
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
        // Row by row: cells side by side in the plan lie side by side in a layout.
        bool operator<(const Cell& other) const { return y != other.y ? y < other.y : x < other.x; }
    };
    struct CellHash {
        std::size_t operator()(const Cell& cell) const
        {
            return std::hash<std::uint64_t>()(std::uint64_t(cell.x) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(cell.y));
        }
    };
    // A wall as it was filed: its line and its place in the creation order.
    // It stays where it is until its story is laid out again, marked gone
    // once the wall is taken out.
    struct Filed {
        WallLine line;
        std::size_t position = 0;
        API_Guid guid{};
        bool gone = false;
    };
    // Cells laid out at once, each cell's walls in one run in creation order:
    // a block of cells row by row where the walls cover it well, else only
    // the cells that hold walls, in order.
    struct CellLayout {
        bool block = false;
        std::int64_t x0 = 0, y0 = 0, columns = 0, rows = 0;  // the block
        std::vector<Cell> cells;                             // without a block
        std::vector<std::uint32_t> starts;                   // a run per cell, and its end
        std::vector<const Filed*> walls;
    };
    using AddedCells = std::unordered_map<Cell, std::vector<const Filed*>, CellHash>;
    // A wall in a cell, as the layout lists it.
    struct InCell {
        Cell cell;
        const Filed* wall;
    };
    struct Grid {
        double cell = 1.0;
        std::size_t sizedFor = 0;  // how many walls the story had when it was laid out
        std::size_t changes = 0;   // walls filed or taken out since
        std::size_t live = 0;      // walls filed and not gone
        bool stale = false;        // to be laid out again at the end of the catch-up
        std::deque<Filed> filed;   // as laid out, and those filed since; gone ones too
        // The walls as laid out, and those filed since.
        CellLayout lines, ends;
        AddedCells newLines, newEnds;
        std::vector<const Filed*> wideLines, wideEnds;  // beside the grid
    };

    // What is known of a wall, or of an element that was gone when the order
    // was taken in (an undo may bring it back): its first place in the
    // creation order, and where it is filed while it is a wall.
    struct Known {
        std::size_t position = 0;
        short story = 0;
        Filed* filed = nullptr;
    };

    // Takes in the elements made and those noted since the last time.
    void CatchUp(const Model& model);
    // Takes the element out, and files it again as it now is when it is a wall.
    void Refile(const Model& model, const API_Guid& guid);
    void File(Known& wall, short story, const Filed& filed);
    void Unfile(Known& wall);
    // Lays out again the grids that grew or changed past their layout while catching up.
    void LayOutStale();
    // Puts a wall filed since the layout into the cells of its line and of its ends.
    static void Place(Grid& grid, const Filed& wall);
    // Chooses the cell size for the story's walls and lays them all out.
    void LayOut(Grid& grid);
    // Lays out the cells listed, each cell's walls in the order listed.
    static void LayOutCells(CellLayout& layout, std::vector<InCell>& listed);
    // Adds the walls of the cell, as laid out and as filed since.
    static void Collect(const CellLayout& laidOut, const AddedCells& added, const Cell& cell, std::vector<const Filed*>& found);
    // The walls named that are not gone, in creation order, each once.
    static std::vector<FiledWall> Resolve(std::vector<const Filed*>& found);

    std::unordered_map<short, Grid> grids;
    std::unordered_map<API_Guid, Known> known;
    std::size_t seen = 0;  // how much of the creation order is taken in
    std::vector<API_Guid> noted;
    bool dropped = false;  // too many notes: start anew
};

}  // namespace headless
