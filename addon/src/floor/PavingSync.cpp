// "同步规格": the selected pavings of the clicked paving's part take its
// laying values; contours, positions and links stay.
#include "floor/FloorPaving.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "floor/FloorElements.hpp"
#include "shell/NumberCells.hpp"
#include "floor/PavingFields.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/InputServices.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "shell/WholeNumber.hpp"

namespace {

double Flag(bool value) { return value ? 1.0 : 0.0; }

// The first `count` values of the array, the count bounded by the array.
std::vector<double> Leading(const std::vector<double>& values, double count)
{
    // A count that is not positive, or is NaN, gives none, and the 1e9 cap keeps the conversion in
    // range. For example, count 2.7 over 5 values gives 2.
    const std::size_t n = count > 0.0 ? std::min<std::size_t>(std::size_t(std::min(count, 1e9)), values.size()) : 0;
    return std::vector<double>(values.begin(), values.begin() + std::ptrdiff_t(n));
}

// The laying values of the paving; none when a whole-number value is one
// that its field cannot hold (the paving is unreadable).
std::optional<FloorPavingValues> ReadLayingValues(const PartParams& o, FloorKind kind)
{
    // Every whole-number read goes through whole or index. A value outside the type clears
    // readable and yields 0, so reading goes on and the result is dropped at the end.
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
    // Only fields the table marks as synced for this kind are read.
    for (const PavingField<double>& field : paving::Reals)
        if (Includes(field.synced, kind))
            v.*field.member = o.Real(field.name);
    for (const PavingField<short>& field : paving::Wholes)
        if (Includes(field.synced, kind))
            v.*field.member = whole(o.Real(field.name));
    for (const PavingField<bool>& field : paving::Switches)
        if (Includes(field.synced, kind))
            v.*field.member = o.Real(field.name) != 0.0;

    const PavingList& widths = paving::Widths;
    const PavingList& materials = paving::Materials;
    // The width count is read for every kind. The widths are read only for kinds among the Widths
    // list's parts, as many as that count and the array allow.
    v.widthCount = whole(o.Real(widths.countName));
    if (Includes(widths.parts, kind)) {
        for (double w : Leading(o.Numbers(widths.valuesName), v.widthCount))
            v.widths.Push(w);
    }
    if (Includes(materials.parts, kind)) {
        for (double m : Leading(o.Numbers(materials.valuesName), o.Real(materials.countName)))
            v.materials.Push(index(m));
        // The material count is the number of materials actually read, not the stored count.
        v.materialCount = short(v.materials.GetSize());
    }
    const PavingList& layers = paving::BaseLayers;
    const double count = o.Real(layers.countName);
    for (double t : Leading(o.Numbers(layers.valuesName), count))
        v.baseLayerThicknesses.Push(t);
    for (double m : Leading(o.Numbers(layers.secondName), count))
        v.baseLayerMaterials.Push(index(m));
    // The base-layer count is the shorter of the two lists, each already bounded by the stored
    // count.
    v.baseLayerCount = short(std::min(v.baseLayerThicknesses.GetSize(), v.baseLayerMaterials.GetSize()));
    if (!readable)
        return std::nullopt;
    return v;
}

// A list and its count.
template <typename T>
void WriteList(const PartParams& o, const char* valuesName, const char* countName, const GS::Array<T>& values)
{
    // The count is written as the list's size.
    o.SetNumbers(valuesName, NumberCells(values));
    o.SetReal(countName, double(values.GetSize()));
}

// The size of the first of the paving's arrays too small for its list; 0 when
// every list fits.
std::size_t OverflowedArray(const PartParams& o, const FloorPavingValues& v, FloorKind kind)
{
    // Kinds without the stone lists count them as empty, so only the base-layer arrays can
    // overflow for those kinds.
    const bool stoneLists = Includes(paving::Widths.parts, kind);
    const std::pair<const char*, std::size_t> lists[] = {
        {paving::Widths.valuesName, stoneLists ? v.widths.GetSize() : 0},
        {paving::Materials.valuesName, stoneLists ? v.materials.GetSize() : 0},
        {paving::BaseLayers.valuesName, v.baseLayerThicknesses.GetSize()},
        {paving::BaseLayers.secondName, v.baseLayerMaterials.GetSize()},
    };
    // Only arrays the part has are checked, and the first one too small returns its size. For
    // example, 3 widths against a 2-cell array give 2.
    for (const auto& [name, count] : lists)
        if (o.Has(name) && count > o.ArraySize(name))
            return o.ArraySize(name);
    return 0;
}

void WriteLayingValues(const PartParams& o, const FloorPavingValues& v, FloorKind kind)
{
    for (const PavingField<double>& field : paving::Reals)
        if (Includes(field.synced, kind))
            o.SetReal(field.name, v.*field.member);
    for (const PavingField<short>& field : paving::Wholes)
        if (Includes(field.synced, kind))
            o.SetReal(field.name, v.*field.member);
    for (const PavingField<bool>& field : paving::Switches)
        if (Includes(field.synced, kind))
            o.SetReal(field.name, Flag(v.*field.member));

    // The stone paving's widths and materials; a wood floor keeps only the width count.
    const PavingList& widths = paving::Widths;
    const PavingList& materials = paving::Materials;
    if (Includes(widths.parts, kind))
        WriteList(o, widths.valuesName, widths.countName, v.widths);
    else
        o.SetReal(widths.countName, v.widthCount);
    if (Includes(materials.parts, kind))
        WriteList(o, materials.valuesName, materials.countName, v.materials);
    const PavingList& layers = paving::BaseLayers;
    o.SetNumbers(layers.valuesName, NumberCells(v.baseLayerThicknesses));
    o.SetNumbers(layers.secondName, NumberCells(v.baseLayerMaterials));
    // The base-layer count written is the one read, the shorter of the two lists.
    o.SetReal(layers.countName, v.baseLayerCount);
}

}  // namespace

