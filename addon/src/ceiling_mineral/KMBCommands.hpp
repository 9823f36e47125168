// The mineral-wool ceiling's commands, each the body of an undoable command
// of the mineral-wool page ("change Ceiling" runs its own, one per object).
#pragma once

#include "ceiling_mineral/KMBCeiling.hpp"

// Writes the setting of that tab item into every selected ceiling object (or
// the ceiling a selected section element shows), one "change Ceiling" step
// each. Objects of other parts are left alone; a section element whose
// parent is not an object ends the run.
void ChangeSelectedKMBCeilings(KMBCeiling& record, short item);

// Places a ceiling object over each selected (or clicked) zone, slab, fill and
// polyline, at the elevation and layer asked in the dialog, and links it.
void GenerateKMBCeiling(KMBCeiling& record);

// Refits the selected ceiling object to the other selected element and links them.
void UpdateKMBCeiling(KMBCeiling& record);

// Shifts the selected ceiling's panel grid to a clicked point.
void SetKMBLayingStartPoint(KMBCeiling& record);

// Places the selected ceiling again as separate keels, hangers and panels, grouped.
void ExplodeMineralWoolCeiling(KMBCeiling& record);

// Hands the link manager the refit of linked ceiling objects.
void RegisterKMBCeilingRefit();

// Loads a ceiling object's settings into the mineral-wool page, shown on its
// tab. False, with the page left disabled, when the element is not a
// readable ceiling object.
bool LoadKMBCeilingIntoPalette(const API_Guid& object);

// The selection handler's load: disables the mineral-wool page's object
// controls and, for the selected ceiling object (a null GUID for none), runs
// its parameter script, shows its tab and loads the values it held before the
// script ran, the custom panel names as the handler reads them. Values of an
// object that cannot be read stay the record's defaults.
void LoadKMBCeilingSelection(const API_Guid& ceiling);
