// Custom panels: library parts the user makes from the current view. Each is
// a subtype of its kind's dispatcher part ("KMBPanel", "FloorStonePanel",
// "FloorTilesPanel", "FloorMDBPanel"), whose scripts list and call every
// custom panel of the kind by name.
#pragma once

#include "ACAPinc.h"

// Section texts by key: "name", "keywords", "copyright", "1D" (master
// script), "2D", "3D", "param" (parameter script).
using LibPartSectionTable = GS::HashTable<GS::UniString, GS::UniString>;
// "a" and "b": the part's A and B sizes in metres.
using LibPartSizeTable = GS::HashTable<GS::UniString, double>;

// The kinds of custom panel by their numbers, which the host knows them by.
namespace CustomPanelKindNumber {
constexpr short Stone = 141;
constexpr short Tile = 142;
constexpr short WoodFloor = 143;
constexpr short MineralWool = 144;
constexpr short WallTile = 145;  // managed under the floor's tile dispatcher "FloorTilesPanel"
}  // namespace CustomPanelKindNumber

// A kind of custom panel: its number, its dispatcher part and the name a new
// panel of the kind is proposed under.
struct CustomPanelKind {
    short number;
    const char* dispatcherName;
    const char* defaultName;  // proposed in the save dialog
};
// The kind with that number; null for another number.
const CustomPanelKind* FindCustomPanelKind(short kindNumber);

// Whether a name can become a custom panel: it goes into the dispatcher's
// GDL script as a quoted text and names a file, so it holds no separator,
// "..", colon, quote or control character, and is not empty.
bool IsValidCustomPanelName(const GS::UniString& name);

// The part name a chosen library-part file stands for: its name less its
// extension when it ends in one of three characters (".gsm"), else the whole name.
GS::UniString PartNameOfLocation(const IO::Location& location);

// The host's library-part save dialog, proposing `location`'s name, until the
// user chooses a name that is valid and not yet a loaded part; the choice is
// returned in `location`. False on cancel.
bool AskUniqueLibPartName(IO::Location& location);

// The unique ID of the dispatcher part of that kind; false (the text
// unchanged) when the kind is unknown or its dispatcher is not loaded.
bool GetLibPartUnIdByIndex(short kindNumber, GS::UniString& unId);
// The unique ID of the loaded part with that name; false when there is none.
bool GetLibPartUnIdByName(const GS::UniString& name, GS::UniString& unId);

// Saves the current view as a library part at the location; alerts a failure.
GSErrCode SaveViewAsPicture(IO::Location location);

// Reads the loaded object part of that name: its name, 2D and 3D scripts
// (each followed by "\n del top"), copyright, keywords, A and B. Alerts
// "构件不存在" and returns the error when there is none.
GSErrCode ReadLibPartSections(GS::UniString name, LibPartSectionTable& sections, LibPartSizeTable& sizes);

// Creates an object part in the project's embedded library from the tables,
// with that parent unique ID and one boolean parameter
// "use_stored_environment". -7004 (alerted) without a "name".
GSErrCode CreateLibPartFromSections(LibPartSectionTable sections, LibPartSizeTable sizes, GS::UniString parentUnId);

// A new location of the project's embedded library, which the caller
// deletes; null when the host names none. Always 0.
GSErrCode GetEmbeddedLibraryLocation(IO::Location*& location);

// Appends the name of every loaded part whose parent unique ID is that ID,
// in library order; an empty ID has no subtypes.
void CollectSubtypeNames(GS::UniString parentUnId, GS::Array<GS::UniString>& names);

// Rewrites the dispatcher part's master, 2D and 3D scripts so that it lists
// and calls exactly these custom panels; invalid names are left out. Nothing
// happens when the dispatcher is not loaded. The host's error of the first
// step that fails (the dispatcher's search or read, a section's read or
// write, which stops the rewrite there), else NoError.
GSErrCode WriteSubtypeDispatcher(GS::UniString dispatcherName, GS::Array<GS::UniString> names);

// The dispatcher's 2D and 3D script, and its master script, for these names.
GS::UniString DispatcherCallScript(const GS::Array<GS::UniString>& names);
GS::UniString DispatcherMasterScript(const GS::Array<GS::UniString>& names);

// Deletes the custom panel of that name from the project's embedded library,
// only when it is a subtype of that dispatcher (APIERR_NOTSUBTYPEOF otherwise).
GSErrCode DeleteLibPartByName(GS::UniString name, GS::UniString dispatcherName);

// The password that opens the dispatcher parts' scripts: a setting of the
// object library container the dispatcher at that location was loaded from;
// empty when it has none. It is never written to any output.
GS::UniString DispatcherPassword(const IO::Location& dispatcherLocation);

// A tab's save button for a kind of custom panel: asks the name (the kind's
// proposed one first), saves the current view, makes it a custom panel of the
// kind and rewrites the kind's dispatcher. The first step that fails (the
// dispatcher's unique ID, the view's save, the read of the saved part, the
// creation, the dispatcher's rewrite) ends it with an alert naming the
// failure; the dispatcher is then not rewritten.
void SaveCustomPanel(short kindNumber);

// A tab's management button: the management dialog of a kind, offering the names given.
void ManageCustomPanels(short kindNumber, const GS::Array<GS::UniString>& names);
