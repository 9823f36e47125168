// Interactive input, answered by the scripted user: points, lines, polygons
// and element clicks take the next scripted answer; an exhausted script or a
// cancel answers APIERR_CANCEL. An answer of another kind is a cancel too,
// with a note in the log for the script's author. Every request is logged
// with its prompt.
#include <cstring>

#include "HostInternals.hpp"

namespace headless {
namespace {

// Maps an answer kind to the word the log uses. TakeAnswer writes it as the "answer" field, and
// Refusal uses it to name both the answer given and the kinds expected. A value outside the switch
// gives an empty word.
const char* KindName(InputAnswer::Kind kind)
{
    switch (kind) {
        case InputAnswer::Kind::Cancel: return "cancel";
        case InputAnswer::Kind::Point: return "point";
        case InputAnswer::Kind::Line: return "line";
        case InputAnswer::Kind::Polygon: return "polygon";
        case InputAnswer::Kind::Element: return "element";
        case InputAnswer::Kind::Error: return "error";
    }
    return "";
}

// Reads the fixed 256-byte prompt field up to its first NUL. A field with no NUL is taken whole,
// so reading never runs past the array.
std::string PromptOf(const char (&prompt)[256]) { return std::string(prompt, strnlen(prompt, sizeof(prompt))); }

// The next answer, or a cancel when the script is exhausted; logged.
InputAnswer TakeAnswer(Host& host, const char* request, const std::string& prompt)
{
    InputAnswer answer;
    if (!host.PendingInputs().empty()) {
        // The answer leaves the queue, so each scripted answer serves exactly one request, whether
        // or not its kind fits.
        answer = std::move(host.PendingInputs().front());
        host.PendingInputs().pop_front();
    }
    // Every request is logged here, before its kind is checked, so a refused answer still shows in
    // the log under its own kind.
    LogEntryOf(host, "input", prompt, {{"request", request}, {"answer", KindName(answer.kind)}});
    return answer;
}

// The result for an answer that is not of the wanted kinds; 0 when it is.
GSErrCode Refusal(Host& host, const InputAnswer& answer, std::initializer_list<InputAnswer::Kind> wanted,
                  const std::string& prompt)
{
    // Cancel and Error come before the kind match. An Error answer hands its own scripted code to
    // the caller, even when the request wanted other kinds.
    if (answer.kind == InputAnswer::Kind::Cancel)
        return APIERR_CANCEL;
    if (answer.kind == InputAnswer::Kind::Error)
        return answer.error;
    for (InputAnswer::Kind kind : wanted)
        if (answer.kind == kind)
            return NoError;
    // Builds the list of expected kinds for the note. For example, GetPoint wants Point or
    // Element; a Line answer logs "…is a line, not a point or element: taken as a cancel".
    std::string expected;
    for (InputAnswer::Kind kind : wanted)
        expected += (expected.empty() ? "" : " or ") + std::string(KindName(kind));
    LogEntryOf(host, "note",
               "the scripted answer to \"" + prompt + "\" is a " + KindName(answer.kind) + ", not a " + expected +
                   ": taken as a cancel");
    return APIERR_CANCEL;
}

// The neig of a click: the element given, or the one the host finds at the point.
API_Neig ClickedNeig(Host& host, const InputAnswer& answer)
{
    // Only an Element answer carries a click, so a Point answer leaves the neig empty.
    if (answer.kind != InputAnswer::Kind::Element)
        return API_Neig{};
    const StoredElement* element = nullptr;
    // An element named by GUID but not in the model gets a note and an empty neig, not an error,
    // so GetPoint still succeeds.
    if (answer.element.has_value()) {
        element = host.GetModel().Find(*answer.element);
        if (element == nullptr)
            LogEntryOf(host, "note", "the clicked element " + APIGuidToString(*answer.element).ToUtf8() + " does not exist");
    } else {
        // Without a GUID, the click takes whatever element ElementAt finds at the answer's point,
        // limited to visible layers and the current story.
        element =
            ElementAt(host, API_Coord{answer.point.x, answer.point.y}, API_ZombieElemID, APIFilt_OnVisLayer | APIFilt_OnActFloor);
    }
    return element != nullptr ? NeigOfElement(*element) : API_Neig{};
}

GSErrCode GetPoint(Host& host, API_GetPointType* point)
{
    if (point == nullptr)
        return APIERR_BADPARS;
    const std::string prompt = PromptOf(point->prompt);
    const InputAnswer answer = TakeAnswer(host, "point", prompt);
    const GSErrCode err = Refusal(host, answer, {InputAnswer::Kind::Point, InputAnswer::Kind::Element}, prompt);
    if (err != NoError)
        return err;
    // The whole answer point goes into pos, but only its x and y go into pickedPoints. A point is
    // recorded only when the request succeeds.
    point->pos = answer.point;
    point->neig = ClickedNeig(host, answer);
    host.Inner().pickedPoints.push_back(API_Coord{answer.point.x, answer.point.y});
    return NoError;
}

GSErrCode GetLine(Host& host, API_GetLineType* line)
{
    if (line == nullptr)
        return APIERR_BADPARS;
    const std::string prompt = PromptOf(line->prompt);
    const InputAnswer answer = TakeAnswer(host, "line", prompt);
    const GSErrCode err = Refusal(host, answer, {InputAnswer::Kind::Line}, prompt);
    if (err != NoError)
        return err;
    // Only pos is filled, from the answer's end; the answer's start is not written anywhere in the
    // record.
    line->pos = answer.end;
    return NoError;
}

// While handedOver lives, the handle is recorded as made by "an input's polygon", so
// live-allocation checks count it against the add-on. The handle is zero-filled and holds count
// records.
template <typename T>
T** NewHandle(std::size_t count)
{
    HandedOver handedOver("an input's polygon");
    return reinterpret_cast<T**>(BMAllocateHandle(GSSize(count * sizeof(T)), ALLOCATE_CLEAR));
}

// The polygon as the host returns it: 1-based vertices, the first repeated at
// the end of a closed polygon, arcs by 1-based begin and end vertex.
GSErrCode GetPolygon(Host& host, API_GetPolyType* poly)
{
    if (poly == nullptr)
        return APIERR_BADPARS;
    const std::string prompt = PromptOf(poly->prompt);
    const InputAnswer answer = TakeAnswer(host, "polygon", prompt);
    GSErrCode err = Refusal(host, answer, {InputAnswer::Kind::Polygon}, prompt);
    if (err != NoError)
        return err;

    std::vector<API_Coord> vertices = answer.coords;
    // A scripted polygon whose last vertex repeats its first counts as closed, and the repeat is
    // dropped so it can be added back below like any other closed polygon. For example, five
    // points with first equal to last give n = 4.
    const bool closedByRepeat = vertices.size() >= 2 && vertices.front() == vertices.back();
    if (closedByRepeat)
        vertices.pop_back();
    const bool polylineMethod = poly->method == APIPolyGetMethod_Polyline || poly->method == APIPolyGetMethod_PolygonOrPolyline;
    // The polygon is open only when the answer says open and the method allows a polyline. A pure
    // polygon method closes even an open answer.
    const bool closed = closedByRepeat || !answer.open || !polylineMethod;
    const std::size_t n = vertices.size();
    // A closed polygon needs at least 3 distinct vertices and an open one at least 2; fewer is
    // taken as a cancel.
    if (n < (closed ? 3u : 2u)) {
        LogEntryOf(host, "note", "the scripted polygon for \"" + prompt + "\" has too few vertices: taken as a cancel");
        return APIERR_CANCEL;
    }

    // Slot 0 is unused because vertices are 1-based, so the handle has count + 1 slots. For
    // example, a closed square has n = 4 and count = 5: slots 1 to 4 hold the vertices and slot 5
    // repeats vertex 1.
    const std::size_t count = closed ? n + 1 : n;
    poly->coords = NewHandle<API_Coord>(count + 1);
    for (std::size_t i = 0; i < n; ++i)
        (*poly->coords)[i + 1] = vertices[i];
    if (closed)
        (*poly->coords)[n + 1] = vertices[0];
    std::vector<API_PolyArc> arcs;
    for (const auto& arc : answer.arcs) {
        const Int32 begin = arc.first;
        // arc.first is the 0-based index of the arc's begin vertex. A closed polygon has n edges,
        // the last ending on the repeated vertex; an open one has n − 1. Out-of-range begins and
        // zero angles are dropped silently. For example, closed n = 4 with begin 3 gives an arc
        // from 4 to 5.
        if (begin < 0 || std::size_t(begin) >= (closed ? n : n - 1) || arc.second == 0.0)
            continue;
        arcs.push_back(API_PolyArc{begin + 1, begin + 2, arc.second});
    }
    // parcs stays null when there are no arcs, so the caller never gets an empty handle.
    poly->parcs = nullptr;
    if (!arcs.empty()) {
        poly->parcs = NewHandle<API_PolyArc>(arcs.size());
        std::memcpy(*poly->parcs, arcs.data(), arcs.size() * sizeof(API_PolyArc));
    }
    // The z handle matches the coordinate slots but is left zero-filled; no heights are written
    // into it.
    poly->zCoords = poly->getZCoords ? NewHandle<double>(count + 1) : nullptr;
    // nCoords counts the closing repeat but not the unused slot 0.
    poly->nCoords = Int32(count);
    poly->nArcs = Int32(arcs.size());
    return NoError;
}

// With no scripted answer left, the dialog counts as cancelled: confirmed stays false and the
// result is still NoError. Otherwise the chosen path replaces the location. The location's current
// path is logged as the prompt.
GSErrCode LibPartSaveDialog(Host& host, bool* confirmed, IO::Location* location)
{
    if (confirmed == nullptr || location == nullptr)
        return APIERR_BADPARS;
    *confirmed = false;
    std::optional<std::string> chosen;
    if (!host.PendingLibPartSaveAnswers().empty()) {
        chosen = host.PendingLibPartSaveAnswers().front();
        host.PendingLibPartSaveAnswers().pop_front();
    }
    LogEntryOf(host, "input", location->GetPath().ToUtf8(),
               {{"request", "library part file"}, {"answer", chosen ? *chosen : std::string("cancel")}});
    if (!chosen)
        return NoError;
    *location = IO::Location(GS::UniString(*chosen));
    *confirmed = true;
    return NoError;
}

}  // namespace
}  // namespace headless

// The host check comes first, so every code answers APIERR_NOTINIT without a host. Each handler
// checks its own arguments, and unlisted codes get APIERR_NOTSUPPORTED.
GSErrCode ACAPI_Interface(API_InterfaceID code, void* par1, void* par2, void*, void*, void*)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    switch (code) {
        case APIIo_GetPointID: return headless::GetPoint(*host, static_cast<API_GetPointType*>(par1));
        case APIIo_GetLineID: return headless::GetLine(*host, static_cast<API_GetLineType*>(par1));
        case APIIo_GetPolyID: return headless::GetPolygon(*host, static_cast<API_GetPolyType*>(par1));
        // The callback record is handed to the host to bind; a null record is refused with
        // APIERR_BADPARS.
        case APIIo_SetUserControlCallbackID:
            if (par1 == nullptr)
                return APIERR_BADPARS;
            host->BindUserControl(*static_cast<const API_UCCallbackType*>(par1));
            return NoError;
        case APIIo_SaveLibPartFileDialogID:
            return headless::LibPartSaveDialog(*host, static_cast<bool*>(par1), static_cast<IO::Location*>(par2));
        default: return APIERR_NOTSUPPORTED;
    }
}
