// Rebuild speed through the host.
//
// RebuildWallsOnOfficeFloor/N is the wall tab as a user runs it on an imported
// drawing of N entities: the drawing, written as DXF, goes through the host's
// import; the user opens the hub and its rebuild palette, chooses the wall
// tab, picks the drawing's layers into its lists, selects the whole drawing,
// answers the wall dialog and presses the tab's button: only that press is
// timed. The floor has long collinear rows, as office floors do: bands of
// offices on a 1.2 m grid, each with two facades and a corridor between two
// corridor walls, every wall line drawn in pieces broken at the grid lines,
// partitions on the grid, windows, doors, concrete columns, furniture,
// dimensions and room names. Every iteration builds its own session; the
// counter first_s is the first press (no warm-up run).
//
// RebuildBeamsOnStructuralPlan/N is the beam tab as a user runs it on an
// imported structural plan of N entities: beams on a column grid, each grid
// line labelled once with its number and size through a leader, its other
// spans sized by the labelled one in line with them.
// RebuildBeamsInPlaceOnStructuralPlan/N is the same with the tab's labels in
// place.
//
// RebuildColumnsOnStructuralPlan/N is the column tab on an imported plan of
// N entities whose columns are drawn as lines, polylines, fills and circles,
// one in ten L-shaped. RebuildSlabsOnOfficeFloor/N is the slab tab on the
// walls that the wall tab built from the office floor of N entities.
//
// RebuildWalls/N is the wall command on a floor of small rooms in a square
// grid; RebuildSlabs/N is the slab command on the walls built from that
// drawing (cutting the reference lines, finding the regions, creating the
// slabs).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchFirstRun.hpp"
#include "DxfImport.hpp"
#include "Session.hpp"
#include "geometry/Pi.hpp"
#include "rebuild/RebuildSlabs.hpp"
#include "rebuild/RebuildWalls.hpp"

namespace {

constexpr short LibraryMenu = 32511;
constexpr short WallLayer = 2, ConcreteLayer = 3, DoorLayer = 4, TextLayer = 5, BrickTarget = 6, ConcreteTarget = 7,
                FurnitureLayer = 8, DimensionLayer = 9, NameLayer = 10, HatchLayer = 11;

class Drawing {
public:
    void Line(short layer, double x0, double y0, double x1, double y1)
    {
        Begin("line", layer) << R"(, "begC": [)" << x0 << "," << y0 << R"(], "endC": [)" << x1 << "," << y1 << "]}";
    }
    void Arc(short layer, double cx, double cy, double r, double a0, double a1)
    {
        Begin("arc", layer) << R"(, "origC": [)" << cx << "," << cy << R"(], "r": )" << r << R"(, "begAng": )" << a0
                            << R"(, "endAng": )" << a1 << "}";
    }
    void Text(short layer, double x, double y, const char* content)
    {
        Begin("text", layer) << R"(, "loc": [)" << x << "," << y << R"(], "anchor": 4, "content": ")" << content << "\"}";
    }
    void Box(const char* type, short layer, double x0, double y0, double x1, double y1)
    {
        Begin(type, layer) << R"(, "contours": [[[)" << x0 << "," << y0 << "],[" << x1 << "," << y0 << "],[" << x1 << "," << y1
                           << "],[" << x0 << "," << y1 << "]]]}";
    }
    int Entities() const { return entities; }
    std::string Model() const
    {
        return R"({"layers": [{"index": 1, "name": "默认"}, {"index": 2, "name": "WALL"}, {"index": 3, "name": "COLU"},
                              {"index": 4, "name": "DOOR"}, {"index": 5, "name": "TEXT"}, {"index": 6, "name": "砖墙"},
                              {"index": 7, "name": "剪力墙"}, {"index": 8, "name": "FURN"}, {"index": 9, "name": "DIM"},
                              {"index": 10, "name": "ROOM"}, {"index": 11, "name": "HATCH"}],
                   "building_materials": [{"index": 2, "name": "砖"}, {"index": 5, "name": "混凝土"}],
                   "elements": [)" +
               out.str() + "]}";
    }

private:
    std::ostringstream& Begin(const char* type, short layer)
    {
        if (entities++ > 0)
            out << ",\n";
        out << R"({"type": ")" << type << R"(", "layer": )" << layer;
        return out;
    }
    std::ostringstream out;
    int entities = 0;
};

