// User controls bound to the host's attribute lists with 'SUCC'.
#include "DGState.hpp"
#include "HeadlessDialogs.hpp"

namespace DG {

bool AttributeExists(Int32 boundType, Int32 index)
{
    API_AttrTypeID attrType = API_ZombieAttrID;
    switch (boundType) {
        case APIUserControlType_Layer: attrType = API_LayerID; break;
        case APIUserControlType_Material: attrType = API_MaterialID; break;
        case APIUserControlType_Profile: attrType = API_ProfileID; break;
        case APIUserControlType_BuildingMaterial: attrType = API_BuildingMaterialID; break;
        default: return true;
    }
    return headless::Host::Exists() && headless::Host::Current().GetModel().FindAttribute(attrType, API_AttributeIndex(index)) != nullptr;
}

}  // namespace DG

namespace headless::dialogs {

void BindUserControl(short dialogId, short item, Int32 type)
{
    if (DG::ItemState* s = DG::FindLiveItem(dialogId, item))
        if (s->kind == DG::ItemKind::UserControl) s->boundType = type;
}

}  // namespace headless::dialogs
