// Importing a drawing as `zarvo-driver --dxf` does, on an office sheet of N
// entities written as CAD programs write DXF (handles, subclass markers, a
// layer table): bands of offices on a 1.2 m grid, their walls drawn in pieces
// broken at the grid lines, windows and doors with their leaves and numbers,
// columns, furniture, dimension lines and room names (lines, arcs, texts and
// closed polylines).
//
// ConvertOfficeSheet/N is the converter as the driver runs it (a fresh
// process each time, its model read back); ImportOfficeSheet/N adds the host
// loading the model, the rest of what --dxf does. Every iteration is a fresh
// converter: the counter first_s is the first one (the first run after the
// file was written), us_per_entity the mean per entity. The converter should
// take at most 40 us an entity at 50,000 entities, and grow at most 12 times
// from 5,000 to 50,000.
//
// ConvertCadFloor/N is the converter on an office floor of about N entities
// as a CAD program saves it, written by cad_saved_floor.py beside this file
// (classes, tables with owner handles, a block library mostly unused, doors,
// chairs and room tags inserted, hatched columns, dimensions, a sort table,
// CR LF): at most 40 us an entity at 50,000. ConvertLongPolyline/N/1 is one
// light polyline of N vertices owned by the model space, as CAD programs
// write it (/0: owned by no one named, read without ezdxf): its cost grows
// with N as reading its tags does.
//
// ConvertLongText/N/0 is one TEXT of N characters (a special character,
// then letters) as CAD programs write it, read by the light reading; /N/1
// the same with application data, which the fast readings leave to the
// recovering reader. The plain-text step's cost grows with N as reading the
// text's bytes does: 1,048,576 characters take a few times what 65,536
// take (the converter's start-up is in both), not 256 times.
//
// ConvertInsertHeavy/<drawing>/N and ConvertResidentialFloor are the converter
// on the drawings of insert_heavy_drawings.py beside this file, where the
// fast path (the reader the label names) has most of the file read by the
// recovering reader all the same: N inserts of three blocks, each with its
// attributes (attributed), on a tilted plane (tilted), on the mirrored plane
// (mirrored); a residential floor of 3.4 MB, 967 entities and 1,397 block
// definitions, most of them dimension blocks that nothing names. None
// should cost the converter more than the recovering reader alone
// (--readers=recovering): compare_readers.sh beside this file weighs the two.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.hpp"
#include "DxfImport.hpp"
#include "Session.hpp"

namespace {

namespace fs = std::filesystem;

class OfficeSheet {
public:
    OfficeSheet() { out.precision(10); }

    void Line(const char* layer, double x0, double y0, double x1, double y1)
    {
        Entity("LINE", layer, "AcDbLine");
        out << " 10\n" << x0 << "\n 20\n" << y0 << "\n 30\n0.0\n 11\n" << x1 << "\n 21\n" << y1 << "\n 31\n0.0\n";
    }
    void Arc(const char* layer, double cx, double cy, double r, double fromDegrees, double toDegrees)
    {
        Entity("ARC", layer, "AcDbCircle");
        out << " 10\n"
            << cx << "\n 20\n"
            << cy << "\n 30\n0.0\n 40\n"
            << r << "\n100\nAcDbArc\n 50\n"
            << fromDegrees << "\n 51\n"
            << toDegrees << "\n";
    }
    // A text centred on its point.
    void Text(const char* layer, double x, double y, const char* content)
    {
        Entity("TEXT", layer, "AcDbText");
        out << " 10\n"
            << x << "\n 20\n"
            << y << "\n 30\n0.0\n 40\n0.3\n  1\n"
            << content << "\n 72\n     1\n 11\n"
            << x << "\n 21\n"
            << y << "\n 31\n0.0\n100\nAcDbText\n 73\n     2\n";
    }
    void Rectangle(const char* layer, double x0, double y0, double x1, double y1)
    {
        Entity("LWPOLYLINE", layer, "AcDbPolyline");
        out << " 90\n     4\n 70\n     1\n";
        for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
            out << " 10\n" << x << "\n 20\n" << y << "\n";
    }
    int Entities() const { return entities; }
    std::string Dxf() const
    {
        std::ostringstream layers;
        int layerHandle = 0x10;
        for (const char* name : Layers)
            layers << "  0\nLAYER\n  5\n"
                   << std::hex << layerHandle++ << std::dec << "\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\n"
                   << name << "\n 70\n     0\n 62\n     7\n  6\nContinuous\n";
        return "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n  9\n$INSUNITS\n 70\n     6\n  0\nENDSEC\n"
               "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n100\nAcDbSymbolTable\n 70\n     7\n" +
               layers.str() + "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" + out.str() + "  0\nENDSEC\n  0\nEOF\n";
    }

private:
    static constexpr const char* Layers[] = {"WALL", "DOOR", "TEXT", "COLU", "FURN", "DIM", "ROOM"};

