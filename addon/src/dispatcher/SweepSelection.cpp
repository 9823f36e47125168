/*
 * Reads a sweep's parameters into SweepValues and shows them on the other-tools tab's sweep
 * controls. Only parameters that are present overwrite a field, so the caller's values fill the
 * gaps. Dispatch always disables the sweep item range and re-enables it and writes the values only
 * for a selected sweep.
 */
#include "dispatcher/SweepSelection.hpp"

#include <optional>

#include "tools/HeaderTabPageOther.hpp"

namespace {

using Page = HeaderTabPageOther;

}  // namespace

void ReadSweepValues(const PlacedPart& part, SweepValues& values)
{
    // An unreadable part leaves every field as the caller set it.
    if (!part.IsReadable())
        return;
    const PartParams& params = part.Params();
    // Whole<short> rejects a value a short cannot hold, and that also marks the part's parameters
    // unreadable.
    if (std::optional<short> profile = params.Whole<short>("myProfileIdx"))
        values.profileIndex = *profile;
    if (std::optional<double> angle = params.Number("rotalpha"))
        values.angle = *angle;
    if (std::optional<double> subdivision = params.Number("reso"))
        values.subdivision = *subdivision;
    // Any non-zero stored value becomes 1, for example 2.0 gives 1 and 0.0 gives 0, which suits
    // the check boxes.
    if (std::optional<double> flipX = params.Number("miroed"))
        values.flipX = *flipX != 0.0 ? 1 : 0;
    if (std::optional<double> flipY = params.Number("miroed_y"))
        values.flipY = *flipY != 0.0 ? 1 : 0;
}

void DispatchSweepSelection(bool sweepSelected, const SweepValues& values)
{
    // Disabling comes before the early return, so a deselection always leaves the range inactive.
    for (short item = Page::FirstSweepItem; item <= Page::LastSweepItem; ++item)
        DGDisableItem(Page::ResourceId, item);
    if (!sweepSelected)
        return;
    for (short item = Page::FirstSweepItem; item <= Page::LastSweepItem; ++item)
        DGEnableItem(Page::ResourceId, item);
    DGSetItemValLong(Page::ResourceId, Page::ProfilePicker, values.profileIndex);
    // The angle edit holds radians, as the host's angle edits do, and shows degrees.
    DGSetItemValDouble(Page::ResourceId, Page::AngleEdit, values.angle);
    DGSetItemValDouble(Page::ResourceId, Page::SubdivisionEdit, values.subdivision);
    DGSetItemValLong(Page::ResourceId, Page::FlipXBox, values.flipX);
    DGSetItemValLong(Page::ResourceId, Page::FlipYBox, values.flipY);
}
