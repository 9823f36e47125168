#include "floor/FloorValueChanges.hpp"

#include <cmath>
#include <cstdlib>

#include "floor/ContourParams.hpp"
#include "floor/FloorElements.hpp"
#include "shell/PlacedPart.hpp"
#include "geometry/ContourOffset.hpp"
#include "geometry/ContourOrientation.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "geometry/Pi.hpp"

namespace {

constexpr std::size_t MaxWidths = 99;
constexpr std::size_t MaxMaterials = 99;
constexpr std::size_t MaxWoodBaseLayers = 49;

std::function<int()>& RefreshNumberSource()
{
    static std::function<int()> source = [] { return std::rand() % 32768; };
    return source;
}

template <typename T>
std::vector<double> Numbers(const GS::Array<T>& values)
{
    std::vector<double> numbers;
    for (const T& v : values)
        numbers.push_back(double(v));
    return numbers;
}

void WriteBaseLayers(const PartParams& o, const FloorPaving& v)
{
    o.SetNumbers("ZARVO_SpacerThick", Numbers(v.baseLayerThicknesses));
    o.SetNumbers("ZARVO_SpacerBMat", Numbers(v.baseLayerMaterials));
    o.SetReal("ZARVO_SpacerNum", double(v.baseLayerThicknesses.GetSize()));
}

// The outline stored in the object set back by the record's joint.
void WriteSetBackOutline(const PartParams& o, double setBackJoint)
{
    ContourParamValues stored;
    stored.polyCoords = o.Numbers("polyCoords");
    stored.angle = o.Numbers("angle");
    stored.hole = o.Numbers("hole");
    stored.totalPoint = o.Real("total_point");
    ContourList list = StoredFullList(stored);
    const double outerCount = o.Real("array_Backline_Num");
    FlatContour outline;
    for (USize i = 0; i < list.GetSize() && double(i) < outerCount; ++i) {
        outline.Push(list[i].x);
        outline.Push(list[i].y);
        outline.Push(0.0);
        outline.Push(list[i].arcAngle * 360.0 / (2.0 * Pi));
    }
    MakeContourClockwise(outline);
    for (USize k = 0; k < FlatVertexCount(outline); ++k)
        outline[FlatVertexSize * k + 3] = -outline[FlatVertexSize * k + 3];
    OffsetContour(outline, setBackJoint);

    std::vector<OuterTuple> tuples = OuterContourTuples(list);
    const bool clockwise = IsContourClockwise(list);
    OrderOuterTuplesClockwise(clockwise, tuples);
    std::vector<double> coords, angles;
    for (std::size_t i = 0; i < tuples.size() && i < FlatVertexCount(outline); ++i) {
        coords.insert(coords.end(), {outline[FlatVertexSize * i], outline[FlatVertexSize * i + 1], tuples[i].centreX,
                                     tuples[i].centreY});
        const double magnitude = std::fabs(outline[FlatVertexSize * i + 3]) * 2.0 * Pi / 360.0;
        angles.push_back((clockwise ? 1.0 : -1.0) * tuples[i].arcAngle > 0.0 ? magnitude : -magnitude);
    }
    o.SetNumbers("ZARVO__polyCoords", coords);
    o.SetNumbers("ZARVO__angle", angles);
    o.SetReal("ZARVO_backLine", setBackJoint);
}

void WriteFloorItem(const PartParams& o, const FloorPaving& v, short item, bool stone, bool wood)
{
    switch (item) {
        case 10: o.SetReal("length", v.length); break;
        case 12: o.SetReal("thick", v.thick); break;
        case 14: o.SetReal("dist_gap", v.jointGap); break;
        case 16: o.SetReal("dist", v.staggerDistance); break;
        case 18: o.SetReal("type", stone ? v.patternType + 6 : v.patternType); break;
        case 20: WriteSetBackOutline(o, v.setBackJoint); break;
        case 22: o.SetReal("smoothness", v.arcPrecision); break;
        case 24: o.SetReal("break", v.staggerCount); break;
        // The unit width is the wood page's; a stone paving's width combination is its own.
        case 26:
            if (wood)
                o.SetReal("width", v.width);
            break;
        case 30:
            if (stone && !v.widths.IsEmpty() && v.widths.GetSize() <= MaxWidths) {
                o.SetNumbers("ZARVO_Width", Numbers(v.widths));
                o.SetReal("num_pj", double(v.widths.GetSize()));
            }
            break;
        case 33:
            if (wood && !v.baseLayerThicknesses.IsEmpty() && v.baseLayerThicknesses.GetSize() <= MaxWoodBaseLayers)
                WriteBaseLayers(o, v);
            break;
        case 36:
            if (stone && !v.materials.IsEmpty() && v.materials.GetSize() <= MaxMaterials) {
                o.SetNumbers("mat", Numbers(v.materials));
                o.SetReal("ZARVO_matNum", double(v.materials.GetSize()));
            }
            break;
        case 37: o.SetReal("ZARVO__2dOpen", v.snap2D ? 1.0 : 0.0); break;
        case 40:
            if (wood) o.SetReal("is_custom", v.customPanelOn ? 1.0 : 0.0);
            break;
        case 41:
            if (wood) o.SetReal("custom_panel", v.customPanel);
            break;
        case 42:
            if (wood) o.SetReal("ZARVO__Elevation_simple", v.elevationSimplified ? 1.0 : 0.0);
            break;
        case 43:
            if (wood) o.SetReal("ZARVO__2dOpen", v.snap2D ? 1.0 : 0.0);
            break;
        // The wood page's refresh button, or the stone page's base-layer "应用":
        // each page changes only objects of its own kind.
        case 44:
            if (wood && v.kind == WoodKind)
                o.SetReal("refreshCustom", RefreshNumberSource()());
            if (stone && v.kind == StoneKind)
                WriteBaseLayers(o, v);
            break;
        case 46:
            if (wood) o.SetReal("mat", v.material);
            break;
        case 49:
            if (!o.Has("ZARVO_matNum") || o.Real("ZARVO_matNum") <= 1.0)
                AlertPrintf("材料组合小于两种的时候不能开启材料交叉！如果面板已经有多种材料，请先应用到构件");
            else
                o.SetReal("ZARVO_BMatCross", v.materialCross ? 1.0 : 0.0);
            break;
        case 52:
            if (stone) o.SetReal("is_custom", v.customPanelOn ? 1.0 : 0.0);
            break;
        case 53:
            if (stone) o.SetReal("custom_panel", v.customPanel);
            break;
        case 54:
            if (stone) o.SetReal("ZARVO__Elevation_simple", v.elevationSimplified ? 1.0 : 0.0);
            break;
        case 55:
            if (stone) o.SetReal("refreshCustom", RefreshNumberSource()());
            break;
        default: break;
    }
}

void WriteWaveLineItem(const PartParams& o, const FloorPaving& v, short item)
{
    switch (item) {
        case 4: {
            o.SetReal("ZRV_length", v.waveLength);
            // The first cell of every row of "Hotgg" holds the length.
            const std::size_t rows = o.ArrayRows("Hotgg");
            const std::size_t size = o.ArraySize("Hotgg");
            const std::size_t columns = rows > 0 ? size / rows : 0;
            std::vector<double> cells(size, 0.0);
            for (std::size_t r = 0; r < rows && columns > 0; ++r)
                cells[r * columns] = v.waveLength;
            o.SetNumbers("Hotgg", cells);
            break;
        }
        case 6: o.SetReal("ZRV_width", v.waveWidth); break;
        case 8: o.SetReal("ZRV_thick", v.waveThick); break;
        case 10: o.SetReal("ZRV_gap", v.waveGap); break;
        case 12: o.SetReal("ZRV_direction", v.waveDirection); break;
        case 14: o.SetReal("ZRV_mat", v.waveMaterial); break;
        case 16: o.SetReal("dockType", v.waveCornerJoin); break;
        default: break;
    }
}

// Runs the body on every selected object (or object parent of a selected
// section element) of one of the parts, each in its own "change Floor" step.
template <typename Body>
void ForEachSelectedFloorObject(std::initializer_list<const char*> parts, const Body& body)
{
    std::vector<API_Guid> selected;
    const GSErrCode err = GetSelectedGuids(false, selected);
    if (err != NoError) {
        if (err != APIERR_NOSEL)
            BeepApiError("ACAPI_Selection_Get", err);
        return;
    }
    for (const API_Guid& guid : selected) {
        API_Element element, object;
        if (!ReadElement(guid, element))
            continue;
        bool stop = false;
        if (!ResolveObject(element, object, stop)) {
            if (stop)
                break;
            continue;
        }
        const GS::UniString name = ObjectPartName(object);
        const char* matched = nullptr;
        for (const char* part : parts) {
            if (name == GS::UniString(part))
                matched = part;
        }
        if (matched == nullptr)
            continue;
        const API_Guid target = object.header.guid;
        ACAPI_CallUndoableCommand(GS::UniString("change Floor"), [&]() -> GSErrCode {
            PlacedPart params;
            const GSErrCode readErr = params.Read(target);
            if (readErr != NoError)
                return readErr;
            body(params, matched);
            params.WriteBack();
            return NoError;
        });
    }
}

}  // namespace

void SetRefreshNumberSource(std::function<int()> source) { RefreshNumberSource() = std::move(source); }

void ChangeFloorValue(FloorPaving& values, short itemId)
{
    ForEachSelectedFloorObject({FloorPart::Stone, FloorPart::Wood}, [&](PlacedPart& o, const char* part) {
        const bool stone = part == FloorPart::Stone;
        WriteFloorItem(o.Params(), values, itemId, stone, !stone);
    });
}

void ChangeWaveLineValue(FloorPaving& values, short itemId)
{
    ForEachSelectedFloorObject({FloorPart::WaveLine},
                               [&](PlacedPart& o, const char*) { WriteWaveLineItem(o.Params(), values, itemId); });
}
