// The walls of each story by where they run, kept as the model changes.
#include "StoryWalls.hpp"

#include <algorithm>
#include <cmath>

#include "HeadlessHost.hpp"

namespace headless {
namespace {

// A wall's reference line in more cells than this lies beside the grid.
constexpr double MostCellsOfALine = 4096.0;
// A question along a segment through more cells than this asks every wall.
constexpr double MostCellsOfAQuestion = 65536.0;
// Cells are numbered within this: a coordinate farther out lies beside the grid.
constexpr double FarthestCell = 1e15;

bool IsWall(const StoredElement& element) { return element.element.header.typeID == API_WallID; }

// The margin round a segment that takes in Reach and the rounding of points as large as its ends.
double MarginOf(const API_Coord& a, const API_Coord& b)
{
    const double largest = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)});
    return StoryWalls::Reach + 1e-9 * (1.0 + largest);
}

bool Numbered(double value, double cell) { return std::isfinite(value) && std::fabs(value / cell) < FarthestCell; }

std::int64_t CellIndex(double value, double cell) { return std::int64_t(std::floor(value / cell)); }

// The cells that hold a point within `margin` of the segment from a to b, row
// by row: in each row the part of the segment whose height reaches into it.
// False, visiting none, when the segment lies too far out for the cells or
// they are more than `most`.
template <typename Visit>
bool ForCellsAlong(double cell, const API_Coord& a, const API_Coord& b, double margin, double most, Visit visit)
{
    const double xLow = std::min(a.x, b.x) - margin, xHigh = std::max(a.x, b.x) + margin;
    const double yLow = std::min(a.y, b.y) - margin, yHigh = std::max(a.y, b.y) + margin;
    if (!Numbered(xLow, cell) || !Numbered(xHigh, cell) || !Numbered(yLow, cell) || !Numbered(yHigh, cell))
        return false;
    const std::int64_t rowLow = CellIndex(yLow, cell), rowHigh = CellIndex(yHigh, cell);
    const double rows = double(rowHigh - rowLow + 1);
    const double columns = double(CellIndex(xHigh, cell) - CellIndex(xLow, cell) + 1);
    const double dx = b.x - a.x, dy = b.y - a.y;
    // A row holds the part of the segment within its height and the margin above and below it.
    const double perRow = std::fabs(dy) > 0.0 ? (cell + 2.0 * margin) * std::fabs(dx / dy) / cell + 3.0 : columns;
    if (rows * std::min(columns, perRow) > most)
        return false;
    for (std::int64_t row = rowLow; row <= rowHigh; ++row) {
        double t0 = 0.0, t1 = 1.0;
        if (dy != 0.0) {
            t0 = std::clamp((double(row) * cell - margin - a.y) / dy, 0.0, 1.0);
            t1 = std::clamp((double(row + 1) * cell + margin - a.y) / dy, 0.0, 1.0);
        }
        const double x0 = a.x + t0 * dx, x1 = a.x + t1 * dx;
        const std::int64_t first = CellIndex(std::min(x0, x1) - margin, cell);
        const std::int64_t last = CellIndex(std::max(x0, x1) + margin, cell);
        for (std::int64_t column = first; column <= last; ++column)
            visit(column, row);
    }
    return true;
}

}  // namespace

WallLine WallLineOf(const API_WallType& wall)
{
    WallLine line;
    line.beg = wall.begC;
    line.end = wall.endC;
    line.angle = wall.angle;
    line.offset = wall.offset;
    line.thickness = wall.thickness;
    line.flipped = wall.flipped;
    return line;
}

void StoryWalls::Note(const API_Guid& guid)
{
    // Before walls are first asked for nothing is filed: the first question takes the model as it then is.
    if (seen == 0 || dropped)
        return;
    noted.push_back(guid);
    // The notes stay within a few times the model's size: beyond it the walls are filed anew.
    if (noted.size() > 2 * seen + 1024) {
        dropped = true;
        noted.clear();
    }
}

