/*
 * Binds the trim keel page to the shared side keel page code through one PageKind record. The
 * record holds its resource id, its kind name, its library part name, and three alert texts: one
 * for a bad selection, one for a missing part and one for a wrong part.
 */
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_CollectSideKeel.hpp"

#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"

namespace {

const SideKeelPageKind PageKind = {Ceil_EditGeoTab_CollectSideKeel::ResourceId,
                                   "收边龙骨",
                                   "Ceil_收边龙骨",
                                   "选取Ceil_收边龙骨错误",
                                   "没有Ceil_收边龙骨图库对象",
                                   "只能选取Ceil_收边龙骨图库对象"};

}  // namespace

Ceil_EditGeoTab_CollectSideKeel::Ceil_EditGeoTab_CollectSideKeel(const DG::TabControl& tabControl, short tabIndex)
    : SideKeelTabPage(tabControl, tabIndex, PageKind)
{
}
