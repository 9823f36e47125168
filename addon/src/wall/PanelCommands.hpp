// The commands of the three wall-panel families: placing panels along a
// polyline, writing tab values into placed panels, and copying a clicked
// panel's values into the selected ones. The tab pages run each inside the
// undoable command "create slab".
#pragma once

#include "ACAPinc.h"
#include "wall/WallPanelRecords.hpp"

// Asks for a polyline and the elevation and layer, then places one panel per
// segment and groups them. Reads and updates the settings' LayerElevParams only.
void CreateHuqiangbanAlongPolyline(HuqiangbanSettings& settings);
void CreateMenbuAlongPolyline(MenbuSettings& settings);
void CreateMushimianAlongPolyline(MushimianSettings& settings);

// One panel on the segment; its GUID is appended to `placed`. Nothing is
// placed when the part is not loaded or the host refuses the object.
void PlacePanelOnSegment(const PanelFamily& family, const API_Coord& begin, const API_Coord& end, short layer, double elevation,
                         short startCode, short endCode, GS::Array<API_Guid>& placed);
void PlaceHuqiangbanOnSegment(const API_Coord& begin, const API_Coord& end, short layer, double elevation, int startCode,
                              int endCode, GS::Array<API_Guid>& placed);
void PlaceMenbuOnSegment(const API_Coord& begin, const API_Coord& end, short layer, double elevation, int startCode, int endCode,
                         GS::Array<API_Guid>& placed);
void PlaceMushimianOnSegment(const API_Coord& begin, const API_Coord& end, short layer, double elevation, int startCode,
                             int endCode, GS::Array<API_Guid>& placed);

// Writes the parameters that `item` selects (0: all) into one object of the
// family; with `isSync` the values of the object's own place are left alone.
void WriteHuqiangbanToObject(const HuqiangbanSettings& settings, API_Guid object, short item, bool isSync);
void WriteMenbuToObject(const MenbuSettings& settings, API_Guid object, short item, bool isSync);
void WriteMushimianToObject(const MushimianSettings& settings, API_Guid object, short item, bool isSync);

// The write on every selected object of the family, or object parent of a
// selected section element.
void ApplyHuqiangbanToSelection(const HuqiangbanSettings& settings, short item, bool isSync);
void ApplyMenbuToSelection(const MenbuSettings& settings, short item, bool isSync);
void ApplyMushimianToSelection(const MushimianSettings& settings, short item, bool isSync);

// Asks for a click on a panel of the family, loads it into `settings` and
// writes it into the selected panels.
void SyncHuqiangbanFromClicked(HuqiangbanSettings& settings);
void SyncMenbuFromClicked(MenbuSettings& settings);
void SyncMushimianFromClicked(MushimianSettings& settings);

// The objects a command on the selection works on: selected objects, and the
// object parents of selected section elements, in selection order. False
// (reported) when the selection cannot be read.
bool SelectedObjectsOrParents(GS::Array<API_Guid>& objects);
