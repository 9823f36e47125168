// Parallel-line pairing on synthetic whole-floor drawings.
//
// A drawing is a site of wings. Each wing is a building on its own structural
// grid (its own origin and orientation, as the wings of a large floor or
// campus are): walls on the grid lines drawn as their two faces, broken by
// door and window openings whose jambs close the wall ends, window sills drawn
// across the openings, columns at grid nodes, and furniture and annotation
// lines as noise. The rebuild's maximum wall thickness is 0.3.
#include <chrono>
#include <cmath>
#include <random>

#include <benchmark/benchmark.h>

#include "geometry/GeometryLibrary.hpp"
#include "geometry/Pi.hpp"

namespace {

constexpr double MaximumWallWidth = 0.3;

class FloorDrawing {
public:
    FloorDrawing(unsigned seed, bool distinctOrientations) : random(seed), distinctOrientations(distinctOrientations) {}

    GS::Array<lines> Make(int count)
    {
        GS::Array<lines> drawing;
        drawing.EnsureCapacity(USize(count) + 4000);
        int wing = 0;
        while (int(drawing.GetSize()) < count)
            AddWing(drawing, wing++);
        drawing.SetSize(USize(count));
        return drawing;
    }

private:
    struct Frame {
        double x0, y0, cosine, sine;
    };

    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    bool Chance(double p) { return Uniform(0, 1) < p; }

    void Push(GS::Array<lines>& drawing, const Frame& f, double u1, double v1, double u2, double v2)
    {
        lines line{};
        line.begin = API_Coord{f.x0 + f.cosine * u1 - f.sine * v1, f.y0 + f.sine * u1 + f.cosine * v1};
        line.end = API_Coord{f.x0 + f.cosine * u2 - f.sine * v2, f.y0 + f.sine * u2 + f.cosine * v2};
        line.middle = SegmentMidPoint(line);
        line.direction = UnitDirection(line.begin, line.end);
        drawing.Push(line);
    }

    // A wall along u from u1 to u2 at v, its faces half the thickness either
    // side, with at most one opening.
    void AddWall(GS::Array<lines>& drawing, const Frame& f, double u1, double u2, double v, bool alongU)
    {
        const double thicknesses[] = {0.1, 0.12, 0.2, 0.24, 0.3};
        const double t = thicknesses[Pick(0, 4)];
        auto segment = [&](double a1, double b1, double a2, double b2) {
            if (alongU)
                Push(drawing, f, a1, b1, a2, b2);
            else
                Push(drawing, f, b1, a1, b2, a2);
        };
        auto faces = [&](double from, double to) {
            segment(from, v - t / 2, to, v - t / 2);
            segment(to, v + t / 2, from, v + t / 2);  // the far face drawn the other way, as often
        };
        const double length = u2 - u1;
        const double kind = Uniform(0, 1);
        if (kind < 0.35 || length < 2.5) {
            faces(u1, u2);
            return;
        }
        const bool door = kind < 0.7;
        const double width = door ? (Chance(0.7) ? 0.9 : 1.2) : Uniform(1.2, 2.1);
        const double at = u1 + Uniform(0.3, length - width - 0.3);
        faces(u1, at);
        faces(at + width, u2);
        segment(at, v - t / 2, at, v + t / 2);  // jambs
        segment(at + width, v - t / 2, at + width, v + t / 2);
        if (!door) {
            segment(at, v - t / 6, at + width, v - t / 6);  // sill and glass lines
            segment(at, v + t / 6, at + width, v + t / 6);
        }
    }

    void AddColumn(GS::Array<lines>& drawing, const Frame& f, double u, double v)
    {
        const double h = Chance(0.5) ? 0.2 : 0.25;
        Push(drawing, f, u - h, v - h, u + h, v - h);
        Push(drawing, f, u + h, v - h, u + h, v + h);
        Push(drawing, f, u + h, v + h, u - h, v + h);
        Push(drawing, f, u - h, v + h, u - h, v - h);
    }

    // Furniture outlines, hatching and annotation strokes inside a cell.
    void AddNoise(GS::Array<lines>& drawing, const Frame& f, double u0, double v0, double du, double dv)
    {
        const int pieces = Pick(6, 14);
        for (int i = 0; i < pieces; ++i) {
            const double u = u0 + Uniform(0.4, du - 0.4), v = v0 + Uniform(0.4, dv - 0.4);
            if (Chance(0.4)) {
                const double w = Uniform(0.4, 1.8), h = Uniform(0.4, 1.0);
                Push(drawing, f, u, v, u + w, v);
                Push(drawing, f, u + w, v, u + w, v + h);
                Push(drawing, f, u + w, v + h, u, v + h);
                Push(drawing, f, u, v + h, u, v);
            } else {
                const double angle = Uniform(0, 2 * Pi), length = Uniform(0.05, 1.5);
                Push(drawing, f, u, v, u + length * std::cos(angle), v + length * std::sin(angle));
            }
        }
    }

    // The first wing is axis-aligned; the others turn by the golden angle, so
    // that no two wings share an orientation.
    double WingAngle(int index) const
    {
        if (!distinctOrientations)
            return 0.0;
        return std::fmod(index * 0.6180339887498949 * Pi / 2, Pi / 2);
    }

