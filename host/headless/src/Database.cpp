// Databases: the floor plan and the 3D model, with the current window.
#include "HostInternals.hpp"

namespace headless {
namespace {

void Describe(const Host& host, API_WindowTypeID type, API_DatabaseInfo& info)
{
    const bool plan = type != APIWind_3DModelID;
    info.typeID = plan ? APIWind_FloorPlanID : APIWind_3DModelID;
    info.index = plan ? host.GetModel().currentStory : 0;
    info.databaseUnId = plan ? host.Inner().floorPlanDatabase : host.Inner().modelDatabase;
    const GS::UniString name(plan ? "Floor Plan" : "3D Window");
    GSUnicodeCopy(info.name, name.ToUStr(), USize(sizeof(info.name) / sizeof(info.name[0])));
}

GSErrCode DatabaseInfo(const Host& host, API_DatabaseInfo* info)
{
    if (info == nullptr)
        return APIERR_BADPARS;
    const API_Guid wanted = info->databaseUnId;
    if (wanted == host.Inner().floorPlanDatabase)
        Describe(host, APIWind_FloorPlanID, *info);
    else if (wanted == host.Inner().modelDatabase)
        Describe(host, APIWind_3DModelID, *info);
    else
        return APIERR_BADDATABASE;
    return NoError;
}

// The element's box: its plan extent, and its elevation range where it has one.
GSErrCode CalcBounds(const Host& host, const API_Elem_Head* head, API_Box3D* box)
{
    if (head == nullptr || box == nullptr)
        return APIERR_BADPARS;
    const StoredElement* element = host.GetModel().Find(head->guid);
    if (element == nullptr)
        return APIERR_BADID;
    API_Box plan{};
    if (!ElementBox(*element, plan))
        return APIERR_GENERAL;
    *box = API_Box3D{plan.xMin, plan.yMin, 0.0, plan.xMax, plan.yMax, 0.0};
    return NoError;
}

}  // namespace
}  // namespace headless

GSErrCode ACAPI_Database(API_DatabaseID code, void* par1, void* par2, void*)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    switch (code) {
        case APIDb_GetDatabaseInfoID:
            return headless::DatabaseInfo(*host, static_cast<API_DatabaseInfo*>(par1));
        case APIDb_GetCurrentDatabaseID:
            if (par1 == nullptr)
                return APIERR_BADPARS;
            headless::Describe(*host, host->GetModel().currentWindow, *static_cast<API_DatabaseInfo*>(par1));
            return NoError;
        case APIDb_GetCurrentWindowID: {
            if (par1 == nullptr)
                return APIERR_BADPARS;
            API_WindowInfo& info = *static_cast<API_WindowInfo*>(par1);
            API_DatabaseInfo database{};
            headless::Describe(*host, host->GetModel().currentWindow, database);
            info.typeID = host->GetModel().currentWindow;
            info.index = database.index;
            info.databaseUnId = database.databaseUnId;
            return NoError;
        }
        case APIDb_GetElementInfoStringID:
            return headless::GetElementInfoString(*host, static_cast<const API_Guid*>(par1), static_cast<GS::UniString*>(par2));
        case APIDb_ChangeElementInfoStringID:
            return headless::ChangeElementInfoString(*host, static_cast<const API_Guid*>(par1),
                                                     static_cast<const GS::UniString*>(par2));
        case APIDb_CalcBoundsID:
            return headless::CalcBounds(*host, static_cast<const API_Elem_Head*>(par1), static_cast<API_Box3D*>(par2));
        default:
            return APIERR_NOTSUPPORTED;
    }
}
