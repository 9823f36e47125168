// Polygons and lines given by a start point and the host's rubber input.
#include "shell/InputServices.hpp"

#include <cstdio>

#include "shell/HeldPolygonInput.hpp"
#include "shell/PointInput.hpp"
#include "shell/Reports.hpp"

namespace {

// The method PickPolygon passes to the host's polygon input; InputPolygonByMethod takes the
// caller's method instead.
constexpr Int32 PickPolygonMethod = 3;

struct InputPrompts {
    const char* start;
    const char* next;
};

// Each pair holds the prompt for the first click and the prompt for the rubber input.
// SetInputPrompt cuts both to fit the record's prompt field.
const InputPrompts pickPolygonPrompts = {"请点击起始点！", "请点击多边形点/多边形闭合结束或者点两下终点结束！"};
const InputPrompts polygonByMethodPrompts = {"请点击起始点!", "请点击多边形点,多边形闭合结束或者点两下终点结束!"};
const InputPrompts pickLinePrompts = {"请点击起始点！", "请点击终点！"};
const InputPrompts twoPointsPrompts = {"请点击起始点!", "请点击终点！"};

// The host takes the 3D component callback as an untyped pointer. Every input here passes
// Report3DComponent, so a component the host hands back is written to the report window.
void* ComponentCallback() { return reinterpret_cast<void*>(&Report3DComponent); }

// The record is handed to the caller only when the input succeeds; what a
// failed input left in it is released here, and the caller's stays zeroed.
bool InputPolygon(API_GetPolyType& poly, API_GetPointType& point, const InputPrompts& prompts, Int32 method)
{
    BNZeroMemory(poly);
    // The first click becomes the rubber input's start. A cancel or error here ends the input, and
    // the caller's polygon record stays zeroed.
    if (GetPointInput(prompts.start, point, PointInputAlert::Silent, &Report3DComponent) != NoError)
        return false;

    HeldPolygonInput input;
    SetInputPrompt(input->prompt, prompts.next);
    // The clicked point is passed on as the start, so the user does not click it a second time.
    input->startCoord = point.pos;
    input->method = method;
    input->getZCoords = true;
    input->useStartCoord = true;
    if (ACAPI_Interface(APIIo_GetPolyID, input.Get(), nullptr, ComponentCallback()) != NoError)
        return false;
    poly = input.Give();
    ReportPrintf("Polygon Coordinates:");
    return true;
}

bool InputLine(API_GetLineType& line, API_GetPointType& point, const InputPrompts& prompts)
{
    BNZeroMemory(line);
    if (GetPointInput(prompts.start, point, PointInputAlert::Silent, &Report3DComponent) != NoError)
        return false;

    SetInputPrompt(line.prompt, prompts.next);
    line.startCoord = point.pos;
    // Unlike the polygon input, the line record is filled in place. After a failed line input, the
    // caller's record keeps the prompt and start set above.
    if (ACAPI_Interface(APIIo_GetLineID, &line, nullptr, ComponentCallback()) != NoError)
        return false;
    ReportPrintf("Polygon Coordinates:");
    return true;
}

}  // namespace

bool PickPolygon(API_GetPolyType* poly, API_GetPointType* point)
{
    return InputPolygon(*poly, *point, pickPolygonPrompts, PickPolygonMethod);
}

bool InputPolygonByMethod(API_GetPolyType* poly, Int32 method)
{
    // This point is local: the caller gets only the polygon, and GetPointInput zeroes the point
    // before it is used.
    API_GetPointType point;
    return InputPolygon(*poly, point, polygonByMethodPrompts, method);
}

bool PickLine(API_GetLineType* line, API_GetPointType* point) { return InputLine(*line, *point, pickLinePrompts); }

bool InputTwoPoints(API_GetLineType* line)
{
    API_GetPointType point;
    return InputLine(*line, point, twoPointsPrompts);
}

void Report3DComponent(const API_Component3D* component)
{
    // A null component, or one with a null GUID, writes nothing.
    if (component == nullptr || IsNullGuid(component->guid))
        return;
    // snprintf cuts the text at 1024 bytes. The casts to long match the %ld conversions, whatever
    // the width of the index fields.
    char text[1024];
    std::snprintf(text, sizeof(text),
                  "guid: %s\ndbElemIdx: %ld\nbodyIdx: %ld\nipgon: %ld\nc.x: %f\nc.y: %f\nc.z: %f\nnormal.x: %f\nnormal.y: "
                  "%f\nnormal.z: %f\n",
                  APIGuidToString(component->guid).ToCStr().Get(), long(component->dbElemIdx), long(component->bodyIdx),
                  long(component->ipgon), component->c.x, component->c.y, component->c.z, component->normal.x,
                  component->normal.y, component->normal.z);
    ReportPrintf("%s", text);
}
