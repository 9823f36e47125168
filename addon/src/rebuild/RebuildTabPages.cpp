/*
 * Builds the four rebuild tabs' description rows and the generate actions they point to. Each tab
 * function fills a RebuildTab once, in a function-local static, and returns that same object on
 * every call. The page reads its item numbers, list accessors and flags from it. Each generate
 * function first asks for the run's values where the tab has a dialog. It then copies the tab's
 * current values into the shared settings and runs the rebuild inside one undoable command.
 */
#include "rebuild/RebuildTabPages.hpp"

#include <functional>

#include "rebuild/RebuildBeams.hpp"
#include "rebuild/RebuildColumns.hpp"
#include "rebuild/RebuildInputDialogs.hpp"
#include "rebuild/RebuildSlabs.hpp"
#include "rebuild/RebuildWalls.hpp"

namespace {

using C = RebuildConfiguration;

// Wraps body as one undoable command named undoName; the wrapper returns NoError whatever body
// does.
void RunCommand(const char* undoName, const std::function<void()>& body)
{
    ACAPI_CallUndoableCommand(undoName, [&]() -> GSErrCode {
        body();
        return NoError;
    });
}

// Shows the run's dialog with the values of the last run; false when cancelled.
template <typename Dialog, typename Params>
bool AskRunValues(Params& params)
{
    // The dialog starts from params, so it shows the values last confirmed. params is replaced
    // only on confirmation, and a cancel leaves it as it was.
    Dialog dialog(params);
    if (!dialog.Invoke())
        return false;
    params = dialog.Values();
    return true;
}

void GenerateWalls(RebuildSettings& settings, const C& values)
{
    if (!AskRunValues<InputPanelRebuildWall>(settings.wallParams))
        return;
    // The tab's wall values reach the settings only after the dialog is confirmed; a cancel leaves
    // settings.wall as the previous run left it.
    settings.wall = values.wall;
    RunCommand("speedcreate wall", [&settings] { RebuildWalls(settings); });
}

void GenerateBeams(RebuildSettings& settings, const C& values)
{
    if (!AskRunValues<InputPanelRebuildBeam>(settings.beamParams))
        return;
    settings.beam = values.beam;
    // This is decided before the command: spread 2 picks the in-place rebuild, and 1 or any other
    // value picks the concentrated one.
    const bool inPlace = values.beam.spread == 2;
    RunCommand("speedcreate beam", [&settings, inPlace] {
        if (inPlace)
            RebuildBeamsInPlace(settings);
        else
            RebuildBeamsConcentrated(settings);
    });
}

void GenerateColumns(RebuildSettings& settings, const C& values)
{
    if (!AskRunValues<InputPanelRebuildColumn>(settings.columnParams))
        return;
    // Only the column layer list and the special-shape switch are copied in.
    settings.listColumnLine = values.columnLayers;
    settings.special = values.special;
    RunCommand("speedcreate column", [&settings] { RebuildColumns(settings); });
}

// The slabs have no dialog; their undo step bears the columns' name.
void GenerateSlabs(RebuildSettings& settings, const C& values)
{
    // The three slab lists are stored under the settings' wall and beam line fields, and those
    // settings are what RebuildSlabs receives.
    settings.wallRC_Line = values.slabRC;
    settings.wallBrick_Line = values.slabBrick;
    settings.beamRC_Line = values.slabBeam;
    RunCommand("speedcreate column", [&settings] { RebuildSlabs(settings); });
}

}  // namespace