    void Entity(const char* type, const char* layer, const char* subclass)
    {
        ++entities;
        out << "  0\n"
            << type << "\n  5\n"
            << std::hex << ++handle << std::dec << "\n100\nAcDbEntity\n  8\n"
            << layer << "\n100\n"
            << subclass << "\n";
    }

    std::ostringstream out;
    int entities = 0;
    unsigned handle = 0x100;
};

constexpr double Module = 1.2;
constexpr double Office = 3 * Module;

// A wall along x from x0 to x1 whose faces lie at y0 and y1 (along y when
// alongY, x and y swapped), each face in pieces broken at the grid lines.
void WallPieces(OfficeSheet& d, double x0, double x1, double y0, double y1, bool alongY = false)
{
    const auto line = [&](double a0, double b0, double a1, double b1) {
        if (alongY)
            d.Line("WALL", b0, a0, b1, a1);
        else
            d.Line("WALL", a0, b0, a1, b1);
    };
    for (double from = x0; from < x1 - 1e-9;) {
        const double to = std::min(x1, (std::floor(from / Module + 1e-9) + 1.0) * Module);
        line(from, y0, to, y0);
        line(to, y1, from, y1);
        from = to;
    }
}

// A wall along x with an opening from a to b, its jambs closing the ends.
void WallWithOpening(OfficeSheet& d, double x0, double x1, double a, double b, double y0, double y1)
{
    WallPieces(d, x0, a, y0, y1);
    WallPieces(d, b, x1, y0, y1);
    d.Line("WALL", a, y0, a, y1);
    d.Line("WALL", b, y0, b, y1);
}

// One office of a band: facade with a window, partition, corridor wall with a
// door; `north` mirrors it across the band.
void AddOffice(OfficeSheet& d, double x, double bandY, bool north, int number)
{
    const auto y = [&](double across) { return north ? bandY + 15.3 - across : bandY + across; };
    const auto low = [&](double a, double b) { return std::min(y(a), y(b)); };
    const auto high = [&](double a, double b) { return std::max(y(a), y(b)); };
    WallWithOpening(d, x, x + Office, x + 1.35, x + 2.25, low(0.0, 0.3), high(0.0, 0.3));
    d.Line("DOOR", x + 1.35, y(0.15), x + 2.25, y(0.15));
    d.Text("TEXT", x + 1.8, y(0.8), "C0915");
    WallPieces(d, low(0.3, 6.3), high(0.3, 6.3), x - 0.05, x + 0.05, true);
    WallWithOpening(d, x, x + Office, x + 2.55, x + 3.45, low(6.3, 6.5), high(6.3, 6.5));
    const double leafY = north ? low(6.3, 6.5) : high(6.3, 6.5);
    d.Arc("DOOR", x + 2.55, leafY, 0.9, north ? 270.0 : 0.0, north ? 360.0 : 90.0);
    d.Line("DOOR", x + 2.55, leafY, x + 2.55, leafY + (north ? -0.9 : 0.9));
    d.Text("TEXT", x + 3.0, y(5.7), "M0921");
    if (number % 4 == 0)
        d.Rectangle("COLU", x - 0.25, y(6.15) - 0.25, x + 0.25, y(6.15) + 0.25);
    d.Rectangle("FURN", x + 0.6, y(2.5) - 0.4, x + 2.2, y(2.5) + 0.4);
    d.Line("DIM", x, y(-1.0), x + Office, y(-1.0));
    d.Line("DIM", x, y(-1.1), x, y(-0.9));
    d.Text("ROOM", x + 1.8, y(3.5), "办公室");
}

// Bands of office pairs, about square overall, until the sheet has the entities asked for.
OfficeSheet Sheet(int entities)
{
    const int pairs = std::max(1, entities / 80);
    const int perBand = std::max(1, int(std::ceil(1.5 * std::sqrt(double(pairs)))));
    OfficeSheet d;
    for (int office = 0; d.Entities() < entities; ++office) {
        const double x = Office * (office % perBand), bandY = 18.0 * (office / perBand);
        AddOffice(d, x, bandY, false, office);
        AddOffice(d, x, bandY, true, office + 2);
    }
    return d;
}

// Imports the drawing `file` of `entities` entities in each iteration (the
// host loading its model too when `load`), then removes it.
void ImportDrawing(benchmark::State& state, const fs::path& file, double entities, bool load)
{
    double first = -1.0, total = 0.0;
    std::size_t elements = 0;
    std::string reader;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const driver::DxfImport imported = driver::ImportDxf(file.string());
        reader = imported.reader;
        if (load) {
            driver::SessionOptions options;
            options.addOnFiles = false;
            options.loadAddOn = false;
            driver::Session session(options);
            session.LoadModel(imported.model);
            elements = session.Model().elements.size();
        } else {
            elements = imported.model.size();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (first < 0)
            first = seconds;
        total += seconds;
    }
    state.counters["entities"] = entities;
    state.counters["MB"] = double(fs::file_size(file)) / 1e6;
    state.counters["first_s"] = first;
    state.counters["us_per_entity"] = total / double(state.iterations()) / entities * 1e6;
    if (load)
        state.counters["elements"] = double(elements);
    state.SetLabel(reader + " reader");
    fs::remove(file);
}

fs::path BenchFile(const std::string& name, std::int64_t size)
{
    return fs::temp_directory_path() / ("zarvo-" + name + "-" + std::to_string(size) + "-" + std::to_string(::getpid()) + ".dxf");
}

void ImportSheet(benchmark::State& state, bool load)
{
    const OfficeSheet sheet = Sheet(int(state.range(0)));
    const fs::path file = BenchFile("office-sheet", state.range(0));
    std::ofstream(file, std::ios::binary) << sheet.Dxf();
    ImportDrawing(state, file, sheet.Entities(), load);
}

void ConvertOfficeSheet(benchmark::State& state) { ImportSheet(state, false); }
void ImportOfficeSheet(benchmark::State& state) { ImportSheet(state, true); }

// Converts the drawing that the script `writer` beside this file writes when
// given `arguments` and the file's name (it prints the model space's entities).
void ConvertWrittenDrawing(benchmark::State& state, const std::string& writer, std::vector<std::string> arguments,
                           const fs::path& file)
{
    const fs::path count = file.string() + ".count";
    arguments.insert(arguments.begin(), {"/usr/bin/python3", "-I", std::string(ZARVO_DRIVER_BENCH_DIR) + "/" + writer});
    arguments.push_back(file.string());
    const driver::ChildRun run = driver::RunChild(arguments, count.string(), file.string() + ".messages", 600.0);
    std::ifstream in(count);
    double entities = 0;
    in >> entities;
    fs::remove(count);
    fs::remove(file.string() + ".messages");
    if (!run.exited || run.exitCode != 0 || entities <= 0) {
        fs::remove(file);
        state.SkipWithError((writer + " could not write the drawing (python3-ezdxf missing?)").c_str());
        return;
    }
    ImportDrawing(state, file, entities, false);
}

void ConvertCadFloor(benchmark::State& state)
{
    ConvertWrittenDrawing(state, "cad_saved_floor.py", {std::to_string(state.range(0))}, BenchFile("cad-floor", state.range(0)));
}

void ConvertInsertHeavy(benchmark::State& state, const char* drawing)
{
    ConvertWrittenDrawing(state, "insert_heavy_drawings.py", {"--inserts=" + std::to_string(state.range(0)), drawing},
                          BenchFile(drawing, state.range(0)));
}

void ConvertResidentialFloor(benchmark::State& state)
{
    ConvertWrittenDrawing(state, "insert_heavy_drawings.py", {"residential"}, BenchFile("residential", 0));
}

void ConvertLongPolyline(benchmark::State& state)
{
    std::ostringstream dxf;
    dxf.precision(10);
    const bool owned = state.range(1) != 0;
    dxf << "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n  9\n$INSUNITS\n 70\n     6\n  0\nENDSEC\n";
    if (owned)  // the model space's block record, as CAD programs write it
        dxf << "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nBLOCK_RECORD\n  5\n1\n 70\n     1\n  0\nBLOCK_RECORD\n  5\n1F\n"
               "100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n  2\n*Model_Space\n  0\nENDTAB\n  0\nENDSEC\n";
    dxf << "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n  5\n101\n"
        << (owned ? "330\n1F\n" : "") << "100\nAcDbEntity\n  8\nWALL\n100\nAcDbPolyline\n 90\n"
        << state.range(0) << "\n 70\n     0\n";
    for (std::int64_t i = 0; i < state.range(0); ++i)
        dxf << " 10\n" << 0.01 * double(i) << "\n 20\n" << std::sin(0.01 * double(i)) << "\n";
    dxf << "  0\nENDSEC\n  0\nEOF\n";
    const fs::path file = BenchFile("long-polyline", state.range(0));
    std::ofstream(file, std::ios::binary) << dxf.str();
    ImportDrawing(state, file, 1, false);
}

void ConvertLongText(benchmark::State& state)
{
    // A degree sign, then letters: the reader's own plain-text step took
    // minutes on it, copying its result at each character.
    const std::string content = "%%d" + std::string(std::size_t(state.range(0)) - 3, 'x');
    std::ostringstream dxf;
    dxf << "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n  9\n$INSUNITS\n 70\n     6\n  0\nENDSEC\n"
           "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  5\n101\n100\nAcDbEntity\n  8\nTEXT\n100\nAcDbText\n"
           " 10\n0\n 20\n0\n 30\n0\n 40\n0.3\n  1\n"
        << content << "\n100\nAcDbText\n"
        << (state.range(1) != 0 ? "1001\nZARVO\n1000\nnote\n" : "") << "  0\nENDSEC\n  0\nEOF\n";
    const fs::path file = BenchFile("long-text", state.range(0));
    std::ofstream(file, std::ios::binary) << dxf.str();
    ImportDrawing(state, file, 1, false);
}

BENCHMARK(ConvertOfficeSheet)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(ImportOfficeSheet)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(ConvertCadFloor)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(ConvertInsertHeavy, attributed, "attributed")
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(ConvertInsertHeavy, tilted, "tilted")->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(ConvertInsertHeavy, mirrored, "mirrored")
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(ConvertResidentialFloor)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(ConvertLongText)
    ->Args({65536, 0})
    ->Args({1048576, 0})
    ->Args({65536, 1})
    ->Args({1048576, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(ConvertLongPolyline)->Args({100000, 1})->Args({100000, 0})->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
