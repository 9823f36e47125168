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
    known.clear();
    seen = 0;
    noted.clear();
    dropped = false;
}

void StoryWalls::CatchUp(const Model& model)
{
    // The creation order only grows, unless the model was emptied.
    if (dropped || model.order.size() < seen)
        Clear();
    if (seen == 0)
        known.reserve(model.order.size());
    for (; seen < model.order.size(); ++seen) {
        const API_Guid& guid = model.order[seen];
        const StoredElement* element = model.Find(guid);
        if (element != nullptr && !IsWall(*element))
            continue;
        known.try_emplace(guid, Known{seen});
        if (element != nullptr)
            Refile(model, guid);
    }
    for (const API_Guid& guid : noted)
        Refile(model, guid);
    noted.clear();
    LayOutStale();
}

void StoryWalls::LayOutStale()
{
    for (auto& entry : grids)
        if (entry.second.stale)
            LayOut(entry.second);
}

void StoryWalls::Refile(const Model& model, const API_Guid& guid)
{
    auto at = known.find(guid);
    if (at != known.end())
        Unfile(at->second);
    const StoredElement* element = model.Find(guid);
    if (element == nullptr || !IsWall(*element))
        return;
    if (at == known.end()) {
        // No wall when the order was taken in: its place is looked up; one
        // not taken in yet is filed when it is.
        const auto taken = model.order.begin() + std::ptrdiff_t(seen);
        const auto found = std::find(model.order.begin(), taken, guid);
        if (found == taken)
            return;
        at = known.emplace(guid, Known{std::size_t(found - model.order.begin())}).first;
    }
    Filed filed;
    filed.line = WallLineOf(element->element.wall);
    filed.position = at->second.position;
    filed.guid = guid;
    File(at->second, element->element.header.floorInd, filed);
}

namespace {

// A grid is laid out again once its walls are more than twice as many as it
// was laid out for, so that the cells stay about as large as the walls are
// long, or once the walls filed and taken out since are as many as it holds.
bool PastLayout(std::size_t walls, std::size_t sizedFor, std::size_t changes)
{
    return walls > 2 * sizedFor + 32 || changes > sizedFor + 32;
}

}  // namespace

void StoryWalls::File(Known& wall, short story, const Filed& filed)
{
    Grid& grid = grids[story];
    grid.filed.push_back(filed);
    wall.filed = &grid.filed.back();
    wall.story = story;
    ++grid.live;
    ++grid.changes;
    // A grid past its layout is laid out once, when all the walls are in.
    grid.stale = grid.stale || PastLayout(grid.live, grid.sizedFor, grid.changes);
    if (!grid.stale)
        Place(grid, *wall.filed);
}

void StoryWalls::Unfile(Known& wall)
{
    if (wall.filed == nullptr)
        return;
    Grid& grid = grids[wall.story];
    wall.filed->gone = true;
    wall.filed = nullptr;
    --grid.live;
    ++grid.changes;
    grid.stale = grid.stale || PastLayout(grid.live, grid.sizedFor, grid.changes);
}

namespace {

// Calls `onLine` with each cell of the wall's reference line and `onEnd` with
// the cell of each end; `beside` with true for a line beside the grid, with
// false for an end beside it.
template <typename Line, typename End, typename Beside>
void ForCellsOf(double cell, const WallLine& line, Line onLine, End onEnd, Beside beside)
{
    const bool gridded = ForCellsAlong(cell, line.beg, line.end, MarginOf(line.beg, line.end), MostCellsOfALine, onLine);
    if (!gridded)
        beside(true);
    for (const API_Coord& p : {line.beg, line.end}) {
        if (Numbered(p.x, cell) && Numbered(p.y, cell))
            onEnd(CellIndex(p.x, cell), CellIndex(p.y, cell));
        else
            beside(false);
    }
}

}  // namespace

void StoryWalls::Place(Grid& grid, const Filed& wall)
{
    ForCellsOf(
        grid.cell, wall.line,
        [&](std::int64_t x, std::int64_t y) {
            grid.newLines[Cell{x, y}].push_back(&wall);
        },
        [&](std::int64_t x, std::int64_t y) {
            grid.newEnds[Cell{x, y}].push_back(&wall);
        },
        [&](bool line) { (line ? grid.wideLines : grid.wideEnds).push_back(&wall); });
}

