// A tab's save button: the current view becomes a custom panel of its kind.
#include "custom_parts/CustomLibraryParts.hpp"
#include "shell/Reports.hpp"

void SaveCustomPanel(const GS::UniString& proposedName, short kindNumber, const GS::UniString& dispatcherName)
{
    IO::Location location(proposedName);
    if (!AskUniqueLibPartName(location))
        return;
    // Without the dispatcher's unique ID the new part would belong to no
    // dispatcher, and the dispatcher would be rewritten for the wrong parts.
    GS::UniString parentUnId;
    if (!GetLibPartUnIdByIndex(kindNumber, parentUnId)) {
        AlertPrintf("找不到自定义面板的父构件“%s”，自定义面板未保存，请先加载ZARVO图库", dispatcherName.ToCStr().Get());
        return;
    }
    SaveViewAsPicture(location);
    const GS::UniString name = PartNameOfLocation(location);
    LibPartSectionTable sections;
    LibPartSizeTable sizes;
    ReadLibPartSections(name, sections, sizes);
    CreateLibPartFromSections(sections, sizes, parentUnId);
    GS::Array<GS::UniString> names;
    CollectSubtypeNames(parentUnId, names);
    WriteSubtypeDispatcher(dispatcherName, names);
}
