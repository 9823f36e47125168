/*
 * Saves the current view as a new custom panel part and manages the existing ones.
 * SaveCustomFloorPanel settles a unique name, finds the parent part of the kind by its index, and
 * saves the view as a picture. It then builds a library part from that picture's sections under
 * the parent and rewrites the dispatcher from the parent's subtype names. ManageCustomFloorPanels
 * hands a kind, its dispatcher and the given names to the delete dialog.
 */
#include "floor/CustomFloorPanels.hpp"

#include "custom_parts/CustomLibraryParts.hpp"
#include "custom_parts/SubtypeDeletePanel.hpp"
#include "shell/Reports.hpp"

void SaveCustomFloorPanel(const GS::UniString& proposedName, short kindNumber, const GS::UniString& dispatcherName)
{
    IO::Location location(proposedName);
    // The name dialog may change `location`, and everything below reads the name from it; false
    // leaves without saving anything.
    if (!AskUniqueLibPartName(location))
        return;
    GS::UniString parentUnId;
    // The parent is looked up before the picture is saved, so a missing library stops the command
    // before any picture is written.
    if (!GetLibPartUnIdByIndex(kindNumber, parentUnId)) {
        AlertPrintf("找不到自定义面板的父构件“%s”，自定义面板未保存，请先加载ZARVO图库", dispatcherName.ToCStr().Get());
        return;
    }
    if (SaveViewAsPicture(location) != NoError)
        return;
    const GS::UniString name = PartNameOfLocation(location);
    LibPartSectionTable sections;
    LibPartSizeTable sizes;
    if (ReadLibPartSections(name, sections, sizes) != NoError)
        return;
    if (CreateLibPartFromSections(sections, sizes, parentUnId) != NoError)
        return;
    // The subtype names are collected after the new part is created, so the dispatcher is written
    // from the parent's list as it stands then.
    GS::Array<GS::UniString> names;
    CollectSubtypeNames(parentUnId, names);
    WriteSubtypeDispatcher(dispatcherName, names);
}

void ManageCustomFloorPanels(short kindNumber, const GS::UniString& dispatcherName, const GS::Array<GS::UniString>& names)
{
    SubtypeDeletePanel dialog;
    dialog.SetPanelKind(kindNumber);
    dialog.SetDispatcherName(dispatcherName);
    dialog.SetSubtypeNames(names);
    dialog.Invoke();
}