namespace {

// At most this many cells of a block for each wall in a cell: past it the
// walls lie too far apart for one.
constexpr double MostBlockCellsPerEntry = 4.0;

}  // namespace

void StoryWalls::LayOutCells(CellLayout& layout, std::vector<InCell>& listed)
{
    layout = CellLayout{};
    if (listed.empty()) {
        layout.starts.push_back(0);
        return;
    }
    Cell low = listed.front().cell, high = low;
    for (const InCell& entry : listed) {
        low.x = std::min(low.x, entry.cell.x), low.y = std::min(low.y, entry.cell.y);
        high.x = std::max(high.x, entry.cell.x), high.y = std::max(high.y, entry.cell.y);
    }
    const double columns = double(high.x) - double(low.x) + 1.0, rows = double(high.y) - double(low.y) + 1.0;
    layout.walls.resize(listed.size());
    if (columns * rows <= MostBlockCellsPerEntry * double(listed.size()) + 4096.0) {
        layout.block = true;
        layout.x0 = low.x, layout.y0 = low.y;
        layout.columns = std::int64_t(columns), layout.rows = std::int64_t(rows);
        const std::size_t count = std::size_t(layout.columns * layout.rows);
        const auto indexOf = [&](const Cell& cell) {
            return std::size_t((cell.y - layout.y0) * layout.columns + (cell.x - layout.x0));
        };
        // Each cell's run by counting, filled in the order listed.
        std::vector<std::uint32_t>& starts = layout.starts;
        starts.assign(count + 1, 0);
        for (const InCell& entry : listed)
            ++starts[indexOf(entry.cell) + 1];
        for (std::size_t k = 1; k <= count; ++k)
            starts[k] += starts[k - 1];
        for (const InCell& entry : listed)
            layout.walls[starts[indexOf(entry.cell)]++] = entry.wall;
        // Each start went on to its run's end, the next run's start.
        for (std::size_t k = count; k > 0; --k)
            starts[k] = starts[k - 1];
        starts[0] = 0;
        return;
    }
    std::stable_sort(listed.begin(), listed.end(), [](const InCell& a, const InCell& b) { return a.cell < b.cell; });
    for (std::size_t k = 0; k < listed.size(); ++k) {
        if (k == 0 || !(listed[k].cell == listed[k - 1].cell)) {
            layout.cells.push_back(listed[k].cell);
            layout.starts.push_back(std::uint32_t(k));
        }
        layout.walls[k] = listed[k].wall;
    }
    layout.starts.push_back(std::uint32_t(listed.size()));
}

void StoryWalls::Collect(const CellLayout& laidOut, const AddedCells& added, const Cell& cell, std::vector<const Filed*>& found)
{
    std::size_t k = 0;
    bool inLayout = false;
    if (laidOut.block) {
        inLayout = cell.x >= laidOut.x0 && cell.x - laidOut.x0 < laidOut.columns && cell.y >= laidOut.y0 &&
                   cell.y - laidOut.y0 < laidOut.rows;
        k = inLayout ? std::size_t((cell.y - laidOut.y0) * laidOut.columns + (cell.x - laidOut.x0)) : 0;
    } else {
        const auto at = std::lower_bound(laidOut.cells.begin(), laidOut.cells.end(), cell);
        inLayout = at != laidOut.cells.end() && *at == cell;
        k = std::size_t(at - laidOut.cells.begin());
    }
    if (inLayout)
        found.insert(found.end(), laidOut.walls.begin() + laidOut.starts[k], laidOut.walls.begin() + laidOut.starts[k + 1]);
    const auto since = added.find(cell);
    if (since != added.end())
        found.insert(found.end(), since->second.begin(), since->second.end());
}

