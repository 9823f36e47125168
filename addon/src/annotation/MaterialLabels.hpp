// The label palette's tools: material labels on the selected walls, slabs
// and curtain walls of a plan and on the selected elements of a section or
// elevation, and labels placed on clicked elements, aligned and moved in a
// row. Each runs inside the palette's undoable command and reports its own
// failures; labels made before a failure stay.
#pragma once

#include "annotation/LabelSettings.hpp"
#include "annotation/LayerFilter.hpp"
#include "annotation/LabelTag.hpp"

// The library part of every material label.
constexpr const char* MaterialLabelPartName = "ZARVO_材料标签";

// In a plan.
void PlaceWallMaterialLabels(const LabelSettings& settings);
void PlaceCeilingMaterialLabels(const LabelSettings& settings);
void PlaceFloorMaterialLabels(const LabelSettings& settings);

// In a section, elevation or interior elevation.
void PlaceInteriorElevationLabels(const LabelSettings& settings);
void PlaceExteriorElevationLabels(const LabelSettings& settings);

// One label on each element the user clicks, corners on a drawn line; the
// selected labels' lines aligned on a drawn line or moved by it.
void PlaceLabelsOnClickedElements(const LabelSettings& settings);
void AlignLabels(const LabelSettings& settings);
void MoveLabels(const LabelSettings& settings);

// One label on `parent` from `anchor` to a horizontal line through
// `linePoint` (base line `baseLength` to the right) or to a vertical one (a
// 0.05 tail past it, away from the element).
void CreateLineLabel(bool horizontal, const API_Coord& anchor, const API_Coord& linePoint, double baseLength,
                     API_ElemTypeID parentType, const API_Guid& parent, short layer);

// ---- what the tools share ----

// The material label part's index; -1, alerted, when it is not loaded.
Int32 FindMaterialLabelPart();
// Creates the planned labels in order on the layer; one that fails is missing.
void CreateMaterialLabels(Int32 partIndex, const GS::Array<LabelTag>& tags, short layer);
