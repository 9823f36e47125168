// The parameter-editing session: a library part's default parameters (or a
// placed element's) opened, changed by name, read back and closed. One
// session at a time; nothing in the model changes.
#include <cstring>
#include <optional>

#include "HostInternals.hpp"

namespace headless {
namespace {

// Shared by the functions below; host tells which host opened the session.
struct ParameterSession {
    const Host* host = nullptr;
    Int32 libInd = 0;
    StoredElement working;  // an object of the part carrying the edited values
};

// There is one session for the whole process, so an open replaces any session already open, even
// one of another host.
std::optional<ParameterSession>& Session()
{
    static std::optional<ParameterSession> session;
    return session;
}

// Null when nothing is open or another host opened the session.
ParameterSession* OpenSessionOf(const Host& host)
{
    std::optional<ParameterSession>& s = Session();
    return s && s->host == &host ? &*s : nullptr;
}

// Starts from the definition's value and replaces only the text when a string is given, or else
// only the real.
ParamValue ValueOfChange(const ParamDef& def, const API_ChangeParamType& change)
{
    ParamValue value = def.value;
    if (change.uStrValue != nullptr)
        value.text = change.uStrValue->GetUtf16();
    else
        value.real = change.realValue;
    return value;
}

}  // namespace

// Builds a working object of the part with ratios taken from the part's a and b. With a guid, the
// placed element must exist and be of the same part, and its overrides are copied so that edits
// start from its values. Any error leaves the open session as it was.
GSErrCode OpenParameters(Host& host, const API_ParamOwnerType* owner)
{
    if (owner == nullptr)
        return APIERR_BADPARS;
    const LibraryPart* part = host.FindPart(owner->libInd);
    if (part == nullptr)
        return APIERR_BADINDEX;
    ParameterSession session;
    session.host = &host;
    session.libInd = owner->libInd;
    session.working.element.header.typeID = API_ObjectID;
    session.working.element.object.libInd = owner->libInd;
    session.working.element.object.xRatio = part->a;
    session.working.element.object.yRatio = part->b;
    if (!IsNullGuid(owner->guid)) {
        const StoredElement* placed = host.GetModel().Find(owner->guid);
        if (placed == nullptr || LibraryPartIndexOf(placed->element) != owner->libInd)
            return APIERR_BADID;
        if (!placed->Extras().paramOverrides.empty())
            session.working.MutableExtras().paramOverrides = placed->Extras().paramOverrides;
    }
    Session() = std::move(session);
    return NoError;
}

GSErrCode GetActParameters(Host& host, API_GetParamsType* out)
{
    if (out == nullptr)
        return APIERR_BADPARS;
    ParameterSession* session = OpenSessionOf(host);
    if (session == nullptr)
        return APIERR_GENERAL;
    const LibraryPart* part = host.FindPart(session->libInd);
    if (part == nullptr)
        return APIERR_BADINDEX;
    // The list is built from the part's definitions with the working object's overrides applied.
    out->params = BuildParamList(*part, &session->working);
    out->a = session->working.element.object.xRatio;
    out->b = session->working.element.object.yRatio;
    return NoError;
}

GSErrCode ChangeAParameter(Host& host, const API_ChangeParamType* change)
{
    if (change == nullptr)
        return APIERR_BADPARS;
    ParameterSession* session = OpenSessionOf(host);
    if (session == nullptr)
        return APIERR_GENERAL;
    const LibraryPart* part = host.FindPart(session->libInd);
    if (part == nullptr)
        return APIERR_BADINDEX;
    // The name is read up to the field's size, so it needs no terminating zero; the first
    // definition whose name matches, ignoring case, is changed.
    const std::string name(change->name, strnlen(change->name, sizeof(change->name)));
    for (const ParamDef& def : part->params) {
        if (CHCompareASCII(def.name.c_str(), name.c_str(), CS_CaseInsensitive) != 0)
            continue;
        // Array parameters cannot be changed here; an unknown name also gives APIERR_BADPARS.
        if (def.isArray)
            return APIERR_BADPARS;
        return host.SetElementParam(session->working, def.name, ValueOfChange(def, *change)) ? NoError : APIERR_BADPARS;
    }
    return APIERR_BADPARS;
}

GSErrCode CloseParameters(Host& host)
{
    // Closing without this host's open session returns APIERR_GENERAL.
    if (OpenSessionOf(host) == nullptr)
        return APIERR_GENERAL;
    Session().reset();
    return NoError;
}

}  // namespace headless