void StoryWalls::LayOut(Grid& grid)
{
    // The walls still filed, side by side in creation order.
    const auto before = [](const Filed& a, const Filed& b) { return a.position < b.position; };
    if (grid.live != grid.filed.size() || !std::is_sorted(grid.filed.begin(), grid.filed.end(), before)) {
        std::vector<Filed> kept;
        kept.reserve(grid.live);
        for (const Filed& wall : grid.filed)
            if (!wall.gone)
                kept.push_back(wall);
        std::sort(kept.begin(), kept.end(), before);
        grid.filed.assign(kept.begin(), kept.end());
        for (Filed& wall : grid.filed)
            known[wall.guid].filed = &wall;
    }
    // The median length of the walls: most walls then pass through a few cells.
    std::vector<double> lengths;
    lengths.reserve(grid.filed.size());
    for (const Filed& wall : grid.filed) {
        const double length = std::hypot(wall.line.end.x - wall.line.beg.x, wall.line.end.y - wall.line.beg.y);
        if (std::isfinite(length))
            lengths.push_back(length);
    }
    double cell = 1.0;
    if (!lengths.empty()) {
        std::nth_element(lengths.begin(), lengths.begin() + std::ptrdiff_t(lengths.size() / 2), lengths.end());
        cell = std::clamp(lengths[lengths.size() / 2], 0.01, 1e4);
    }
    grid.cell = cell;
    grid.sizedFor = grid.filed.size();
    grid.changes = 0;
    grid.stale = false;
    grid.newLines.clear();
    grid.newEnds.clear();
    grid.wideLines.clear();
    grid.wideEnds.clear();
    std::vector<InCell> lines, ends;
    lines.reserve(3 * grid.filed.size());
    ends.reserve(2 * grid.filed.size());
    for (const Filed& wall : grid.filed)
        ForCellsOf(
            cell, wall.line,
            [&](std::int64_t x, std::int64_t y) {
                lines.push_back({Cell{x, y}, &wall});
            },
            [&](std::int64_t x, std::int64_t y) {
                ends.push_back({Cell{x, y}, &wall});
            },
            [&](bool line) { (line ? grid.wideLines : grid.wideEnds).push_back(&wall); });
    LayOutCells(grid.lines, lines);
    LayOutCells(grid.ends, ends);
}

std::vector<FiledWall> StoryWalls::Through(const Model& model, short story, const API_Coord& point)
{
    CatchUp(model);
    auto it = grids.find(story);
    if (it == grids.end())
        return {};
    const Grid& grid = it->second;
    std::vector<const Filed*> found = grid.wideLines;
    if (Numbered(point.x, grid.cell) && Numbered(point.y, grid.cell)) {
        const Cell cell{CellIndex(point.x, grid.cell), CellIndex(point.y, grid.cell)};
        Collect(grid.lines, grid.newLines, cell, found);
    } else {
        for (const Filed& wall : grid.filed)
            found.push_back(&wall);
    }
    return Resolve(found);
}

std::vector<FiledWall> StoryWalls::EndingAlong(const Model& model, short story, const API_Coord& from, const API_Coord& to)
{
    CatchUp(model);
    auto it = grids.find(story);
    if (it == grids.end())
        return {};
    const Grid& grid = it->second;
    std::vector<const Filed*> found = grid.wideEnds;
    const bool gridded =
        ForCellsAlong(grid.cell, from, to, MarginOf(from, to), MostCellsOfAQuestion, [&](std::int64_t x, std::int64_t y) {
            Collect(grid.ends, grid.newEnds, Cell{x, y}, found);
        });
    if (!gridded) {
        for (const Filed& wall : grid.filed)
            found.push_back(&wall);
    }
    return Resolve(found);
}

std::vector<FiledWall> StoryWalls::Resolve(std::vector<const Filed*>& found)
{
    found.erase(std::remove_if(found.begin(), found.end(), [](const Filed* wall) { return wall->gone; }), found.end());
    std::sort(found.begin(), found.end(), [](const Filed* a, const Filed* b) { return a->position < b->position; });
    found.erase(
        std::unique(found.begin(), found.end(), [](const Filed* a, const Filed* b) { return a->position == b->position; }),
        found.end());
    std::vector<FiledWall> walls;
    walls.reserve(found.size());
    for (const Filed* wall : found)
        walls.push_back(FiledWall{wall->guid, wall->position, &wall->line});
    return walls;
}

}  // namespace headless