    void AddWing(GS::Array<lines>& drawing, int index)
    {
        // Wings on a site grid, each with its own origin and orientation.
        const int perRow = 12;
        const double angle = WingAngle(index);
        const Frame f{(index % perRow) * 80.0 + Uniform(0, 9), (index / perRow) * 80.0 + Uniform(0, 9), std::cos(angle),
                      std::sin(angle)};
        const int cells = 10;
        std::vector<double> us{0.0}, vs{0.0};
        for (int i = 0; i < cells; ++i) {
            us.push_back(us.back() + Uniform(3.3, 7.2));
            vs.push_back(vs.back() + Uniform(3.3, 7.2));
        }
        for (int j = 0; j <= cells; ++j) {
            for (int i = 0; i < cells; ++i) {
                if (Chance(0.7))
                    AddWall(drawing, f, us[i] + 0.25, us[i + 1] - 0.25, vs[j], true);
                if (Chance(0.7))
                    AddWall(drawing, f, vs[i] + 0.25, vs[i + 1] - 0.25, us[j], false);
            }
        }
        for (int j = 0; j <= cells; ++j) {
            for (int i = 0; i <= cells; ++i) {
                if (Chance(0.5))
                    AddColumn(drawing, f, us[i], vs[j]);
            }
        }
        for (int j = 0; j < cells; ++j) {
            for (int i = 0; i < cells; ++i)
                AddNoise(drawing, f, us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]);
        }
    }

    std::mt19937 random;
    bool distinctOrientations;
};

// The first run, in seconds, as the counter first_s.
double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The caller keeps its result lists from run to run, as the rebuild keeps its
// own between commands; the first run, on fresh lists (the first touch of
// tens of megabytes of records for the largest drawings), is reported as
// first_s, and the timed runs measure the pairing itself.
void RunPairing(benchmark::State& state, bool distinctOrientations)
{
    const GS::Array<lines> drawing = FloorDrawing(2024, distinctOrientations).Make(int(state.range(0)));
    GS::Array<ParallelLines> faces, openings;
    const auto start = std::chrono::steady_clock::now();
    PairParallelLines(drawing, drawing, drawing, Int32(drawing.GetSize()), faces, openings, MaximumWallWidth);
    state.counters["first_s"] = SecondsSince(start);
    for (auto _ : state) {
        openings.Clear();
        PairParallelLines(drawing, drawing, drawing, Int32(drawing.GetSize()), faces, openings, MaximumWallWidth);
        benchmark::DoNotOptimize(faces);
        benchmark::DoNotOptimize(openings);
    }
    state.counters["faces"] = double(faces.GetSize());
    state.counters["openings"] = double(openings.GetSize());
}

void PairParallelLinesOnFloor(benchmark::State& state) { RunPairing(state, true); }

// Every wing axis-aligned: the faces of all wings that share a site row or
// column pair with one another across the site (the pairing does not bound
// the distance along the lines), so the result itself grows faster than the
// drawing.
void PairParallelLinesOnAlignedWings(benchmark::State& state) { RunPairing(state, false); }

// The rebuild's search: only the faces that overlap, on axis-aligned wings.
void PairOverlappingParallelLinesOnAlignedWings(benchmark::State& state)
{
    const GS::Array<lines> drawing = FloorDrawing(2024, false).Make(int(state.range(0)));
    const auto keep = [](const ParallelLines&) { return true; };
    GS::Array<ParallelLines> faces, openings;
    const auto start = std::chrono::steady_clock::now();
    PairOverlappingParallelLines(drawing, drawing, drawing, Int32(drawing.GetSize()), faces, openings, MaximumWallWidth, keep);
    state.counters["first_s"] = SecondsSince(start);
    for (auto _ : state) {
        openings.Clear();
        PairOverlappingParallelLines(drawing, drawing, drawing, Int32(drawing.GetSize()), faces, openings, MaximumWallWidth,
                                     keep);
        benchmark::DoNotOptimize(faces);
        benchmark::DoNotOptimize(openings);
    }
    state.counters["faces"] = double(faces.GetSize());
    state.counters["openings"] = double(openings.GetSize());
}

void RefineParallelLinesOnFloor(benchmark::State& state)
{
    const GS::Array<lines> drawing = FloorDrawing(2024, true).Make(int(state.range(0)));
    GS::Array<ParallelLines> faces, openings;
    PairParallelLines(drawing, drawing, drawing, Int32(drawing.GetSize()), faces, openings, MaximumWallWidth);
    GS::Array<ParallelLines> refined = faces;
    const auto start = std::chrono::steady_clock::now();
    RefineParallelLines(refined);
    state.counters["first_s"] = SecondsSince(start);
    for (auto _ : state) {
        refined = faces;
        RefineParallelLines(refined);
        benchmark::DoNotOptimize(refined);
    }
    state.counters["pairs"] = double(faces.GetSize());
    state.counters["kept"] = double(refined.GetSize());
}

}  // namespace

#define ZARVO_FLOOR_SIZES ->Arg(5000)->Arg(20000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)
BENCHMARK(PairParallelLinesOnFloor)->Name("PairParallelLines") ZARVO_FLOOR_SIZES;
BENCHMARK(RefineParallelLinesOnFloor)->Name("RefineParallelLines") ZARVO_FLOOR_SIZES;
BENCHMARK(PairParallelLinesOnAlignedWings)->Name("PairParallelLinesAlignedWings") ZARVO_FLOOR_SIZES;
BENCHMARK(PairOverlappingParallelLinesOnAlignedWings)->Name("PairOverlappingParallelLinesAlignedWings") ZARVO_FLOOR_SIZES;

BENCHMARK_MAIN();
