/*
 * Refreshes the tab's sweep controls: the given sweep's readable parameters fill default settings,
 * all sweep controls are disabled, and only for a non-null GUID are they enabled and shown.
 */
#include "tools/SweepSelection.hpp"

#include "tools/SweepFields.hpp"

void LoadSweepSelection(const API_Guid& sweep)
{
    SweepSettings values;
    if (sweep != APINULLGuid) {
        const PlacedPart part(sweep);
        if (part.IsReadable())
            ReadSweepFields(part.Params(), values);
    }
    using Page = HeaderTabPageOther;
    for (short item = Page::FirstSweepItem; item <= Page::LastSweepItem; ++item)
        DGDisableItem(Page::ResourceId, item);
    if (sweep == APINULLGuid)
        return;
    for (short item = Page::FirstSweepItem; item <= Page::LastSweepItem; ++item)
        DGEnableItem(Page::ResourceId, item);
    ShowSweepControls(values);
}
