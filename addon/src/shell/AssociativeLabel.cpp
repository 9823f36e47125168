/*
 * Creates a symbol label attached to a parent element. The label tool's defaults for the parent's
 * type are read with the host's auto-text flag switched off, and the flag is switched back on
 * afterwards. The label's parent, three pointer points, layer and leader settings then overwrite
 * those defaults before the element is created. A failure of either host call is beeped and its
 * code returned.
 */
#include "shell/AssociativeLabel.hpp"

#include <cstring>

#include "shell/HeldMemo.hpp"
#include "shell/Reports.hpp"

namespace {

bool AutoTextFlag()
{
    bool on = false;
    // A failed query reads as off, so the caller neither switches the flag off nor turns it back
    // on later.
    if (ACAPI_Goodies(APIAny_GetAutoTextFlagID, &on) != NoError)
        return false;
    return on;
}

void SetAutoTextFlag(bool on) { ACAPI_Goodies(APIAny_ChangeAutoTextFlagID, &on); }

// The label tool's defaults for a label of that parent type, read with the
// auto-text flag off; the flag is restored whatever the result.
GSErrCode LabelDefaults(API_Element& element, API_ElementMemo& memo, Int32 parentType, short labelPartIndex)
{
    const bool autoText = AutoTextFlag();
    // Only a flag that was on is switched off and later restored, so this call leaves the host's
    // setting as it found it.
    if (autoText)
        SetAutoTextFlag(false);
    BNZeroMemory(element);
    element.label.parentType = API_ElemTypeID(parentType);
    element.header.typeID = API_LabelID;
    const GSErrCode err = ACAPI_Element_GetDefaults(&element, &memo);
    // A text label keeps its text's angle in the value a symbol label reads.
    if (element.label.labelClass != API_LabelClass_Symbol)
        std::memcpy(&element.label.textValue, &element.label.angle, sizeof(element.label.textValue));
    element.label.libInd = labelPartIndex;
    if (autoText)
        SetAutoTextFlag(true);
    return err;
}

}  // namespace

GSErrCode CreateAssociativeLabel(short labelPartIndex, const API_Coord& firstPoint, const API_Coord& secondPoint,
                                 const API_Coord& thirdPoint, Int32 parentType, const API_Guid& parent, short layer)
{
    API_Element element;
    HeldMemo memo;
    // The memo filled with the defaults here is the one passed unchanged to the create call.
    GSErrCode err = LabelDefaults(element, *memo, parentType, labelPartIndex);
    if (err != NoError) {
        BeepApiError("ACAPI_Element_GetDefaults", err);
        return err;
    }

    API_LabelType& label = element.label;
    label.parent = parent;
    label.begC = firstPoint;
    label.midC = secondPoint;
    label.endC = thirdPoint;
    // Forced to symbol whatever class the defaults held, which is why LabelDefaults copied a text
    // label's angle into textValue first.
    label.labelClass = API_LabelClass_Symbol;
    label.head.layer = layer;
    label.framed = false;
    label.hasLeaderLine = true;
    label.anchorPoint = 0;
    // Off, so the label is placed through the three given points instead of at a default position.
    label.createAtDefaultPosition = false;

    err = ACAPI_Element_Create(&element, memo.Get());
    if (err != NoError)
        BeepApiError("ACAPI_Element_Create (Associative Label)", err);
    return err;
}
