// Where material labels go: the four rows around the walls of a plan and the
// one row above the elements of a section or elevation, and how labels that
// stand too close in a row are staggered. Pure computations on label records.
#pragma once

#include "annotation/LabelTag.hpp"

enum class PlanLabelRow { Top, Right, Bottom, Left };

// A box in plan, in metres.
struct PlanLabelRange {
    double maxX = 0.0, minX = 0.0, maxY = 0.0, minY = 0.0;
};

// The label on `anchor` in a row around the range: its leader runs straight
// out of the range to `leader` beyond it, its base line `base` long along the
// row (to the left in the left row, to the right in the others).
LabelTag PlanRowTag(PlanLabelRow row, const PlanLabelRange& range, const API_Coord& anchor, double leader, double base,
                    API_ElemTypeID parentType, const API_Guid& parent);

// Sorts a row and staggers its labels. The top and bottom rows go by anchor
// x, greatest first (sorted up, equal keys in their order, then reversed);
// a label whose corner lies less than 1.0 in x from the one before it stands
// 0.5 above (top) or below (bottom) that one. The right and left rows go by
// anchor y, least first; a label whose corner lies less than 0.5 above the
// corner of the label before it, as that one already stands (or below it),
// moves to 0.5 above it.
void ArrangePlanRow(PlanLabelRow row, GS::Array<LabelTag>& tags);

// Sorts the row of a view by anchor h (equal keys in their order) and
// staggers it: a label less than 1.0 in h after the label before it in its
// row (the last one whose row height, before staggering, lies within 0.25
// of its own) stands 0.28 above that label's corner. Each story's elements
// have their row a story higher, and rows of different stories never mix.
void ArrangeViewRow(GS::Array<LabelTag>& tags);
