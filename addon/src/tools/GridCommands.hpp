// The grid tools that rework selected grid elements: align their ends to a
// clicked point, stretch them by a picked distance, renumber them.
#pragma once

#include "tools/AxisToolSettings.hpp"
#include "tools/GridRecords.hpp"

// The editable selected grids, sorted into the two groups in selection order.
void CollectSelectedGrids(GS::Array<AxisRearrang>& horizontal, GS::Array<AxisRearrang>& vertical);

// Each reads nothing of the settings but renumbering (start text, order, prefix).
void AlignGrids(const AxisToolSettings& settings);
void StretchGrids(const AxisToolSettings& settings);
void RenumberGrids(const AxisToolSettings& settings);