namespace rebuildtab {

const RebuildTab& Walls()
{
    // This is built on the first call only; later calls return the same object, so a reference to
    // it stays valid.
    static const RebuildTab tab = [] {
        RebuildTab t{};
        t.resourceId = 32402;
        t.kind = ConfigKind::Wall;
        // These are in RebuildTabItems order: clear 2, generate 3, hide box 4, show 5,
        // configuration pop-up 9, save 10, delete 12, hide-all 32.
        t.items = {2, 3, 4, 5, 9, 10, 12, 32};
        // Each row is pick, delete, list box and the configuration list it shows, so the first
        // list's buttons are 13 and 14 and its box is 15.
        t.layerLists = {
            {13, 14, 15, [](C& c) -> LayerList& { return c.wall.listTongValue; }},
            {16, 17, 18, [](C& c) -> LayerList& { return c.wall.listWallValue; }},
            {19, 20, 21, [](C& c) -> LayerList& { return c.wall.listDoorValue; }},
            {25, 26, 27, [](C& c) -> LayerList& { return c.wall.listWindowTextValue; }},
        };
        t.hasPresets = true;
        // These are add 22, delete 23, list 24 and editor 7; a first added thickness starts at
        // 0.2.
        t.lengths = {22, 23, 24, 7, [](C& c) -> GS::Array<double>& { return c.wall.listWallThicks; }, 0.2};
        t.codes = {29, 30, 31, 28, [](C& c) -> GS::Array<GS::UniString>& { return c.wall.listWindoorKeyword; }, "W"};
        // Item 6 edits the configuration's maximum wall thickness.
        t.maxEdit = {6, [](C& c) -> double& { return c.wall.maxWallthick; }};
        // A loaded configuration's window layers are shown too, though no list shows them.
        t.alsoShown = [](C& c) -> const LayerList* { return &c.wall.listWindowValue; };
        t.hideBoxUnnames = true;
        t.generate = GenerateWalls;
        return t;
    }();
    return tab;
}

const RebuildTab& Beams()
{
    static const RebuildTab tab = [] {
        RebuildTab t{};
        t.resourceId = 32403;
        t.kind = ConfigKind::Beam;
        // Item 3 is missing from the common items because it is the spread pop-up set below.
        t.items = {2, 4, 5, 6, 10, 11, 13, 27};
        t.layerLists = {
            {14, 15, 16, [](C& c) -> LayerList& { return c.beam.listBeamSideLine; }},
            {17, 18, 19, [](C& c) -> LayerList& { return c.beam.listBeamLine; }},
            {20, 21, 22, [](C& c) -> LayerList& { return c.beam.listBeamLabel; }},
        };
        t.hasPresets = true;
        t.lengths = {29, 30, 31, 28, [](C& c) -> GS::Array<double>& { return c.beam.listBeamThicks; }, 0.4};
        t.codes = {24, 25, 26, 23, [](C& c) -> GS::Array<GS::UniString>& { return c.beam.listBeamKeyword; }, "XL"};
        t.maxEdit = {7, [](C& c) -> double& { return c.beam.maxBeamthick; }};
        t.modePopUp = {3, [](C& c) -> short& { return c.beam.spread; }};  // 1 concentrated, 2 in place
        t.generate = GenerateBeams;
        return t;
    }();
    return tab;
}

const RebuildTab& Columns()
{
    static const RebuildTab tab = [] {
        RebuildTab t{};
        t.resourceId = 32404;
        t.kind = ConfigKind::Column;
        t.items = {2, 4, 5, 6, 8, 9, 11, 15};
        // Columns have one layer list; hasPresets, maxEdit and modePopUp keep their defaults, so
        // there are no preset lists and no length edit.
        t.layerLists = {{12, 13, 14, [](C& c) -> LayerList& { return c.columnLayers; }}};
        t.switchBox = {3, [](C& c) -> bool& { return c.special; }};  // special-shaped columns
        // Its list changes keep the configuration's name, and choosing one loads nothing.
        t.changesUnname = false;
        t.choiceLoads = false;
        t.generate = GenerateColumns;
        return t;
    }();
    return tab;
}

const RebuildTab& Slabs()
{
    static const RebuildTab tab = [] {
        RebuildTab t{};
        t.resourceId = 32405;
        t.kind = ConfigKind::Slab;
        t.items = {2, 3, 4, 5, 7, 8, 10, 20};
        t.layerLists = {
            {11, 12, 13, [](C& c) -> LayerList& { return c.slabBrick; }},
            {14, 15, 16, [](C& c) -> LayerList& { return c.slabRC; }},
            {17, 18, 19, [](C& c) -> LayerList& { return c.slabBeam; }},
        };
        // Slabs keep every other default: no presets, no value controls, no extra shown layers,
        // list changes select the unnamed entry, and choosing a name loads it.
        t.generate = GenerateSlabs;
        return t;
    }();
    return tab;
}

}  // namespace rebuildtab
