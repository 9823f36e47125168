// Records of the parameter-editing session ('OPAR', 'GPAR', 'CHGP', 'CPAR'):
// a library part's parameters (or a placed element's) opened, changed by
// name, read back as a whole list and closed.
#pragma once

#include "APIdefs_Elements.h"

// What the parameters belong to: a library part by index, with the element
// type it is placed as; with a GUID, the parameters of that placed element.
struct API_ParamOwnerType {
    Int32 libInd;
    API_ElemTypeID typeID;
    API_ElemVariationID varID;
    API_Guid guid;
};

// The session's parameter list (a new handle) and the part's A and B.
struct API_GetParamsType {
    API_AddParType** params;
    double a, b;
};

// One change by name (ASCII case ignored): a number, or a text when uStrValue is set.
struct API_ChangeParamType {
    Int32 index;
    char name[API_NameLen];
    Int32 ind1, ind2;
    double realValue;
    GS::UniString* uStrValue;
};