// A floor of 4 x 3 m rooms in a square grid, drawn as a drawing office draws
// one: per room the wall along its bottom in two pieces around a 0.9 door
// gap (faces and end caps) and along its left side, the door's leaf (arc and
// line) and number text, every fourth room a concrete column fill at its
// corner; and on other layers furniture, dimension lines, the room's name
// and a floor hatch. About 30 entities a room, 13 of them on the layers the
// wall rebuild reads; rooms are added until the drawing has the entities
// asked for.
std::string FloorDrawing(int entities, int& drawn)
{
    Drawing d;
    const int columns = int(std::ceil(std::sqrt(std::max(1.0, entities / 30.25))));
    for (int r = 0; r == 0 || d.Entities() < entities; ++r) {
        const double x = 4.0 * (r % columns), y = 3.0 * (r / columns);
        for (const auto& piece : {std::pair<double, double>{x + 0.2, x + 1.75}, {x + 2.65, x + 4.0}}) {
            d.Line(WallLayer, piece.first, y, piece.second, y);
            d.Line(WallLayer, piece.first, y + 0.2, piece.second, y + 0.2);
            d.Line(WallLayer, piece.first, y, piece.first, y + 0.2);
            d.Line(WallLayer, piece.second, y, piece.second, y + 0.2);
        }
        d.Line(WallLayer, x, y + 0.2, x, y + 3.0);
        d.Line(WallLayer, x + 0.2, y + 0.2, x + 0.2, y + 3.0);
        d.Arc(DoorLayer, x + 1.75, y + 0.2, 0.9, 0, Pi / 2);
        d.Line(DoorLayer, x + 1.75, y + 0.2, x + 1.75, y + 1.1);
        d.Text(TextLayer, x + 2.2, y + 0.7, "M0921");
        if (r % 4 == 0)
            d.Box("fill", ConcreteLayer, x - 0.1, y - 0.1, x + 0.3, y + 0.3);
        // A table with four chairs.
        d.Box("polyline", FurnitureLayer, x + 1.5, y + 1.4, x + 3.0, y + 2.2);
        for (int c = 0; c < 4; ++c)
            d.Box("polyline", FurnitureLayer, x + 1.6 + 0.8 * (c % 2), y + 1.0 + 1.3 * (c / 2), x + 2.0 + 0.8 * (c % 2),
                  y + 1.3 + 1.3 * (c / 2));
        // Dimension lines with their ticks along the top.
        d.Line(DimensionLayer, x, y + 2.7, x + 4.0, y + 2.7);
        for (double t : {0.0, 0.2, 1.75, 2.65, 4.0})
            d.Line(DimensionLayer, t + x, y + 2.6, t + x, y + 2.8);
        d.Text(DimensionLayer, x + 1.0, y + 2.75, "1550");
        d.Text(DimensionLayer, x + 3.3, y + 2.75, "1350");
        d.Text(NameLayer, x + 2.0, y + 1.8, "办公室");
        d.Text(NameLayer, x + 2.0, y + 1.6, "12.00m2");
        d.Box("fill", HatchLayer, x + 0.3, y + 0.3, x + 1.2, y + 1.2);
        d.Box("fill", HatchLayer, x + 3.0, y + 0.3, x + 3.9, y + 1.2);
    }
    drawn = d.Entities();
    return d.Model();
}

RebuildSettings FloorSettings()
{
    RebuildSettings s;
    s.wall.listWallValue.Push(Lineinfo_geted{WallLayer, GS::UniString("WALL")});
    s.wall.listTongValue.Push(Lineinfo_geted{ConcreteLayer, GS::UniString("COLU")});
    s.wall.listDoorValue.Push(Lineinfo_geted{DoorLayer, GS::UniString("DOOR")});
    s.wall.listWindowTextValue.Push(Lineinfo_geted{TextLayer, GS::UniString("TEXT")});
    s.wallParams = RebuildWallParams{1, ConcreteTarget, 5, BrickTarget, 2};
    s.wallBrick_Line.Push(Lineinfo_geted{BrickTarget, GS::UniString("砖墙")});
    s.wallRC_Line.Push(Lineinfo_geted{ConcreteTarget, GS::UniString("剪力墙")});
    return s;
}

void SelectAll(driver::Session& session)
{
    std::vector<API_Guid> all;
    for (const API_Guid& g : session.Model().ElementsInOrder())
        all.push_back(g);
    session.Select(all);
}

