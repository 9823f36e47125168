/*
 * Places library-part objects in two stages. PrepareCeilObject fills a draft with the Object
 * tool's defaults, the part index and the part's default parameter list. PlaceFromDraft creates
 * one object at an anchor and, only when creation succeeds, sets the layer and runs the caller's
 * writer before a single element change. CreateCeilObject records the new GUID in the job and in
 * the optional outputs, and PlaceCeilObject runs prepare and create once for a single object.
 */
#include "ceiling_gypsum/PlaceCeilObject.hpp"

bool PrepareCeilObject(Int32 libPartIndex, CeilObjectDraft& draft)
{
    BNZeroMemory(draft.element);
    // The old memo is released first, so a reused draft does not keep an earlier part's parameter
    // list.
    draft.memo.Release();
    draft.paramCount = 0;
    draft.element.header.typeID = API_ObjectID;
    ACAPI_Element_GetDefaults(&draft.element, nullptr);
    draft.element.object.libInd = libPartIndex;
    // a and b receive the part's default A/B sizes, which are discarded; only the parameter list
    // and its count are kept.
    double a = 0.0, b = 0.0;
    return ACAPI_LibPart_GetParams(libPartIndex, &a, &b, &draft.paramCount, &draft.memo->params) == NoError;
}

CeilPlacement PlaceFromDraft(CeilObjectDraft& draft, const API_Coord3D& anchor, double angle, bool mirrored, Int32 layer,
                             const CeilParamWriter& write)
{
    CeilPlacement placement;
    API_Element& element = draft.element;
    element.object.pos.x = anchor.x;
    element.object.pos.y = anchor.y;
    element.object.level = anchor.z;
    element.object.angle = angle;
    element.object.reflected = mirrored;
    // On failure the placement stays created=false and changed=false, and nothing is written.
    if (ACAPI_Element_Create(&element, draft.memo.Get()) != NoError)
        return placement;
    placement.created = true;
    placement.guid = element.header.guid;

    // The layer is set after creation, so it reaches the object only through the masked change
    // below.
    element.header.layer = API_AttributeIndex(layer);
    // With no parameter list the writer is skipped, but the change still runs and applies the
    // layer.
    if (write && draft.memo->params != nullptr)
        write(draft.memo->params, draft.paramCount);

    API_Element mask;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    ACAPI_ELEMENT_MASK_SET(mask, API_Elem_Head, layer);
    // The mask covers only the header's layer. APIMemoMask_AddPars makes the change also take the
    // parameter list the writer filled.
    placement.changed = ACAPI_Element_Change(&element, &mask, draft.memo.Get(), APIMemoMask_AddPars, true) == NoError;
    return placement;
}

bool CreateCeilObject(BoardCeilingJob& job, CeilObjectDraft& draft, const API_Coord3D& anchor, double angle, bool mirrored,
                      Int32 layer, const CeilParamWriter& write, API_Guid* guid, GS::Array<API_Guid>* callerList)
{
    const CeilPlacement placement = PlaceFromDraft(draft, anchor, angle, mirrored, layer, write);
    if (!placement.created)
        return false;
    // The GUID is recorded as soon as the object exists, even if the later change fails.
    job.createdElements.Push(placement.guid);
    if (callerList != nullptr)
        callerList->Push(placement.guid);
    if (guid != nullptr)
        *guid = placement.guid;
    return placement.changed;
}

void ReleaseCeilObject(CeilObjectDraft& draft)
{
    draft.memo.Release();
    draft.paramCount = 0;
}

bool PlaceCeilObject(BoardCeilingJob& job, Int32 libPartIndex, const API_Coord3D& anchor, double angle, bool mirrored,
                     Int32 layer, const CeilParamWriter& write, API_Guid* guid, GS::Array<API_Guid>* callerList)
{
    CeilObjectDraft draft;
    // The result is ignored because a draft without a parameter list can still be created.
    PrepareCeilObject(libPartIndex, draft);
    return CreateCeilObject(job, draft, anchor, angle, mirrored, layer, write, guid, callerList);
}
