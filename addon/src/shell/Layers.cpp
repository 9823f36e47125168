// Attributes by index, and making layers usable or hidden.
#include "shell/EnvironmentServices.hpp"

#include "shell/Reports.hpp"

namespace {

const char* const LayerModifyFailure = "Unable to modify the layer \"2D Drafting - General\"";

// Clears one flag of the layer and writes it back; false when the host refused.
bool ClearLayerFlag(API_Attribute& layer, GSFlags flag, GSErrCode& err)
{
    // Cleared in the caller's record before the write, so it stays cleared there even when the
    // host refuses.
    layer.header.flags &= ~flag;
    err = ACAPI_Attribute_Modify(&layer, nullptr);
    if (err != NoError) {
        AlertApiError(LayerModifyFailure, err);
        return false;
    }
    return true;
}

}  // namespace

// Only type and index are set on a zeroed record; the host fills the rest and its error is
// returned as is.
GSErrCode GetAttributeByIndex(API_Attribute& attribute, API_AttrTypeID& type, short index)
{
    BNZeroMemory(attribute);
    attribute.header.typeID = type;
    attribute.header.index = index;
    return ACAPI_Attribute_Get(&attribute);
}

GS::UniString GetAttributeName(Int32 index, Int32 type)
{
    GS::UniString name;
    API_Attribute attribute;
    BNZeroMemory(attribute);
    attribute.header.typeID = type;
    attribute.header.index = API_AttributeIndex(index);
    // The host writes the name into the local string; a failed read returns empty text, like an
    // empty name.
    attribute.header.uniStringNamePtr = &name;
    if (ACAPI_Attribute_Get(&attribute) != NoError)
        return GS::UniString();
    return name;
}

void MakeLayerUsable(short layerIndex, bool notify)
{
    API_Attribute layer;
    BNZeroMemory(layer);
    layer.header.typeID = API_LayerID;
    layer.header.index = layerIndex;
    GSErrCode err = ACAPI_Attribute_Get(&layer);
    if (err != NoError) {
        AlertApiError("Unable to get the layer definition", err);
        return;
    }

    // Hidden is cleared before locked, each by its own write; if that write fails the lock stays
    // as it was.
    if (layer.header.flags & APILay_Hidden) {
        if (notify)
            AlertPrintf("所选图层是隐藏图层，此操作将显示此图层");
        if (!ClearLayerFlag(layer, APILay_Hidden, err))
            return;
    }
    if (layer.header.flags & APILay_Locked) {
        if (notify)
            AlertPrintf("所选图层是锁定图层，此操作将解锁此图层");
        if (!ClearLayerFlag(layer, APILay_Locked, err))
            return;
    }
    DebugPrintResult(err);
}

GSErrCode HideLayerByName(const GS::UniString& layerName)
{
    API_Attribute layer;
    BNZeroMemory(layer);
    layer.header.typeID = API_LayerID;
    // A name longer than the field is cut to fit, and the cut name is searched.
    CHTruncate(layerName.ToCStr().Get(), layer.header.name, Int32(sizeof(layer.header.name)));

    // Search sets the index from the name, Get reads the whole record; the first error is
    // returned.
    GSErrCode err = ACAPI_Attribute_Search(&layer.header);
    if (err == NoError)
        err = ACAPI_Attribute_Get(&layer);
    if (err == NoError) {
        layer.header.flags |= APILay_Hidden;
        err = ACAPI_Attribute_Modify(&layer, nullptr);
    }
    return err;
}
