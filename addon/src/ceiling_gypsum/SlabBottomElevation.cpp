/*
 * Reads the bottom elevation of the single selected slab into the first roll-down page's top
 * elevation edit. The value is converted from metres to millimetres on the way.
 */
#include "ceiling_gypsum/SlabBottomElevation.hpp"

#include "DGModule.hpp"
#include "ceiling_gypsum/FirstRollDownTabPage.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"

// The slab's top sits at level plus offsetFromTop, so its bottom is one thickness lower. For
// example, level 3.0, thickness 0.12 and offset 0 give 2.88.
double SlabBottomElevation(const API_SlabType& slab) { return slab.level - slab.thickness + slab.offsetFromTop; }

void GetSlabBottomElevation()
{
    GS::Array<API_Neig> selection;
    const GSErrCode err = GetSelectionNeigs(selection, true, true);
    // A failed read of the selection and a selection of any size other than one both alert and
    // return.
    if (err != NoError || selection.GetSize() != 1) {
        AlertPrintf("只能选取一个板");
        return;
    }

    API_Element element;
    if (!ReadElement(selection[0].guid, element)) {
        AlertPrintf("选取错误");
        return;
    }
    if (element.header.typeID != API_SlabID) {
        AlertPrintf("只能选取板");
        return;
    }
    // The value is scaled by 1000: 2.88 m is written as 2880.
    DGSetItemValDouble(FirstRollDownTabPage::ResourceId, FirstRollDownTabPage::TopElevationEdit,
                       SlabBottomElevation(element.slab) * 1000.0);
}
