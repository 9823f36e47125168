/*
 * Creates one list object of a library part at a point and then writes named values into its
 * parameters. PlaceListObject takes the object tool's defaults and the part's default parameters,
 * held in a memo, and creates the element from them. It then passes those parameters to
 * WriteValues, which sets each value by name. A last change call applies only the parameters to
 * the placed object, so its position, layer and size stay as created.
 */
#include "annotation/FurnitureListObjects.hpp"

#include "shell/HeldMemo.hpp"
#include "shell/PlacedPart.hpp"

namespace {

void WriteValues(const PartParams& params, const ListObjectValues& values)
{
    // Reals and texts are set one name at a time. Columns are set as arrays whose row count is the
    // length of the column.
    for (const auto& entry : values.reals)
        params.SetReal(entry.key.ToCStr().Get(), entry.value);
    for (const auto& entry : values.texts)
        params.SetText(entry.key.ToCStr().Get(), entry.value);
    // An array keeps at least one row.
    for (const auto& entry : values.realColumns)
        if (!entry.value.empty())
            params.SetArray(entry.key.ToCStr().Get(), entry.value, Int32(entry.value.size()), -1);
    for (const auto& entry : values.textColumns)
        if (!entry.value.empty())
            params.SetTexts(entry.key.ToCStr().Get(), entry.value, Int32(entry.value.size()), 1);
}

}  // namespace

API_Guid PlaceListObject(Int32 libInd, const API_Coord& position, short layer, const ListObjectValues& values)
{
    API_Element element;
    BNZeroMemory(element);
    element.header.typeID = API_ObjectID;
    // The tool's defaults fill every element field first. The lines below then override only the
    // part, layer, size, position and angle.
    if (ACAPI_Element_GetDefaults(&element, nullptr) != NoError)
        return APINULLGuid;

    HeldMemo memo;
    double a = 0.0, b = 0.0;
    Int32 count = 0;
    // The part's own default size becomes the object's xRatio and yRatio, and its default
    // parameters go into the memo that the create call uses.
    if (ACAPI_LibPart_GetParams(libInd, &a, &b, &count, &memo->params) != NoError)
        return APINULLGuid;
    element.header.guid = APINULLGuid;
    element.header.layer = layer;
    element.object.libInd = libInd;
    element.object.xRatio = a;
    element.object.yRatio = b;
    element.object.pos = position;
    element.object.angle = 0.0;
    // The object is created with the part's defaults first. The list values are written
    // afterwards, so a failure in writing them still leaves a placed object whose GUID is
    // returned.
    if (ACAPI_Element_Create(&element, memo.Get()) != NoError)
        return APINULLGuid;

    WriteValues(PartParams(memo->params), values);
    API_Element mask;
    // The mask is cleared so that no element field changes. Only the memo's parameters are
    // applied, through APIMemoMask_AddPars.
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    ACAPI_Element_Change(&element, &mask, memo.Get(), APIMemoMask_AddPars, true);
    return element.header.guid;
}
