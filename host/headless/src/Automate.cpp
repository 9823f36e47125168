// Automation: the current window (showing the selection in 3D makes the 3D
// window current), zooming and saving the view as a library
// part. The stand-in draws nothing: a zoom records its elements, and a saved
// view is a part whose A and B span the selection (or the model) and whose
// scripts draw that box.
#include <algorithm>
#include <filesystem>

#include "HostInternals.hpp"

namespace headless {
namespace {

// A section, elevation or interior-elevation window is the view whose
// database the record names; the other windows show the model.
GSErrCode ChangeWindow(Host& host, const API_WindowInfo* info)
{
    if (info == nullptr)
        return APIERR_BADPARS;
    switch (info->typeID) {
        case APIWind_SectionID:
        case APIWind_ElevationID:
        case APIWind_InteriorElevationID: {
            const StoredElement* marker = MarkerOfDatabase(host.GetModel(), info->databaseUnId);
            if (marker == nullptr || ViewWindowOf(marker->element.header.typeID) != info->typeID)
                return APIERR_BADDATABASE;
            return SwitchDatabase(host, info->databaseUnId, info->typeID);
        }
        case APIWind_FloorPlanID:
        case APIWind_DetailID:
        case APIWind_3DModelID:
        case APIWind_LayoutID:
        case APIWind_DrawingID:
        case APIWind_WorksheetID: return SwitchDatabase(host, API_Guid{}, info->typeID);
        default: return APIERR_BADWINDOW;
    }
}

GSErrCode ZoomToElements(Host& host, const GS::Array<API_Guid>* guids)
{
    if (guids == nullptr)
        return APIERR_BADPARS;
    host.GetModel().lastZoom = guids->Std();
    return NoError;
}

// The box of the selection, or of every element when nothing is selected.
API_Box ViewBox(const Host& host)
{
    const Model& model = host.GetModel();
    const std::vector<API_Guid> shown = model.selection.empty() ? model.ElementsInOrder() : model.selection.Items();
    API_Box box{0.0, 0.0, 1.0, 1.0};
    bool any = false;
    for (const API_Guid& guid : shown) {
        const StoredElement* element = model.Find(guid);
        API_Box part;
        if (element == nullptr || !ElementBox(*element, part))
            continue;
        if (!any) {
            box = part;
            any = true;
            continue;
        }
        box = API_Box{std::min(box.xMin, part.xMin), std::min(box.yMin, part.yMin), std::max(box.xMax, part.xMax),
                      std::max(box.yMax, part.yMax)};
    }
    return box;
}

GSErrCode SaveViewAsPart(Host& host, const API_FileSavePars* file, const API_SavePars_Object*)
{
    if (file == nullptr || file->file == nullptr)
        return APIERR_BADPARS;
    if (file->fileTypeID != APIFType_Object)
        return APIERR_NOTSUPPORTED;
    IO::Name fileName;
    if (file->file->GetLastLocalName(&fileName) != NoError)
        return APIERR_BADNAME;
    const API_Box box = ViewBox(host);

    LibraryPart part;
    part.type = APILib_ObjectID;
    part.name = fileName.GetBase();
    part.ownUnID = NewUniqueId(host);
    part.location = file->file->GetPath();
    part.a = std::max(box.xMax - box.xMin, 0.01);
    part.b = std::max(box.yMax - box.yMin, 0.01);
    ParamsFromText("{\"params\":[]}", part);
    part.sections[API_Sect2DScript] = "rect2 0, 0, A, B";
    part.sections[API_Sect3DScript] = "block A, B, ZZYZX";

    const std::string path = host.MapPath(part.location.ToUtf8());
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (!WriteLibraryContainer(path, {&part}))
        return APIERR_GENERAL;
    // Saving again at the same place replaces the part saved there.
    for (LibraryPart& loaded : host.LibraryParts()) {
        if (!loaded.deleted && host.MapPath(loaded.location.ToUtf8()) == path) {
            part.index = loaded.index;
            loaded = std::move(part);
            ReindexParts(host);
            return NoError;
        }
    }
    part.index = Int32(host.LibraryParts().size() + 1);
    host.LibraryParts().push_back(std::move(part));
    ReindexParts(host);
    return NoError;
}

}  // namespace
}  // namespace headless

GSErrCode ACAPI_Automate(API_AutomateID code, void* par1, void* par2, void*)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    switch (code) {
        case APIDo_ChangeWindowID: return headless::ChangeWindow(*host, static_cast<const API_WindowInfo*>(par1));
        case APIDo_ZoomToElementsID: return headless::ZoomToElements(*host, static_cast<const GS::Array<API_Guid>*>(par1));
        case APIDo_SaveID:
            return headless::SaveViewAsPart(*host, static_cast<const API_FileSavePars*>(par1),
                                            static_cast<const API_SavePars_Object*>(par2));
        case APIDo_ShowSelectionIn3DID: host->GetModel().currentWindow = APIWind_3DModelID; return NoError;
        case APIDo_ZoomID:
        case APIDo_RebuildID:
        case APIDo_RedrawID: return NoError;
        default: return APIERR_NOTSUPPORTED;
    }
}