void StoryWalls::Clear()
{
    grids.clear();
    storyOf.clear();
    position.clear();
    seen = 0;
    noted.clear();
    dropped = false;
}

void StoryWalls::CatchUp(const Model& model)
{
    // The creation order only grows, unless the model was emptied.
    if (dropped || model.order.size() < seen)
        Clear();
    if (seen == 0) {
        position.reserve(model.order.size());
        storyOf.reserve(model.order.size());
    }
    for (; seen < model.order.size(); ++seen) {
        const API_Guid& guid = model.order[seen];
        const StoredElement* element = model.Find(guid);
        if (element != nullptr && !IsWall(*element))
            continue;
        position.try_emplace(guid, seen);
        if (element != nullptr)
            Refile(model, guid);
    }
    for (const API_Guid& guid : noted)
        Refile(model, guid);
    noted.clear();
    ResizeStale();
}

void StoryWalls::ResizeStale()
{
    for (auto& entry : grids)
        if (entry.second.stale)
            Resize(entry.second);
}

void StoryWalls::Refile(const Model& model, const API_Guid& guid)
{
    Unfile(guid);
    const StoredElement* element = model.Find(guid);
    if (element == nullptr || !IsWall(*element))
        return;
    auto at = position.find(guid);
    if (at == position.end()) {
        // No wall when the order was taken in: its place is looked up; one
        // not taken in yet is filed when it is.
        const auto taken = model.order.begin() + std::ptrdiff_t(seen);
        const auto found = std::find(model.order.begin(), taken, guid);
        if (found == taken)
            return;
        at = position.emplace(guid, std::size_t(found - model.order.begin())).first;
    }
    File(element->element.header.floorInd, guid, Filed{WallLineOf(element->element.wall), at->second});
}

void StoryWalls::File(short story, const API_Guid& guid, const Filed& filed)
{
    Grid& grid = grids[story];
    const Entry& wall = *grid.walls.insert_or_assign(guid, filed).first;
    storyOf[guid] = story;
    // The cell size follows the story's walls as they grow in number: a grid
    // grown past it is laid out once, when all the walls are in.
    if (grid.stale)
        return;
    if (grid.walls.size() > 2 * grid.sizedFor + 32)
        grid.stale = true;
    else
        Place(grid, wall, true);
}

void StoryWalls::Unfile(const API_Guid& guid)
{
    auto story = storyOf.find(guid);
    if (story == storyOf.end())
        return;
    Grid& grid = grids[story->second];
    auto wall = grid.walls.find(guid);
    if (wall != grid.walls.end()) {
        Place(grid, *wall, false);
        grid.walls.erase(wall);
    }
    storyOf.erase(story);
}

void StoryWalls::Place(Grid& grid, const Entry& wall, bool add)
{
    const Filed& filed = wall.second;
    const API_Coord& beg = filed.line.beg;
    const API_Coord& end = filed.line.end;
    const Ref ref{filed.position, &wall};
    auto change = [&](std::vector<Ref>& list) {
        if (add) {
            list.push_back(ref);
            return;
        }
        auto it = std::find_if(list.begin(), list.end(), [&](const Ref& r) { return r.wall == &wall; });
        if (it != list.end()) {
            *it = list.back();
            list.pop_back();
        }
    };
    auto changeCell = [&](std::unordered_map<Cell, std::vector<Ref>, CellHash>& cells, const Cell& cell) {
        if (add) {
            cells[cell].push_back(ref);
            return;
        }
        auto it = cells.find(cell);
        if (it == cells.end())
            return;
        change(it->second);
        if (it->second.empty())
            cells.erase(it);
    };
    const bool gridded = ForCellsAlong(grid.cell, beg, end, MarginOf(beg, end), MostCellsOfALine,
                                       [&](std::int64_t x, std::int64_t y) {
                                           changeCell(grid.lines, Cell{x, y});
                                       });
    if (!gridded)
        change(grid.wideLines);
    for (const API_Coord& p : {beg, end}) {
        if (Numbered(p.x, grid.cell) && Numbered(p.y, grid.cell))
            changeCell(grid.ends, Cell{CellIndex(p.x, grid.cell), CellIndex(p.y, grid.cell)});
        else
            change(grid.wideEnds);
    }
}

