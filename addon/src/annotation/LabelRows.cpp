/*
 * Computes where material labels go in rows and staggers the labels that stand too close together.
 * PlanRowTag builds one label record per anchor from the range, the leader and the base length.
 * ArrangePlanRow and ArrangeViewRow then sort a finished row and move its corners and ends in y
 * only. The anchors never change. Only LabelTag records are changed; no elements are created.
 */
#include "annotation/LabelRows.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "annotation/Auto_Marking.hpp"

namespace {

constexpr double PlanRowGapX = 1.0;  // top and bottom rows: closer corners climb
constexpr double PlanRowStep = 0.5;  // the climb in plan, and the nearness in the side rows
// View rows: ViewRowGapH is how close in h two labels must be to clash, ViewRowNear is how close
// two row heights must be to count as one row, and ViewRowStep is how far a clashing label climbs.
constexpr double ViewRowGapH = 1.0;
constexpr double ViewRowNear = 0.25;
constexpr double ViewRowStep = 0.28;

// The pointer to member selects whether x or y is the sort key. The stable sort keeps labels with
// equal keys in their original order.
void StableSortBy(GS::Array<LabelTag>& tags, double API_Coord::*axis)
{
    std::vector<LabelTag> sorted(tags.begin(), tags.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [axis](const LabelTag& a, const LabelTag& b) { return a.anchor.*axis < b.anchor.*axis; });
    for (USize i = 0; i < tags.GetSize(); ++i)
        tags[i] = sorted[i];
}

// Only the corner and end move, so the leader from the fixed anchor gets longer or shorter.
void Raise(LabelTag& tag, double y)
{
    tag.corner.y = y;
    tag.end.y = y;
}

}  // namespace

// Top row: range maxY 10, leader 1, anchor (3, 8) and base 0.6 give corner (3, 11) and end (3.6,
// 11).
LabelTag PlanRowTag(PlanLabelRow row, const PlanLabelRange& range, const API_Coord& anchor, double leader, double base,
                    API_ElemTypeID parentType, const API_Guid& parent)
{
    LabelTag tag;
    tag.anchor = anchor;
    tag.parentType = parentType;
    tag.parent = parent;
    switch (row) {
        case PlanLabelRow::Top:
            tag.corner = {anchor.x, range.maxY + leader};
            tag.end = {anchor.x + base, range.maxY + leader};
            break;
        case PlanLabelRow::Right:
            tag.corner = {range.maxX + leader, anchor.y};
            tag.end = {range.maxX + leader + base, anchor.y};
            break;
        case PlanLabelRow::Bottom:
            tag.corner = {anchor.x, range.minY - leader};
            tag.end = {anchor.x + base, range.minY - leader};
            break;
        case PlanLabelRow::Left:
            tag.corner = {range.minX - leader, anchor.y};
            tag.end = {range.minX - leader - base, anchor.y};
            break;
    }
    return tag;
}

void ArrangePlanRow(PlanLabelRow row, GS::Array<LabelTag>& tags)
{
    if (row == PlanLabelRow::Top || row == PlanLabelRow::Bottom) {
        StableSortBy(tags, &API_Coord::x);
        Auto_Marking::ReverseLabelTags(tags);
        const double step = row == PlanLabelRow::Top ? PlanRowStep : -PlanRowStep;
        // Each label is compared with the previous one after that one may already have been
        // raised, so the stagger climbs in steps. Corners at x 5, 4.5 and 4 in a top row at height
        // h end up at h, h + 0.5 and h + 1.0.
        for (USize i = 1; i < tags.GetSize(); ++i)
            if (std::fabs(tags[i].corner.x - tags[i - 1].corner.x) < PlanRowGapX)
                Raise(tags[i], tags[i - 1].corner.y + step);
        return;
    }
    StableSortBy(tags, &API_Coord::y);
    // Corners at y 0, 0.2 and 0.3 become 0, 0.5 and 1.0. The third label is compared with the
    // second's raised corner: 0.3 - 0.5 < 0.5.
    for (USize i = 1; i < tags.GetSize(); ++i)
        if (tags[i].corner.y - tags[i - 1].corner.y < PlanRowStep)
            Raise(tags[i], tags[i - 1].corner.y + PlanRowStep);
}

void ArrangeViewRow(GS::Array<LabelTag>& tags)
{
    StableSortBy(tags, &API_Coord::x);
    // The heights are recorded before any raise, so staggering never changes which row a label
    // belongs to.
    std::vector<double> rowHeights;
    for (const LabelTag& tag : tags)
        rowHeights.push_back(tag.corner.y);
    for (USize i = 1; i < tags.GetSize(); ++i) {
        // The label before it in its own row: rows of different stories interleave in h.
        USize j = i;
        // j walks back to the last earlier label whose recorded height is within 0.25 of this
        // label's height. When no such label exists, j reaches 0 and this label stays where it is.
        while (j > 0 && std::fabs(rowHeights[j - 1] - rowHeights[i]) >= ViewRowNear)
            --j;
        if (j == 0)
            continue;
        const LabelTag& before = tags[j - 1];
        // The gap is measured to the earlier label's corner. That label's height as already raised
        // sets the new height.
        if (tags[i].corner.x - before.corner.x < ViewRowGapH)
            Raise(tags[i], before.corner.y + ViewRowStep);
    }
}