// Writes the laying values into every selected paving of that part.
void ApplyLayingValuesToSelection(const FloorPavingValues& values, const GS::UniString& partName)
{
    std::vector<API_Guid> selected;
    const GSErrCode err = GetSelectedGuids(false, selected);
    if (err != NoError) {
        BeepApiError("ACAPI_Selection_Get", err);
        return;
    }
    // Any part other than stone is written as wood.
    const FloorKind kind = partName == GS::UniString(FloorPart::Stone) ? StoneKind : WoodKind;
    bool changed = false;
    for (const API_Guid& guid : selected) {
        API_Element element, target;
        if (!ReadElement(guid, element))
            continue;
        bool stop = false;
        // ResolveObject can ask to stop the whole loop, not just to skip this element.
        if (!ResolveObject(element, target, stop)) {
            if (stop)
                break;
            continue;
        }
        // Only objects of the clicked part are written, so in a mixed selection the others stay
        // unchanged.
        if (ObjectPartName(target) != partName)
            continue;
        PlacedPart object;
        // A read failure ends the loop; objects already written keep their change.
        if (object.Read(target.header.guid) != NoError)
            break;
        // An object whose list does not fit its array gets an alert and is skipped before any of
        // its values are written.
        if (const std::size_t size = OverflowedArray(object.Params(), values, kind); size > 0) {
            AlertPrintf(ListTooLongFormat, int(size));
            continue;
        }
        WriteLayingValues(object.Params(), values, kind);
        if (object.WriteBack() == NoError)
            changed = true;
    }
    // A report is printed when any object was written, and an alert otherwise.
    if (changed)
        ReportPrintf("选中的构件不是同一种类型");
    else
        AlertPrintf("选中的构件不是同一种类型");
}

void FloorPaving::SyncLayingValues()
{
    API_ElemTypeID type = API_ZombieElemID;
    API_Guid guid = APINULLGuid;
    // The clicked object supplies the values; the current selection receives them.
    if (!ClickElement("请点击所选地面需要同步到的目标地面！", API_ObjectID, nullptr, &type, &guid, nullptr, true)) {
        AlertPrintf("没有点击到元素");
        return;
    }
    API_Element clicked, source;
    bool stop = false;
    // The clicked element is resolved to the object it stands for before its part is checked.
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
    // An unreadable paving ends the command before anything is written.
    const std::optional<FloorPavingValues> laying = ReadLayingValues(object.Params(), stone ? StoneKind : WoodKind);
    if (!laying)
        return;
    ApplyLayingValuesToSelection(*laying, partName);
}
