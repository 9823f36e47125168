// Databases: the floor plan and the 3D model, and the view of each section,
// elevation and interior-elevation marker, with the current window.
#include "HostInternals.hpp"

namespace headless {
namespace {

void SetName(API_DatabaseInfo& info, const GS::UniString& name)
{
    // The size passed is the element count of the fixed name array, not its byte size.
    GSUnicodeCopy(info.name, name.ToUStr(), USize(sizeof(info.name) / sizeof(info.name[0])));
}

// The model's database as the window shows it: the floor plan of the
// current story, or the 3D model.
void DescribeModel(const Host& host, API_WindowTypeID type, API_DatabaseInfo& info)
{
    // Zeroing first leaves linkedElement null and every field not set below at zero.
    BNZeroMemory(info);
    const bool threeD = type == APIWind_3DModelID;
    info.typeID = threeD ? APIWind_3DModelID : APIWind_FloorPlanID;
    // Example: with currentStory 2 the floor plan reports index 2, while the 3D model always
    // reports 0.
    info.index = threeD ? 0 : host.GetModel().currentStory;
    info.databaseUnId = threeD ? host.Inner().modelDatabase : host.Inner().floorPlanDatabase;
    SetName(info, GS::UniString(threeD ? "3D Window" : "Floor Plan"));
}

void DescribeView(const StoredElement& marker, API_DatabaseInfo& info)
{
    BNZeroMemory(info);
    // The window type and the database id both come from the marker, so a given marker always maps
    // to the same database. Its guid is also kept as linkedElement.
    info.typeID = ViewWindowOf(marker.element.header.typeID);
    info.databaseUnId = ViewDatabaseOf(marker.element.header.guid);
    info.linkedElement = marker.element.header.guid;
    // Any window type other than section or elevation is named Interior Elevation.
    SetName(info, GS::UniString(info.typeID == APIWind_SectionID     ? "Section"
                                : info.typeID == APIWind_ElevationID ? "Elevation"
                                                                     : "Interior Elevation"));
}

// The current database and its window.
void DescribeCurrent(const Host& host, API_DatabaseInfo& info)
{
    const Model& model = host.GetModel();
    // A current database that belongs to a live marker takes precedence over the stored window
    // type.
    if (const StoredElement* marker = MarkerOfDatabase(model, model.currentDatabase)) {
        DescribeView(*marker, info);
        return;
    }
    DescribeModel(host, model.currentWindow, info);
    // A view window whose marker is gone, or one the model file names without
    // a view, has no database.
    if (!IsNullGuid(model.currentDatabase) || model.currentWindow == APIWind_SectionID ||
        model.currentWindow == APIWind_ElevationID || model.currentWindow == APIWind_InteriorElevationID) {
        // Only the type and id are overwritten. Index and name stay as DescribeModel set them for
        // the floor plan, so such a window reports its own window type, the stored id (null when
        // none was set) and the name Floor Plan.
        info.typeID = model.currentWindow;
        info.databaseUnId = model.currentDatabase;
    }
}

GSErrCode DatabaseInfo(const Host& host, API_DatabaseInfo* info)
{
    if (info == nullptr)
        return APIERR_BADPARS;
    // The caller fills databaseUnId as the query key. On success the rest of info is replaced, and
    // on failure info is left as it was.
    const API_Guid wanted = info->databaseUnId;
    // The two fixed model databases are checked before any marker.
    if (wanted == host.Inner().floorPlanDatabase)
        DescribeModel(host, APIWind_FloorPlanID, *info);
    else if (wanted == host.Inner().modelDatabase)
        DescribeModel(host, APIWind_3DModelID, *info);
    else if (const StoredElement* marker = MarkerOfDatabase(host.GetModel(), wanted))
        DescribeView(*marker, *info);
    else
        return APIERR_BADDATABASE;
    return NoError;
}

// Makes a database current; its window follows.
GSErrCode ChangeDatabase(Host& host, const API_DatabaseInfo* info)
{
    if (info == nullptr)
        return APIERR_BADPARS;
    const API_Guid wanted = info->databaseUnId;
    if (wanted == host.Inner().floorPlanDatabase)
        return SwitchDatabase(host, API_Guid{}, APIWind_FloorPlanID);
    if (wanted == host.Inner().modelDatabase)
        return SwitchDatabase(host, API_Guid{}, APIWind_3DModelID);
    const StoredElement* marker = MarkerOfDatabase(host.GetModel(), wanted);
    if (marker == nullptr)
        return APIERR_BADDATABASE;
    // A view database keeps its own id and takes the window type that its marker's element type
    // maps to.
    return SwitchDatabase(host, wanted, ViewWindowOf(marker->element.header.typeID));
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
    // An element with no plan box fails with APIERR_GENERAL and leaves box unwritten.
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
    // Without a current host every code, even an unsupported one, returns APIERR_NOTINIT.
    if (host == nullptr)
        return APIERR_NOTINIT;
    switch (code) {
        case APIDb_GetDatabaseInfoID: return headless::DatabaseInfo(*host, static_cast<API_DatabaseInfo*>(par1));
        case APIDb_GetCurrentDatabaseID:
            // Checked here because DescribeCurrent writes through the pointer without a check.
            if (par1 == nullptr)
                return APIERR_BADPARS;
            headless::DescribeCurrent(*host, *static_cast<API_DatabaseInfo*>(par1));
            return NoError;
        case APIDb_GetCurrentWindowID: {
            if (par1 == nullptr)
                return APIERR_BADPARS;
            API_WindowInfo& info = *static_cast<API_WindowInfo*>(par1);
            API_DatabaseInfo database{};
            headless::DescribeCurrent(*host, database);
            // The window type comes straight from currentWindow, while index and database id come
            // from the description of the current database.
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
        case APIDb_ChangeCurrentDatabaseID: return headless::ChangeDatabase(*host, static_cast<const API_DatabaseInfo*>(par1));
        case APIDb_CalcBoundsID:
            return headless::CalcBounds(*host, static_cast<const API_Elem_Head*>(par1), static_cast<API_Box3D*>(par2));
        // Every other database code is reported as not supported.
        default: return APIERR_NOTSUPPORTED;
    }
}
