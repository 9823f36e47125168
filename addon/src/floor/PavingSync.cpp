// "同步规格": the selected pavings of the clicked paving's part take its
// laying values; contours, positions and links stay.
#include "floor/FloorPaving.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "floor/FloorElements.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/InputServices.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "shell/WholeNumber.hpp"

namespace {

double Flag(double value) { return value != 0.0 ? 1.0 : 0.0; }

// The first `count` values of the array, the count bounded by the array.
std::vector<double> Leading(const std::vector<double>& values, double count)
{
    const std::size_t n = count > 0.0 ? std::min<std::size_t>(std::size_t(std::min(count, 1e9)), values.size()) : 0;
    return std::vector<double>(values.begin(), values.begin() + std::ptrdiff_t(n));
}

// The laying values of the paving; none when a whole-number value is one
// that its field cannot hold (the paving is unreadable).
std::optional<FloorPavingValues> ReadSpec(const PartParams& o, bool stone)
{
    bool readable = true;
    auto whole = [&readable](double stored) {
        const std::optional<short> value = WholeNumberOf<short>(stored);
        readable = readable && value.has_value();
        return value.value_or(0);
    };
    auto index = [&readable](double stored) {
        const std::optional<int> value = WholeNumberOf<int>(stored);
        readable = readable && value.has_value();
        return value.value_or(0);
    };
    FloorPavingValues v;
    v.length = o.Real("length");
    v.width = o.Real("width");
    v.thick = o.Real("thick");
    v.jointGap = o.Real("dist_gap");
    v.staggerDistance = o.Real("dist");
    v.arcPrecision = o.Real("smoothness");
    v.patternType = whole(o.Real("type"));
    v.staggerCount = whole(o.Real("break"));
    v.widthCount = whole(o.Real("num_pj"));
    if (stone) {
        for (double w : Leading(o.Numbers("ZARVO_Width"), v.widthCount))
            v.widths.Push(w);
        for (double m : Leading(o.Numbers("mat"), o.Real("ZARVO_matNum")))
            v.materials.Push(index(m));
        v.materialCount = short(v.materials.GetSize());
    }
    v.materialCross = o.Real("ZARVO_BMatCross") != 0.0;
    v.unitSplitOff = o.Real("ZARVO_UnitSplit_off") != 0.0;
    v.customPanelOn = o.Real("is_custom") != 0.0;
    v.customPanel = whole(o.Real("custom_panel"));
    v.snap2D = o.Real("ZARVO__2dOpen") != 0.0;
    v.elevationSimplified = o.Real("ZARVO__Elevation_simple") != 0.0;
    const double layers = o.Real("ZARVO_SpacerNum");
    for (double t : Leading(o.Numbers("ZARVO_SpacerThick"), layers))
        v.baseLayerThicknesses.Push(t);
    for (double m : Leading(o.Numbers("ZARVO_SpacerBMat"), layers))
        v.baseLayerMaterials.Push(index(m));
    v.baseLayerCount = short(std::min(v.baseLayerThicknesses.GetSize(), v.baseLayerMaterials.GetSize()));
    if (!readable)
        return std::nullopt;
    return v;
}

template <typename T>
std::vector<double> Numbers(const GS::Array<T>& values)
{
    std::vector<double> numbers;
    for (const T& v : values)
        numbers.push_back(double(v));
    return numbers;
}

void WriteSpec(const PartParams& o, const FloorPavingValues& v, bool stone)
{
    o.SetReal("length", v.length);
    if (!stone)
        o.SetReal("width", v.width);
    o.SetReal("thick", v.thick);
    o.SetReal("dist_gap", v.jointGap);
    o.SetReal("dist", v.staggerDistance);
    o.SetReal("smoothness", v.arcPrecision);
    o.SetReal("type", v.patternType);
    o.SetReal("break", v.staggerCount);
    if (stone) {
        o.SetNumbers("ZARVO_Width", Numbers(v.widths));
        o.SetReal("num_pj", double(std::min(v.widths.GetSize(), USize(o.ArraySize("ZARVO_Width")))));
        o.SetNumbers("mat", Numbers(v.materials));
        o.SetReal("ZARVO_matNum", double(std::min(v.materials.GetSize(), USize(o.ArraySize("mat")))));
    } else {
        o.SetReal("num_pj", v.widthCount);
    }
    o.SetReal("ZARVO_BMatCross", Flag(v.materialCross));
    o.SetReal("ZARVO_UnitSplit_off", Flag(v.unitSplitOff));
    o.SetReal("is_custom", Flag(v.customPanelOn));
    o.SetReal("custom_panel", v.customPanel);
    o.SetReal("ZARVO__2dOpen", Flag(v.snap2D));
    o.SetReal("ZARVO__Elevation_simple", Flag(v.elevationSimplified));
    o.SetNumbers("ZARVO_SpacerThick", Numbers(v.baseLayerThicknesses));
    o.SetNumbers("ZARVO_SpacerBMat", Numbers(v.baseLayerMaterials));
    o.SetReal("ZARVO_SpacerNum",
              double(std::min({USize(v.baseLayerCount), USize(o.ArraySize("ZARVO_SpacerThick")),
                               USize(o.ArraySize("ZARVO_SpacerBMat"))})));
}

}  // namespace

// Writes the laying values into every selected paving of that part.
void ApplySpecToSelection(const FloorPavingValues& values, const GS::UniString& partName)
{
    std::vector<API_Guid> selected;
    const GSErrCode err = GetSelectedGuids(false, selected);
    if (err != NoError) {
        BeepApiError("ACAPI_Selection_Get", err);
        return;
    }
    const bool stone = partName == GS::UniString(FloorPart::Stone);
    bool changed = false;
    for (const API_Guid& guid : selected) {
        API_Element element, target;
        if (!ReadElement(guid, element))
            continue;
        bool stop = false;
        if (!ResolveObject(element, target, stop)) {
            if (stop)
                break;
            continue;
        }
        if (ObjectPartName(target) != partName)
            continue;
        PlacedPart object;
        if (object.Read(target.header.guid) != NoError)
            break;
        WriteSpec(object.Params(), values, stone);
        if (object.WriteBack() == NoError)
            changed = true;
    }
    if (changed)
        ReportPrintf("选中的构件不是同一种类型");
    else
        AlertPrintf("选中的构件不是同一种类型");
}

void FloorPaving::SyncSpec()
{
    API_ElemTypeID type = API_ZombieElemID;
    API_Guid guid = APINULLGuid;
    if (!ClickElement("请点击所选地面需要同步到的目标地面！", API_ObjectID, nullptr, &type, &guid, nullptr, true)) {
        AlertPrintf("没有点击到元素");
        return;
    }
    API_Element clicked, source;
    bool stop = false;
    if (!ReadElement(guid, clicked) || !ResolveObject(clicked, source, stop)) {
        AlertPrintf("没有点击到元素");
        return;
    }
    const GS::UniString partName = ObjectPartName(source);
    const bool stone = partName == GS::UniString(FloorPart::Stone);
    if (!stone && partName != GS::UniString(FloorPart::Wood)) {
        AlertPrintf("点击的构件和选中的元素不是同一种GDL");
        return;
    }
    PlacedPart object;
    if (object.Read(source.header.guid) != NoError)
        return;
    const std::optional<FloorPavingValues> spec = ReadSpec(object.Params(), stone);
    if (!spec)
        return;
    ApplySpecToSelection(*spec, partName);
}
