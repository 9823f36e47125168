// Placed objects' parameter scripts: the stand-in runs no GDL, but counts
// each run together with the reads of elements' parameters, so that the
// order of a read and a run can be told (Host::ScriptRuns).
#include "HostInternals.hpp"

namespace headless {

void Host::NoteParamsRead(const API_Guid& element) { inner->lastParamsRead[element] = ++paramEvents; }

void Host::RecordScriptRun(const API_Guid& element)
{
    const auto read = inner->lastParamsRead.find(element);
    scriptRuns.push_back(ScriptRun{element, ++paramEvents, read != inner->lastParamsRead.end() ? read->second : 0});
}

GSErrCode RunParameterScript(Host& host, const API_Elem_Head* head)
{
    if (head == nullptr || host.GetModel().Find(head->guid) == nullptr)
        return APIERR_BADID;
    host.RecordScriptRun(head->guid);
    return NoError;
}

}  // namespace headless
