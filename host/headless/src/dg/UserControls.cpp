// User controls bound to the host's attribute lists with 'SUCC'.
#include "DGState.hpp"

namespace DG {

// Bindings are searched from the end, so the latest binding for this dialog item wins. The result
// is 0 with no host or no binding.
Int32 BoundUserControlType(short dialogId, short item)
{
    if (!headless::Host::Exists())
        return 0;
    const auto& bindings = headless::Host::Current().UserControlBindings();
    for (auto it = bindings.rbegin(); it != bindings.rend(); ++it)
        if (it->dialogID == dialogId && it->itemID == item)
            return it->type;
    return 0;
}

// Only layer, profile and building-material bindings are checked against the model's attributes.
// Any other type, 0 included, accepts every index. Without a host, the checked types fail.
bool AttributeExists(Int32 boundType, Int32 index)
{
    API_AttrTypeID attrType = API_ZombieAttrID;
    switch (boundType) {
        case APIUserControlType_Layer: attrType = API_LayerID; break;
        case APIUserControlType_Profile: attrType = API_ProfileID; break;
        case APIUserControlType_BuildingMaterial: attrType = API_BuildingMaterialID; break;
        default: return true;
    }
    return headless::Host::Exists() &&
           headless::Host::Current().GetModel().attributes.Find(attrType, API_AttributeIndex(index)) != nullptr;
}

}  // namespace DG