void Command(const char* name, const std::function<void()>& body)
{
    ACAPI_CallUndoableCommand(name, [&]() -> GSErrCode {
        body();
        return NoError;
    });
}

std::unique_ptr<driver::Session> OpenFloor(const std::string& model)
{
    auto session = std::make_unique<driver::Session>(model);
    session->Menu(LibraryMenu, 1);
    return session;
}

void RebuildWalls(benchmark::State& state)
{
    int entities = 0;
    const std::string model = FloorDrawing(int(state.range(0)), entities);
    const RebuildSettings settings = FloorSettings();
    std::size_t walls = 0, openings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<driver::Session> session = OpenFloor(model);
        SelectAll(*session);
        state.ResumeTiming();

        Command("speedcreate wall", [&] { ::RebuildWalls(settings); });

        state.PauseTiming();
        walls = session->ElementsOfType(API_WallID).size();
        openings = session->ElementsOfType(API_DoorID).size() + session->ElementsOfType(API_WindowID).size();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["entities"] = entities;
    state.counters["walls"] = double(walls);
    state.counters["openings"] = double(openings);
}

void RebuildSlabs(benchmark::State& state)
{
    int entities = 0;
    const std::string model = FloorDrawing(int(state.range(0)), entities);
    const RebuildSettings settings = FloorSettings();
    std::size_t walls = 0, slabs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<driver::Session> session = OpenFloor(model);
        SelectAll(*session);
        Command("speedcreate wall", [&] { ::RebuildWalls(settings); });
        walls = session->ElementsOfType(API_WallID).size();
        session->Select(session->ElementsOfType(API_WallID));
        state.ResumeTiming();

        Command("speedcreate column", [&] { ::RebuildSlabs(settings); });

        state.PauseTiming();
        slabs = session->ElementsOfType(API_SlabID).size();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["entities"] = entities;
    state.counters["walls"] = double(walls);
    state.counters["slabs"] = double(slabs);
}

// ---- the office floor as an imported drawing ----

