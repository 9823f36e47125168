// A tab's save button: the current view becomes a custom panel of its kind.
#include "custom_parts/CustomLibraryParts.hpp"
#include "custom_parts/SubtypeDeletePanel.hpp"
#include "shell/Reports.hpp"

void SaveCustomPanel(short kindNumber)
{
    const CustomPanelKind* kind = FindCustomPanelKind(kindNumber);
    if (kind == nullptr)
        return;
    const GS::UniString dispatcherName(kind->dispatcherName);
    IO::Location location{GS::UniString(kind->defaultName)};
    if (!AskUniqueLibPartName(location))
        return;
    // Without the dispatcher's unique ID the new part would belong to no
    // dispatcher, and the dispatcher would be rewritten for the wrong parts.
    GS::UniString parentUnId;
    if (!GetLibPartUnIdByIndex(kindNumber, parentUnId)) {
        AlertPrintf("找不到自定义面板的父构件“%s”，自定义面板未保存，请先加载ZARVO图库", dispatcherName.ToCStr().Get());
        return;
    }
    // Each step below works on what the one before made: the first that
    // fails ends the save with its error, and the dispatcher stays as it is.
    if (SaveViewAsPicture(location) != NoError)
        return;  // alerted by the save
    const GS::UniString name = PartNameOfLocation(location);
    LibPartSectionTable sections;
    LibPartSizeTable sizes;
    if (const GSErrCode err = ReadLibPartSections(name, sections, sizes); err != NoError) {
        // A part that is not there was alerted by the read; one it could not read is named here.
        if (sections.ContainsKey("name"))
            AlertPrintf("自定义面板“%s”未保存，无法读取保存的构件：%s", name.ToCStr().Get(), GetApiErrorName(err));
        return;
    }
    if (const GSErrCode err = CreateLibPartFromSections(sections, sizes, parentUnId); err != NoError) {
        AlertPrintf("自定义面板“%s”未保存，无法创建构件：%s", name.ToCStr().Get(), GetApiErrorName(err));
        return;
    }
    GS::Array<GS::UniString> names;
    CollectSubtypeNames(parentUnId, names);
    // The panel is made; without the dispatcher's new scripts no paving can call it.
    if (const GSErrCode err = WriteSubtypeDispatcher(dispatcherName, names); err != NoError)
        AlertPrintf("自定义面板“%s”已创建，但无法更新父构件“%s”的脚本，该面板尚不能使用：%s", name.ToCStr().Get(),
                    dispatcherName.ToCStr().Get(), GetApiErrorName(err));
}

void ManageCustomPanels(short kindNumber, const GS::Array<GS::UniString>& names)
{
    const CustomPanelKind* kind = FindCustomPanelKind(kindNumber);
    if (kind == nullptr)
        return;
    SubtypeDeletePanel dialog;
    dialog.SetPanelKind(kindNumber);
    dialog.SetDispatcherName(GS::UniString(kind->dispatcherName));
    dialog.SetSubtypeNames(names);
    dialog.Invoke();
}
