/*
 * Builds the side keel page as a SideKeelTabPage configured by one PageKind record holding its
 * resource id and five strings for the shared page code.
 */
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_SideKeel.hpp"

#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"

namespace {

const SideKeelPageKind PageKind = {
    Ceil_EditGeoTab_SideKeel::ResourceId, "边龙骨", "Ceil_边龙骨", "选取Ceil_边龙骨错误", "没有Ceil_边龙骨图库对象",
    "只能选取Ceil_边龙骨图库对象"};

}  // namespace

Ceil_EditGeoTab_SideKeel::Ceil_EditGeoTab_SideKeel(const DG::TabControl& tabControl, short tabIndex)
    : SideKeelTabPage(tabControl, tabIndex, PageKind)
{
}
