/*
 * Moves a selected ceiling's panel grid so that a grid line on each axis passes through a clicked
 * point. The panel gaps serve as pitches, and the stored minima define the grid start and offset
 * for each axis. The new values are written back as a parameters-only change.
 */
#include "ceiling_mineral/KMBCeilingFields.hpp"
#include "ceiling_mineral/KMBCommands.hpp"
#include "ceiling_mineral/KMBLayingStart.hpp"
#include "ceiling_mineral/KMBCeilingObject.hpp"
#include "shell/InputServices.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"

void SetKMBLayingStartPoint(KMBCeiling&)
{
    GS::Array<API_Neig> selection;
    const GSErrCode err = GetSelectionNeigs(selection, true, true);
    if (err != NoError || selection.GetSize() != 1) {
        AlertPrintf("请选中矿棉板吊顶!");
        return;
    }
    PlacedPart object(selection[0].guid);
    if (KMBCeilingPartIndex() < 0) {
        AlertPrintf("没有加载图库!");
        return;
    }
    if (!object.IsRead() || !IsKMBCeilingObject(object.Element())) {
        AlertPrintf("请选择矿棉板吊顶!");
        return;
    }
    const PartParams& params = object.Params();
    const double gx = params.Real(kmbfield::XGap.name), gy = params.Real(kmbfield::YGap.name);
    // The negated comparison also rejects a NaN gap.
    if (!(gx > 0.0) || !(gy > 0.0)) {
        AlertPrintf("矿棉板尺寸必须大于零！");
        return;
    }
    API_Coord click;
    // If the click is cancelled, nothing changes.
    if (!ClickPoint("请点击起铺点！", &click))
        return;
    const API_Coord anchor = object.Element().object.pos;
    // Each axis is computed independently, using the outline minimum relative to the object's
    // anchor.
    const KMBGridStart x = KMBLayingStart(click.x, anchor.x, params.Real(kmbparam::DefaultMinX), gx);
    const KMBGridStart y = KMBLayingStart(click.y, anchor.y, params.Real(kmbparam::DefaultMinY), gy);
    params.SetReal(kmbparam::XLgMin, x.lgMin);
    params.SetReal(kmbparam::YLgMin, y.lgMin);
    params.SetReal(kmbparam::MMinX, x.mMin);
    params.SetReal(kmbparam::MMinY, y.mMin);
    // The write-back result is not checked, so a refused change goes unreported.
    object.WriteBack();
}
