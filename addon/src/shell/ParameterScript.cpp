/*
 * Runs a placed object's GDL parameter script through the host, optionally after reading the
 * object into a PlacedPart first.
 */
#include "shell/ParameterScript.hpp"

#include "shell/PlacedPart.hpp"

GSErrCode RunParameterScript(const API_Guid& object)
{
    API_Elem_Head head;
    BNZeroMemory(head);
    head.typeID = API_ObjectID;
    head.guid = object;
    return ACAPI_Goodies(APIAny_RunGDLParScriptID, &head);
}

void ReadThenRunParameterScript(PlacedPart& part, const API_Guid& object)
{
    part.Read(object);
    RunParameterScript(object);
}
