/*
 * Binds attribute pickers to the host's attribute lists and reads back the names of the attributes
 * they show. Only the layer, profile and building-material list types map to an attribute type;
 * any other list gives an empty name.
 */
#include "ceiling_gypsum/AttributePickers.hpp"

#include "shell/AttributeControls.hpp"
#include "shell/EnvironmentServices.hpp"

namespace {

// The attribute type a picker bound to `listType` lists; the zombie type for none.
API_AttrTypeID AttributeTypeOfList(Int32 listType)
{
    switch (listType) {
        case APIUserControlType_Layer: return API_LayerID;
        case APIUserControlType_Profile: return API_ProfileID;
        case APIUserControlType_BuildingMaterial: return API_BuildingMaterialID;
        default: return API_ZombieAttrID;
    }
}

}  // namespace

void BindAttributePicker(UC::UC257& picker, short pageId, API_UCTypeID listType, Int32 index)
{
    BindAttributeControl(pageId, picker.GetId(), listType);
    picker.SetValue(index);
}

GS::UniString AttributePickerName(const UC::UC257& picker)
{
    const API_AttrTypeID type = AttributeTypeOfList(picker.GetBoundType());
    if (type == API_ZombieAttrID)
        return GS::UniString();
    // The picker's value is the attribute index, looked up under the type its bound list shows.
    return GetAttributeName(picker.GetValue(), type);
}

GS::UniString MaterialName(Int32 index) { return GetAttributeName(index, API_BuildingMaterialID); }
