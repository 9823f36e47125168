// The dialog manager's C-style functions. A dialog is named by its resource
// id: the call reaches the live dialog, palette or tab page built from that
// resource (the latest one built), and does nothing when none is built.
#pragma once

#include "DGDefs.hpp"
#include "Location.hpp"

void DGEnableItem(short dialId, short item);  // DG_ALL_ITEMS: every item
void DGDisableItem(short dialId, short item);
void DGShowItem(short dialId, short item);
void DGHideItem(short dialId, short item);
bool DGIsItemEnabled(short dialId, short item);
bool DGIsItemVisible(short dialId, short item);
// The value of a check item (0 or 1), radio item, pop-up, tab control, user
// control or integer edit; for a numeric edit its value.
void DGSetItemValLong(short dialId, short item, Int32 value);
Int32 DGGetItemValLong(short dialId, short item);
void DGSetItemValDouble(short dialId, short item, double value);
double DGGetItemValDouble(short dialId, short item);
void DGSetItemText(short dialId, short item, const GS::UniString& text);
GS::UniString DGGetItemText(short dialId, short item);
// Sets an edit's limits.
void DGSetItemMinDouble(short dialId, short item, double value);
void DGSetItemMaxDouble(short dialId, short item, double value);

// Alert types.
enum DGAlertType : short { DG_INFORMATION = -1, DG_WARNING = -2, DG_ERROR = -3 };

// Shows an alert and returns the button the user pressed (1 to 3). Buttons
// with an empty text are not shown; with none, the alert has one button "OK".
short DGAlert(short type, const GS::UniString& title, const GS::UniString& largeText, const GS::UniString& smallText,
              const GS::UniString& button1 = GS::UniString(), const GS::UniString& button2 = GS::UniString(),
              const GS::UniString& button3 = GS::UniString());
// The alert of resource `alertId` (its texts and buttons come from the resource).
short DGResAlert(GSResModule module, short alertId);

// The folder chooser: true and the folder when the user picked one.
bool DGBrowseForFolder(IO::Location* folder, const GS::UniString& title, const IO::Location* start = nullptr);

namespace DG {
// A length (metres) and an integer as the dialog manager shows them.
GS::UniString LengthToString(double metres);
GS::UniString LongToString(Int32 value);
}  // namespace DG