// A DXF drawing in metres, written entity by entity.
class DxfDrawing {
public:
    DxfDrawing() { out.precision(10); }
    void Line(const char* layer, double x0, double y0, double x1, double y1)
    {
        Entity("LINE", layer);
        out << "10\n" << x0 << "\n20\n" << y0 << "\n30\n0\n11\n" << x1 << "\n21\n" << y1 << "\n31\n0\n";
    }
    void Arc(const char* layer, double cx, double cy, double r, double fromDegrees, double toDegrees)
    {
        Entity("ARC", layer);
        out << "10\n" << cx << "\n20\n" << cy << "\n30\n0\n40\n" << r << "\n50\n" << fromDegrees << "\n51\n" << toDegrees << "\n";
    }
    // A text centred on its point.
    void Text(const char* layer, double x, double y, const char* content)
    {
        Entity("TEXT", layer);
        out << "10\n"
            << x << "\n20\n"
            << y << "\n30\n0\n40\n0.3\n1\n"
            << content << "\n72\n1\n11\n"
            << x << "\n21\n"
            << y << "\n31\n0\n73\n2\n";
    }
    void Rectangle(const char* layer, double x0, double y0, double x1, double y1)
    {
        ClosedPolyline(layer, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    }
    void ClosedPolyline(const char* layer, const std::vector<std::pair<double, double>>& corners)
    {
        Entity("LWPOLYLINE", layer);
        out << "100\nAcDbEntity\n100\nAcDbPolyline\n90\n" << corners.size() << "\n70\n1\n";
        for (const auto& [x, y] : corners)
            out << "10\n" << x << "\n20\n" << y << "\n";
    }
    void Circle(const char* layer, double cx, double cy, double r)
    {
        Entity("CIRCLE", layer);
        out << "10\n" << cx << "\n20\n" << cy << "\n30\n0\n40\n" << r << "\n";
    }
    // A solid fill of an axis-aligned rectangle.
    void Solid(const char* layer, double x0, double y0, double x1, double y1)
    {
        Entity("SOLID", layer);
        out << "10\n"
            << x0 << "\n20\n"
            << y0 << "\n30\n0\n11\n"
            << x1 << "\n21\n"
            << y0 << "\n31\n0\n12\n"
            << x0 << "\n22\n"
            << y1 << "\n32\n0\n13\n"
            << x1 << "\n23\n"
            << y1 << "\n33\n0\n";
    }
    int Entities() const { return entities; }
    std::string Text() const
    {
        return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1024\n9\n$INSUNITS\n70\n6\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" +
               out.str() + "0\nENDSEC\n0\nEOF\n";
    }

private:
    void Entity(const char* type, const char* layer)
    {
        ++entities;
        out << "0\n" << type << "\n8\n" << layer << "\n";
    }
    std::ostringstream out;
    int entities = 0;
};

constexpr double Module = 1.2;
constexpr int ModulesPerOffice = 3;
constexpr double Office = Module * ModulesPerOffice;

// A wall along x from x0 to x1 whose faces lie at y0 and y1 (along y when
// alongY, x and y swapped), each face drawn in pieces broken at the grid
// lines; the far face is drawn the other way.
void WallPieces(DxfDrawing& d, double x0, double x1, double y0, double y1, bool alongY = false)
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
void WallWithOpening(DxfDrawing& d, double x0, double x1, double a, double b, double y0, double y1)
{
    WallPieces(d, x0, a, y0, y1);
    WallPieces(d, b, x1, y0, y1);
    d.Line("WALL", a, y0, a, y1);
    d.Line("WALL", b, y0, b, y1);
}

// One office of a band: its facade piece with a window, its partition on the
// grid line at x, its corridor wall piece with a door; `north` mirrors it.
void AddOffice(DxfDrawing& d, double x, double bandY, bool north, int number)
{
    // Across the band: facade 0.3, office 6, corridor wall 0.2, corridor 2.4.
    const auto y = [&](double across) { return north ? bandY + 15.3 - across : bandY + across; };
    const auto span = [&](double a, double b) { return std::pair{std::min(y(a), y(b)), std::max(y(a), y(b))}; };
    const auto [facadeLow, facadeHigh] = span(0.0, 0.3);
    WallWithOpening(d, x, x + Office, x + 1.35, x + 2.25, facadeLow, facadeHigh);
    d.Line("DOOR", x + 1.35, y(0.15), x + 2.25, y(0.15));
    d.Text("TEXT", x + 1.8, y(0.8), "C0915");

    const auto [partitionLow, partitionHigh] = span(0.3, 6.3);
    WallPieces(d, partitionLow, partitionHigh, x - 0.05, x + 0.05, true);

    const auto [corridorLow, corridorHigh] = span(6.3, 6.5);
    WallWithOpening(d, x, x + Office, x + 2.55, x + 3.45, corridorLow, corridorHigh);
    const double leafY = north ? corridorLow : corridorHigh;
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

// Bands of offices, about square overall, until the drawing has the entities
// asked for: about 80 entities an office pair, so the rows grow with the
// square root of the size.
std::string OfficeFloorDxf(int entities, int& drawn)
{
    const int pairs = std::max(1, entities / 80);
    const int perBand = std::max(1, int(std::ceil(1.5 * std::sqrt(double(pairs)))));
    DxfDrawing d;
    for (int office = 0; d.Entities() < entities; ++office) {
        const double x = Office * (office % perBand), bandY = 18.0 * (office / perBand);
        AddOffice(d, x, bandY, false, office);
        AddOffice(d, x, bandY, true, office + 2);
    }
    drawn = d.Entities();
    return d.Text();
}

// The model the host imports from a drawing's DXF, made once per drawing and size.
const driver::DxfImport& ImportedDrawing(const std::string& name, std::string (*make)(int, int&), int entities, int& drawn)
{
    static std::map<std::pair<std::string, int>, std::pair<int, driver::DxfImport>> imported;
    auto found = imported.find({name, entities});
    if (found == imported.end()) {
        int count = 0;
        // Named after the process too: two benchmarks running at once must not read each other's half-written file.
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() /
            ("zarvo-" + name + "-" + std::to_string(entities) + "-" + std::to_string(::getpid()) + ".dxf");
        std::ofstream(file) << make(entities, count);
        found = imported.emplace(std::pair{name, entities}, std::pair{count, driver::ImportDxf(file.string())}).first;
        std::filesystem::remove(file);
    }
    drawn = found->second.first;
    return found->second.second;
}

constexpr short HubMenu = 32505, Hub = 32400, Palette = 32401, WallPage = 32402, WallDialog = 32424;
constexpr short HubRebuildItem = 1, HideNewLayersBox = 4, BuildButton = 3;
constexpr short ConcretePick = 13, WallPick = 16, DoorPick = 19, TextPick = 25;

void Run(driver::Session& session, const std::string& action) { session.Run("[" + action + "]"); }

void Click(driver::Session& session, short dialog, short item)
{
    Run(session, R"({"action": "click", "dialog": )" + std::to_string(dialog) + R"(, "item": )" + std::to_string(item) + "}");
}

short LayerNamed(driver::Session& session, const char* name)
{
    for (const headless::AttributeRecord& a : session.Model().attributes)
        if (a.attr.header.typeID == API_LayerID && a.name.ToUtf8() == name)
            return a.attr.header.index;
    return 0;
}

// Selects the elements on the named layer and presses the tab page's pick button.
void PickLayer(driver::Session& session, short page, const char* layer, short pickButton)
{
    const short index = LayerNamed(session, layer);
    std::vector<API_Guid> on;
    for (const API_Guid& g : session.Model().ElementsInOrder())
        if (session.Element(g).element.header.layer == index)
            on.push_back(g);
    session.Select(on);
    Click(session, page, pickButton);
}

// The palette's wall tab with the drawing's layers picked, the whole drawing
// selected and the wall dialog's answer ready: one press of the button away.
// The rebuild palette opened on a tab, whose page hides no picked layer.
// The open rebuild palette switched to a tab, whose page hides no picked layer.
void SwitchRebuildTab(driver::Session& session, int tab, short page, short hideNewLayersBox)
{
    Run(session,
        R"({"action": "tab", "dialog": )" + std::to_string(Palette) + R"(, "item": 1, "tab": )" + std::to_string(tab) + "}");
    Run(session, R"({"action": "check", "dialog": )" + std::to_string(page) + R"(, "item": )" + std::to_string(hideNewLayersBox) +
                     R"(, "checked": false})");
}

void OpenRebuildTab(driver::Session& session, int tab, short page, short hideNewLayersBox)
{
    session.Menu(LibraryMenu, 1);
    session.Menu(HubMenu, 1);
    Run(session,
        R"({"action": "check", "dialog": )" + std::to_string(Hub) + R"(, "item": )" + std::to_string(HubRebuildItem) + "}");
    SwitchRebuildTab(session, tab, page, hideNewLayersBox);
}

// The whole drawing selected and the tab's dialog answered.
void SelectAllAndAnswer(driver::Session& session, short dialog)
{
    SelectAll(session);
    Run(session, R"({"action": "dialog", "dialog": )" + std::to_string(dialog) + R"(, "button": 1})");
}

// Times a press of the tab's button on the imported drawing: every iteration
// builds its own session, made ready by `prepare` outside the timing; `count`
// reads what the press made, and the press must leave the undo steps `steps`.
// first_s is the first press.
void TimeTabPress(benchmark::State& state, const driver::DxfImport& drawing, const std::function<void(driver::Session&)>& prepare,
                  short page, short button, const std::vector<std::string>& steps,
                  const std::function<void(driver::Session&)>& count)
{
    benchsupport::FirstRun first(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<driver::Session>(drawing.model);
        prepare(*session);
        state.ResumeTiming();

        first.Time([&] { Click(*session, page, button); });

        state.PauseTiming();
        count(*session);
        if (session->UndoSteps() != steps) {
            std::string found;
            for (const std::string& step : session->UndoSteps())
                found += "[" + step + "]";
            state.SkipWithError(("undo steps " + found).c_str());
            break;
        }
        session.reset();
        state.ResumeTiming();
    }
}

void PrepareWallTab(driver::Session& session)
{
    OpenRebuildTab(session, 1, WallPage, HideNewLayersBox);
    PickLayer(session, WallPage, "COLU", ConcretePick);
    PickLayer(session, WallPage, "WALL", WallPick);
    PickLayer(session, WallPage, "DOOR", DoorPick);
    PickLayer(session, WallPage, "TEXT", TextPick);
    SelectAllAndAnswer(session, WallDialog);
}

void RebuildWallsOnOfficeFloor(benchmark::State& state)
{
    int entities = 0;
    const driver::DxfImport& drawing = ImportedDrawing("office-floor", OfficeFloorDxf, int(state.range(0)), entities);
    std::size_t walls = 0, openings = 0;
    TimeTabPress(state, drawing, PrepareWallTab, WallPage, BuildButton, {"speedcreate wall"}, [&](driver::Session& session) {
        walls = session.ElementsOfType(API_WallID).size();
        openings = session.ElementsOfType(API_DoorID).size() + session.ElementsOfType(API_WindowID).size();
    });
    state.counters["entities"] = entities;
    state.counters["walls"] = double(walls);
    state.counters["openings"] = double(openings);
}

// ---- the beam tab on an imported structural drawing ----

// A structural plan: columns on an 8 x 6 m grid, a beam on every grid line
// between two columns, drawn as its two side lines. Each grid line is one
// continuous beam labelled once, on its first span, with its number and size
// through a leader (a third of them labelled with the number only, their size
// given on a later line of the same number); its other spans carry no text and
// take the size of the labelled span in line with them. Grid lines are added,
// about square overall, until the drawing has the entities asked for.
std::string StructuralPlanDxf(int entities, int& drawn)
{
    constexpr double SpanX = 8.0, SpanY = 6.0;
    const int bays = std::max(2, int(std::ceil(std::sqrt(entities / 2.6 / 2.0))));
    DxfDrawing d;
    int number = 0;
    const auto label = [&](double x, double y, double towardsX, double towardsY, const std::string& text) {
        d.Line("LEADER", x, y, x + towardsX, y + towardsY);
        d.Text("BEAMTEXT", x + 1.4 * towardsX + 0.8, y + 1.4 * towardsY, text.c_str());
    };
    for (int line = 0; d.Entities() < entities; ++line) {
        const bool alongX = line % 2 == 0;
        const int at = line / 2;
        const int beam = ++number;
        // Sized on the first span, or named only with its size on a later line.
        const std::string sized =
            "KL" + std::to_string(beam) + "(" + std::to_string(bays) + ") 300x" + std::to_string(500 + 100 * (beam % 3));
        const std::string named = "KL" + std::to_string(beam);
        for (int span = 0; span < bays && d.Entities() < entities; ++span) {
            if (alongX) {
                const double x0 = SpanX * span + 0.25, x1 = SpanX * (span + 1) - 0.25, y = SpanY * at;
                d.Line("BEAM", x0, y - 0.15, x1, y - 0.15);
                d.Line("BEAM", x1, y + 0.15, x0, y + 0.15);
                if (span == 0)
                    label((x0 + x1) / 2, y + 0.1, 0.0, 1.0, beam % 3 == 0 ? named : sized);
                else if (span == 1 && beam % 3 == 0)
                    label((x0 + x1) / 2, y + 0.1, 0.0, 1.0, sized);
            } else {
                const double y0 = SpanY * span + 0.25, y1 = SpanY * (span + 1) - 0.25, x = SpanX * at;
                d.Line("BEAM", x - 0.125, y0, x - 0.125, y1);
                d.Line("BEAM", x + 0.125, y1, x + 0.125, y0);
                if (span == 0)
                    label(x + 0.1, (y0 + y1) / 2, 1.0, 0.0, beam % 3 == 0 ? named : sized);
                else if (span == 1 && beam % 3 == 0)
                    label(x + 0.1, (y0 + y1) / 2, 1.0, 0.0, sized);
            }
        }
    }
    drawn = d.Entities();
    return d.Text();
}

constexpr short BeamPage = 32403, BeamDialog = 32425;
constexpr short BeamHideNewLayersBox = 5, BeamGenerateButton = 4, BeamModePopUp = 3;
constexpr short SideLinePick = 14, LeaderPick = 17, LabelPick = 20;
constexpr int ConcentratedLabels = 1, InPlaceLabels = 2;

// The palette's beam tab in a label mode (an entry of its mode pop-up) with
// the drawing's layers picked, the whole drawing selected and the beam
// dialog's answer ready: one press of the button away.
void PrepareBeamTab(driver::Session& session, int mode)
{
    OpenRebuildTab(session, 2, BeamPage, BeamHideNewLayersBox);
    Run(session, R"({"action": "popup", "dialog": )" + std::to_string(BeamPage) + R"(, "item": )" +
                     std::to_string(BeamModePopUp) + R"(, "entry": )" + std::to_string(mode) + "}");
    PickLayer(session, BeamPage, "BEAM", SideLinePick);
    PickLayer(session, BeamPage, "LEADER", LeaderPick);
    PickLayer(session, BeamPage, "BEAMTEXT", LabelPick);
    SelectAllAndAnswer(session, BeamDialog);
}

// The beam tab's button in a label mode on the imported plan of N entities;
// every iteration builds its own session; first_s is the first press.
void TimeBeamTab(benchmark::State& state, int mode)
{
    int entities = 0;
    const driver::DxfImport& drawing = ImportedDrawing("structural-plan", StructuralPlanDxf, int(state.range(0)), entities);
    std::size_t beams = 0, unsized = 0;
    TimeTabPress(
        state, drawing, [mode](driver::Session& session) { PrepareBeamTab(session, mode); }, BeamPage, BeamGenerateButton,
        {"speedcreate beam"},
        [&](driver::Session& session) {
            const std::vector<API_Guid> made = session.ElementsOfType(API_BeamID);
            beams = made.size();
            unsized = 0;
            for (const API_Guid& g : made)
                unsized += session.Element(g).Extras().elementID.ToUtf8() == "尺寸未识别" ? 1 : 0;
        });
    state.counters["entities"] = entities;
    state.counters["beams"] = double(beams);
    state.counters["unsized"] = double(unsized);
}

// RebuildBeamsOnStructuralPlan/N: the beam tab with concentrated labels (the
// names found by keyword); RebuildBeamsInPlaceOnStructuralPlan/N: with labels
// in place (the names up to their first digit, the labels' layers also
// checked by name).
void RebuildBeamsOnStructuralPlan(benchmark::State& state) { TimeBeamTab(state, ConcentratedLabels); }
void RebuildBeamsInPlaceOnStructuralPlan(benchmark::State& state) { TimeBeamTab(state, InPlaceLabels); }

// ---- the column tab on an imported structural drawing ----

// A structural plan of columns on an 8 x 6 m grid, about square overall, drawn
// as drawing offices draw them: most as four separate lines (some of these
// with a solid fill on a hatch layer), others as closed polylines of 0.4 x 0.6,
// solid fills or circles (round columns), and one in ten L-shaped, as a closed
// polyline or as six lines, that become profiled columns. Between the columns
// run the beams as their two side lines, and the grid's axis lines cross the
// whole plan: both on layers the column tab does not read. Columns are added
// until the drawing has the entities asked for (about 7 a column).
std::string ColumnPlanDxf(int entities, int& drawn)
{
    constexpr double SpanX = 8.0, SpanY = 6.0;
    const int perRow = std::max(2, int(std::ceil(std::sqrt(entities / 7.0))));
    DxfDrawing d;
    const auto outline = [&](const std::vector<std::pair<double, double>>& corners) {
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const auto& [x0, y0] = corners[k];
            const auto& [x1, y1] = corners[(k + 1) % corners.size()];
            d.Line("COLU", x0, y0, x1, y1);
        }
    };
    for (int node = 0; d.Entities() < entities; ++node) {
        const int i = node % perRow, j = node / perRow;
        const double x = SpanX * i, y = SpanY * j;
        const std::vector<std::pair<double, double>> ell{{x - 0.25, y - 0.25}, {x + 0.45, y - 0.25}, {x + 0.45, y + 0.05},
                                                         {x + 0.05, y + 0.05}, {x + 0.05, y + 0.45}, {x - 0.25, y + 0.45}};
        switch (node % 10) {
            case 4:
            case 5: d.Rectangle("COLU", x - 0.2, y - 0.3, x + 0.2, y + 0.3); break;
            case 6: d.Solid("COLU", x - 0.25, y - 0.25, x + 0.25, y + 0.25); break;
            case 7:
                if (node % 20 == 7)
                    d.ClosedPolyline("COLU", ell);
                else
                    outline(ell);
                break;
            case 9: d.Circle("COLU", x, y, 0.3); break;
            default:
                outline({{x - 0.25, y - 0.25}, {x + 0.25, y - 0.25}, {x + 0.25, y + 0.25}, {x - 0.25, y + 0.25}});
                if (node % 10 == 0)
                    d.Solid("COLU-HATCH", x - 0.25, y - 0.25, x + 0.25, y + 0.25);
                break;
        }
        if (i > 0) {
            d.Line("BEAM", x - SpanX + 0.25, y - 0.15, x - 0.25, y - 0.15);
            d.Line("BEAM", x - 0.25, y + 0.15, x - SpanX + 0.25, y + 0.15);
        }
        if (j > 0) {
            d.Line("BEAM", x - 0.125, y - SpanY + 0.25, x - 0.125, y - 0.25);
            d.Line("BEAM", x + 0.125, y - 0.25, x + 0.125, y - SpanY + 0.25);
        }
        if (i == 0)
            d.Line("AXIS", -3.0, y, SpanX * perRow + 3.0, y);
        if (j == 0)
            d.Line("AXIS", x, -3.0, x, SpanY * perRow + 3.0);
    }
    drawn = d.Entities();
    return d.Text();
}

constexpr short ColumnPage = 32404, ColumnDialog = 32426;
constexpr short ColumnHideNewLayersBox = 5, ColumnGenerateButton = 4, ColumnOutlinePick = 12;

// The palette's column tab with the column layer picked, the whole drawing
// selected and the column dialog's answer ready: one press of the button away.
void PrepareColumnTab(driver::Session& session)
{
    OpenRebuildTab(session, 3, ColumnPage, ColumnHideNewLayersBox);
    PickLayer(session, ColumnPage, "COLU", ColumnOutlinePick);
    SelectAllAndAnswer(session, ColumnDialog);
}

// RebuildColumnsOnStructuralPlan/N: the column tab's button on the imported
// plan of N entities; every iteration builds its own session; first_s is the
// first press.
void RebuildColumnsOnStructuralPlan(benchmark::State& state)
{
    int entities = 0;
    const driver::DxfImport& drawing = ImportedDrawing("column-plan", ColumnPlanDxf, int(state.range(0)), entities);
    std::size_t columns = 0, profiled = 0;
    TimeTabPress(state, drawing, PrepareColumnTab, ColumnPage, ColumnGenerateButton, {"speedcreate column"},
                 [&](driver::Session& session) {
                     const std::vector<API_Guid> made = session.ElementsOfType(API_ColumnID);
                     columns = made.size();
                     profiled = 0;
                     for (const API_Guid& g : made)
                         profiled += session.Element(g).element.column.structure == API_ProfileStructure ? 1 : 0;
                 });
    state.counters["entities"] = entities;
    state.counters["columns"] = double(columns);
    state.counters["profiled"] = double(profiled);
}

// ---- the slab tab on the walls rebuilt from the office floor ----

constexpr short SlabPage = 32405, SlabHideNewLayersBox = 4, SlabGenerateButton = 3, LoadBearingPick = 14;

// The office floor's walls built by the wall tab, then the palette's slab tab
// with the walls' layer picked as load-bearing and the whole drawing selected:
// one press of the slab button away.
void PrepareSlabTab(driver::Session& session)
{
    PrepareWallTab(session);
    Click(session, WallPage, BuildButton);
    SwitchRebuildTab(session, 4, SlabPage, SlabHideNewLayersBox);
    session.Select(session.ElementsOfType(API_WallID));
    Click(session, SlabPage, LoadBearingPick);
    SelectAll(session);
}

// RebuildSlabsOnOfficeFloor/N: the slab tab's button on the walls rebuilt
// from the office floor of N entities; every iteration builds its own
// session; first_s is the first press.
void RebuildSlabsOnOfficeFloor(benchmark::State& state)
{
    int entities = 0;
    const driver::DxfImport& drawing = ImportedDrawing("office-floor", OfficeFloorDxf, int(state.range(0)), entities);
    std::size_t walls = 0, slabs = 0;
    const auto prepare = [&](driver::Session& session) {
        PrepareSlabTab(session);
        walls = session.ElementsOfType(API_WallID).size();
    };
    TimeTabPress(state, drawing, prepare, SlabPage, SlabGenerateButton, {"speedcreate wall", "speedcreate column"},
                 [&](driver::Session& session) { slabs = session.ElementsOfType(API_SlabID).size(); });
    state.counters["entities"] = entities;
    state.counters["walls"] = double(walls);
    state.counters["slabs"] = double(slabs);
}

}  // namespace

BENCHMARK(RebuildWallsOnOfficeFloor)->Arg(50000)->Arg(200000)->Arg(500000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RebuildBeamsOnStructuralPlan)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RebuildBeamsInPlaceOnStructuralPlan)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RebuildColumnsOnStructuralPlan)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RebuildSlabsOnOfficeFloor)->Arg(50000)->Arg(200000)->Arg(500000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RebuildWalls)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RebuildSlabs)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
