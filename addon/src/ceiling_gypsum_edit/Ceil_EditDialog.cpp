/*
 * Builds the gypsum ceiling editor palette from two tab controls: a type page, and eight geometry
 * pages that each sit at one tab index of the geometry control. The two radio buttons choose which
 * tab control is shown. The kind group box and pop-up appear only with the geometry tabs. A name
 * chosen in the kind pop-up selects the geometry tab at that name's position in kindNames plus
 * one. Before that switch, a pending board pick from the plasterboard page is copied into the
 * other seven pages' area name and picked-GUID items, and the pick is then cleared.
 */
#include "ceiling_gypsum_edit/Ceil_EditDialog.hpp"

#include "ceiling_gypsum_edit/PageLayers.hpp"

namespace {

// What a geometry page receives of a board picked on the plasterboard page:
// the item that shows a picked GUID (0: none) and its area name edit.
void WriteHandOver(DG::Panel& page, short guidItem, short areaItem, const GS::UniString& guidText, const GS::UniString& areaName)
{
    // Pages that have no picked-GUID item pass 0, so only their area name edit is written.
    if (guidItem > 0)
        DG::Item(page, guidItem).SetText(guidText);
    DG::Item(page, areaItem).SetText(areaName);
}

}  // namespace

// kindNames lists one name per geometry page, in the order of the pages' tab indexes 1 to 8;
// PopUpChanged relies on that order to map a name to a tab.
Ceil_EditDialog::Ceil_EditDialog()
    : ModulePalette<Ceil_EditDialog>(ResourceId),
      typeTabs(*this, TypeTabs),
      typeRadio(*this, TypeRadio),
      kindGroup(*this, KindGroup),
      geometryRadio(*this, GeometryRadio),
      kindPopUp(*this, KindPopUp),
      geometryTabs(*this, GeometryTabs),
      typePage(typeTabs, 1),
      boardPage(geometryTabs, 1),
      mainKeelPage(geometryTabs, 2),
      hangerPage(geometryTabs, 3),
      minorKeelPage(geometryTabs, 4),
      clipPage(geometryTabs, 5),
      rodPage(geometryTabs, 6),
      sideKeelPage(geometryTabs, 7),
      trimKeelPage(geometryTabs, 8),
      kindNames{"石膏板", "主龙骨", "吊件", "次龙骨", "挂件", "吊杆", "边龙骨", "收边龙骨"}
{
    // Starts in type mode: the type radio is selected, the geometry tabs and kind controls are
    // hidden, the first geometry tab is preselected, and the group box takes the pop-up's current
    // name.
    typeRadio.Select();
    geometryTabs.Hide();
    kindGroup.Hide();
    kindPopUp.Hide();
    FillPopUp(kindPopUp, GS::UniString(), kindNames);
    kindGroup.SetText(kindPopUp.GetSelectedText());
    geometryTabs.SelectItem(1);
    // Observes every item, so the radio and pop-up handlers below receive their events.
    AttachToAllItems(*this);
}

Ceil_EditDialog::~Ceil_EditDialog() { DetachFromAllItems(*this); }

// Closing only hides the palette, so its pages keep their state.
void Ceil_EditDialog::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*) { Hide(); }

void Ceil_EditDialog::RadioItemChanged(const DG::RadioItemChangeEvent& ev)
{
    // Any radio other than the two mode radios is ignored. TypeRadio shows the type tabs, and
    // GeometryRadio shows the geometry tabs together with the kind controls.
    const bool geometry = ev.GetItemId() == GeometryRadio;
    if (!geometry && ev.GetItemId() != TypeRadio)
        return;
    typeTabs.SetVisibility(!geometry);
    geometryTabs.SetVisibility(geometry);
    kindGroup.SetVisibility(geometry);
    kindPopUp.SetVisibility(geometry);
}

void Ceil_EditDialog::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    if (ev.GetItemId() != KindPopUp)
        return;
    // The hand-over happens here, at the next change of kind, and not when the board is picked.
    if (boardPage.boardPicked)
        HandOverBoardPick();
    kindGroup.SetText(kindPopUp.GetSelectedText());
    // A name that is not found gives a position at or past the size, so the current tab stays.
    // Example: the fourth name, at position 3, selects tab 4, the minor keel page.
    const USize position = kindNames.FindFirst(kindPopUp.GetSelectedText());
    if (position < kindNames.GetSize())
        geometryTabs.SelectItem(short(position + 1));
    geometryTabs.Redraw();
}

void Ceil_EditDialog::HandOverBoardPick()
{
    // These are references into boardPage; they are read before boardPicked is cleared at the end.
    const GS::UniString& guid = boardPage.pickedGuidText;
    const GS::UniString& area = boardPage.areaName;
    WriteHandOver(mainKeelPage, Ceil_EditGeoTab_MainKeel::PickedText, Ceil_EditGeoTab_MainKeel::AreaNameEdit, guid, area);
    WriteHandOver(hangerPage, 0, Ceil_EditGeoTab_MainKeelSuspension::AreaNameEdit, guid, area);
    WriteHandOver(minorKeelPage, Ceil_EditGeoTab_MinorKeel::PickedText, Ceil_EditGeoTab_MinorKeel::AreaNameEdit, guid, area);
    WriteHandOver(clipPage, 0, Ceil_EditGeoTab_MinorKeelPendant::AreaNameEdit, guid, area);
    WriteHandOver(rodPage, 0, Ceil_EditGeoTab_Suspender::AreaNameEdit, guid, area);
    WriteHandOver(sideKeelPage, Ceil_EditGeoTab_SideKeel::PickedText, Ceil_EditGeoTab_SideKeel::AreaNameEdit, guid, area);
    WriteHandOver(trimKeelPage, Ceil_EditGeoTab_CollectSideKeel::PickedText, Ceil_EditGeoTab_CollectSideKeel::AreaNameEdit, guid,
                  area);
    // Clearing the flag hands each pick over once. Later kind changes copy nothing until the next
    // successful pick.
    boardPage.boardPicked = false;
}