void StoryWalls::Resize(Grid& grid)
{
    // The median length of the walls: most walls then pass through a few cells.
    std::vector<double> lengths;
    lengths.reserve(grid.walls.size());
    for (const auto& entry : grid.walls) {
        const WallLine& line = entry.second.line;
        const double length = std::hypot(line.end.x - line.beg.x, line.end.y - line.beg.y);
        if (std::isfinite(length))
            lengths.push_back(length);
    }
    double cell = 1.0;
    if (!lengths.empty()) {
        std::nth_element(lengths.begin(), lengths.begin() + std::ptrdiff_t(lengths.size() / 2), lengths.end());
        cell = std::clamp(lengths[lengths.size() / 2], 0.01, 1e4);
    }
    grid.cell = cell;
    grid.sizedFor = grid.walls.size();
    grid.stale = false;
    grid.lines.clear();
    grid.ends.clear();
    grid.wideLines.clear();
    grid.wideEnds.clear();
    grid.lines.reserve(2 * grid.walls.size());
    grid.ends.reserve(2 * grid.walls.size());
    for (const Entry& entry : grid.walls)
        Place(grid, entry, true);
}

std::vector<FiledWall> StoryWalls::Through(const Model& model, short story, const API_Coord& point)
{
    CatchUp(model);
    auto it = grids.find(story);
    if (it == grids.end())
        return {};
    const Grid& grid = it->second;
    std::vector<Ref> refs = grid.wideLines;
    if (Numbered(point.x, grid.cell) && Numbered(point.y, grid.cell)) {
        auto cell = grid.lines.find(Cell{CellIndex(point.x, grid.cell), CellIndex(point.y, grid.cell)});
        if (cell != grid.lines.end())
            refs.insert(refs.end(), cell->second.begin(), cell->second.end());
    } else {
        for (const Entry& entry : grid.walls)
            refs.push_back(Ref{entry.second.position, &entry});
    }
    return Resolve(refs);
}

std::vector<FiledWall> StoryWalls::EndingAlong(const Model& model, short story, const API_Coord& from, const API_Coord& to)
{
    CatchUp(model);
    auto it = grids.find(story);
    if (it == grids.end())
        return {};
    const Grid& grid = it->second;
    std::vector<Ref> refs = grid.wideEnds;
    const bool gridded =
        ForCellsAlong(grid.cell, from, to, MarginOf(from, to), MostCellsOfAQuestion, [&](std::int64_t x, std::int64_t y) {
            auto cell = grid.ends.find(Cell{x, y});
            if (cell != grid.ends.end())
                refs.insert(refs.end(), cell->second.begin(), cell->second.end());
        });
    if (!gridded) {
        for (const Entry& entry : grid.walls)
            refs.push_back(Ref{entry.second.position, &entry});
    }
    return Resolve(refs);
}

std::vector<FiledWall> StoryWalls::Resolve(std::vector<Ref>& refs)
{
    std::sort(refs.begin(), refs.end(), [](const Ref& a, const Ref& b) { return a.position < b.position; });
    refs.erase(std::unique(refs.begin(), refs.end(), [](const Ref& a, const Ref& b) { return a.position == b.position; }),
               refs.end());
    std::vector<FiledWall> walls;
    walls.reserve(refs.size());
    for (const Ref& ref : refs)
        walls.push_back(FiledWall{ref.wall->first, ref.position, &ref.wall->second.line});
    return walls;
}

}  // namespace headless
