// Rebuild speed on synthetic floor plans of a given number of drawing
// entities: the wall rebuild's computations (reading texts and symbols,
// pairing, gaps, merging, concrete pieces) and the slab rebuild's (cutting
// the reference lines and finding the regions).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "rebuild/EdgeGraph.hpp"
#include "rebuild/SlabRegions.hpp"
#include "rebuild/WallBuilding.hpp"
#include "geometry/Pi.hpp"

namespace {

// A grid of 4 x 3 m rooms. Each room draws the wall along its bottom (two
// pieces around a 0.9 door gap: faces and end caps) and along its left side,
// a door leaf (arc and line) with its number text, and every fourth room a
// concrete column fill at its corner: about 15 entities a room.
struct FloorPlan {
    GS::Array<lines> wallLines, doorLines;
    GS::Array<WinDoorShapeInfo> symbols;
    GS::Array<WinDoorNameInfo> texts;
    GS::Array<ColumnPolyinfo> concrete;
    int entities = 0;
};

FloorPlan MakeFloorPlan(int entities)
{
    FloorPlan plan;
    const int rooms = std::max(1, entities / 15);
    const int columns = int(std::ceil(std::sqrt(double(rooms))));
    const auto wall = [&](double x0, double y0, double x1, double y1) {
        plan.wallLines.Push(MakeDrawingLine({x0, y0}, {x1, y0}));
        plan.wallLines.Push(MakeDrawingLine({x0, y1}, {x1, y1}));
        plan.wallLines.Push(MakeDrawingLine({x0, y0}, {x0, y1}));
        plan.wallLines.Push(MakeDrawingLine({x1, y0}, {x1, y1}));
        plan.entities += 4;
    };
    for (int r = 0; r < rooms; ++r) {
        const double x = 4.0 * (r % columns), y = 3.0 * (r / columns);
        wall(x + 0.2, y, x + 1.75, y + 0.2);
        wall(x + 2.65, y, x + 4.0, y + 0.2);
        // The left wall, drawn upright: faces along y.
        plan.wallLines.Push(MakeDrawingLine({x, y + 0.2}, {x, y + 3.0}));
        plan.wallLines.Push(MakeDrawingLine({x + 0.2, y + 0.2}, {x + 0.2, y + 3.0}));
        plan.entities += 2;
        const WinDoorShapeInfo leaf = ShapeOfArc({x + 1.75, y + 0.2}, 0.9, 0, Pi / 2);
        plan.symbols.Push(leaf);
        plan.symbols.Push(ShapeOfLine({x + 1.75, y + 0.2}, {x + 1.75, y + 1.1}));
        plan.doorLines.Push(MakeDrawingLine({x + 1.75, y + 0.2}, {x + 1.75, y + 1.1}));
        WinDoorNameInfo text;
        text.content = "M0921";
        text.loc = {x + 2.2, y + 0.7};
        plan.texts.Push(text);
        plan.entities += 3;
        if (r % 4 == 0) {
            ColumnPolyinfo fill;
            fill.points = {{x - 0.1, y - 0.1}, {x + 0.3, y - 0.1}, {x + 0.3, y + 0.3}, {x - 0.1, y + 0.3}};
            plan.concrete.Push(fill);
            ++plan.entities;
        }
    }
    return plan;
}

void RebuildWalls(benchmark::State& state)
{
    const FloorPlan plan = MakeFloorPlan(int(state.range(0)));
    RebuildSettings settings;
    size_t walls = 0, openings = 0;
    for (auto _ : state) {
        GS::Array<WinDoorNameInfo> texts = plan.texts;
        GS::Array<WinDoorShapeInfo> symbols = plan.symbols;
        WallDrawing drawing;
        drawing.wallLines = plan.wallLines;
        drawing.doorLines = plan.doorLines;
        drawing.concrete = plan.concrete;
        ParseWinDoorNames(settings, texts);
        JoinDoubleLeafArcs(symbols);
        MatchWinDoorNames(settings, drawing.openings, texts, symbols);
        const WallPlan result = PlanRebuildWalls(settings, drawing);
        walls = result.walls.GetSize();
        openings = result.openings.GetSize();
        benchmark::DoNotOptimize(walls);
    }
    state.counters["entities"] = plan.entities;
    state.counters["walls"] = double(walls);
    state.counters["openings"] = double(openings);
}

// A grid of wall reference lines, one along the bottom and one along the
// left of each 4 x 3 m room: two entities a room.
void RebuildSlabs(benchmark::State& state)
{
    const int rooms = std::max(1, int(state.range(0)) / 2);
    const int columns = int(std::ceil(std::sqrt(double(rooms))));
    const int rows = (rooms + columns - 1) / columns;
    size_t regions = 0;
    for (auto _ : state) {
        EdgeGraph graph(2);
        Int32 number = 0;
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= columns; ++c) {
                const double x = 4.0 * c, y = 3.0 * r;
                if (c < columns) graph.AddEdge(API_Guid{}, {x, y}, {x + 4.0, y}, number++);
                if (r < rows) graph.AddEdge(API_Guid{}, {x, y}, {x, y + 3.0}, number++);
            }
        regions = FindSlabRegions(graph, number).GetSize();
        benchmark::DoNotOptimize(regions);
    }
    state.counters["regions"] = double(regions);
}

}  // namespace

BENCHMARK(RebuildWalls)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildSlabs)->Arg(50000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
