// The names of element and window types.
#include "ElementTypes.hpp"

#include <array>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

namespace driver {

namespace {

// By type number, in the host's published order.
constexpr std::array<const char*, API_LastElemType + 1> TypeNames = {
    "",
    "wall",
    "column",
    "beam",
    "window",
    "door",
    "object",
    "lamp",
    "slab",
    "roof",
    "mesh",
    "dimension",
    "radial_dimension",
    "level_dimension",
    "angle_dimension",
    "text",
    "label",
    "zone",
    "fill",
    "line",
    "polyline",
    "arc",
    "circle",
    "spline",
    "hotspot",
    "section",
    "camera",
    "camera_set",
    "group",
    "section_element",
    "drawing",
    "picture",
    "detail",
    "elevation",
    "interior_elevation",
    "worksheet",
    "hotlink",
    "curtain_wall",
    "curtain_wall_segment",
    "curtain_wall_frame",
    "curtain_wall_panel",
    "curtain_wall_junction",
    "curtain_wall_accessory",
    "shell",
    "skylight",
    "morph",
    "change_marker",
};

// Pairs a window type with its name. Both lookups below scan WindowNames in order, so if a type or
// a name were listed twice, the first entry would win.
struct WindowName {
    API_WindowTypeID type;
    const char* name;
};
constexpr WindowName WindowNames[] = {
    {APIWind_FloorPlanID, "floor_plan"},
    {APIWind_SectionID, "section"},
    {APIWind_DetailID, "detail"},
    {APIWind_3DModelID, "3d"},
    {APIWind_LayoutID, "layout"},
    {APIWind_ElevationID, "elevation"},
    {APIWind_InteriorElevationID, "interior_elevation"},
    {APIWind_WorksheetID, "worksheet"},
};

}  // namespace

std::string ElementTypeName(API_ElemTypeID type)
{
    // Index 0 and any number past API_LastElemType (negative ones too) get no table name. For
    // example, type 0 gives "type_0".
    if (type > 0 && type <= API_LastElemType)
        return TypeNames[std::size_t(type)];
    return "type_" + std::to_string(Int32(type));
}

// This is the reverse of ElementTypeName. It accepts the table names and the "type_<digits>"
// fallback.
std::optional<API_ElemTypeID> ElementTypeFromName(const std::string& name)
{
    // A model file names a type per element.
    static const std::unordered_map<std::string_view, API_ElemTypeID> byName = [] {
        std::unordered_map<std::string_view, API_ElemTypeID> names;
        for (std::size_t i = 1; i < TypeNames.size(); ++i)
            names.emplace(TypeNames[i], API_ElemTypeID(i));
        return names;
    }();
    if (auto it = byName.find(name); it != byName.end())
        return it->second;
    // The name must be "type_" plus 1 to 6 digits, which means a size of 6 to 11. For example,
    // "type_42" gives 42. The length cap keeps atoi within int range. A '-' is not a digit, so the
    // "type_-3" that ElementTypeName writes for a negative type is not read back.
    if (name.rfind("type_", 0) == 0 && name.size() > 5 && name.size() < 12 &&
        name.find_first_not_of("0123456789", 5) == std::string::npos)
        return API_ElemTypeID(std::atoi(name.c_str() + 5));
    return std::nullopt;
}

std::string WindowTypeName(API_WindowTypeID type)
{
    for (const WindowName& w : WindowNames) {
        if (w.type == type)
            return w.name;
    }
    // An unknown window type gets "window_" plus its number. WindowTypeFromName returns nullopt
    // for such a name.
    return "window_" + std::to_string(Int32(type));
}

std::optional<API_WindowTypeID> WindowTypeFromName(const std::string& name)
{
    for (const WindowName& w : WindowNames) {
        if (name == w.name)
            return w.type;
    }
    return std::nullopt;
}

}  // namespace driver
