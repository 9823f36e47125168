// The wall-panel families and reading a placed object back into a record.
#include "wall/WallPanelRecords.hpp"

#include <type_traits>

#include "shell/PlacedPart.hpp"
#include "shell/ReadElement.hpp"
#include "wall/WallPanelFields.hpp"

// Only the fabric family has the chamfer, so veneer reads skip the chamfer item.
const PanelFamily WallPanelFamily{"ZARVO_护墙板", true, false, "没有点击到护墙板构件"};
const PanelFamily FabricFamily{"ZARVO_扪布", false, true, "没有点击到墙板构件"};
const PanelFamily VeneerFamily{"ZARVO_木饰面", false, false, "没有点击到墙板构件"};

bool IsObjectOfPart(const API_Guid& guid, const char* partName)
{
    API_Element element;
    // A failed read or any non-object element counts as not of the part.
    if (!ReadElement(guid, element) || element.header.typeID != API_ObjectID)
        return false;
    API_LibPart part;
    // The record is zeroed so that the index is the only input to ACAPI_LibPart_Get.
    BNZeroMemory(part);
    part.index = element.object.libInd;
    const GSErrCode err = ACAPI_LibPart_Get(&part);
    // The name must match docu_UName exactly, and the part also needs a location.
    const bool found = err == NoError && part.location != nullptr && GS::UniString(part.docu_UName) == GS::UniString(partName);
    // The location is freed whether or not the name matched.
    delete part.location;
    return found;
}

namespace {

// Reads the fields of the tables (but those of `skippedItem`) from the
// object's parameters, a field the part lacks as 0; false when a whole
// number is one no Int32 holds.
template <typename Record>
bool ReadFields(Record& record, const PartParams& params, short skippedItem)
{
    // Each row's field type picks the reader. Reals default to 0, switches are true when nonzero,
    // and whole numbers are read as Int32 and narrowed to short.
    ForEachPanelField<Record>(skippedItem, [&record, &params](const auto& f) {
        using T = std::remove_reference_t<decltype(record.*f.member)>;
        if constexpr (std::is_same_v<T, double>)
            record.*f.member = params.Real(f.name, 0.0);
        else if constexpr (std::is_same_v<T, bool>)
            record.*f.member = params.Whole<Int32>(f.name).value_or(0) != 0;
        else
            record.*f.member = short(params.Whole<Int32>(f.name).value_or(0));
    });
    // An unreadable whole number is reported only after every row is read. Callers read into a
    // copy, so a partly filled record is discarded.
    return !params.HasUnreadableValue();
}

// The array's first `count` values.
GS::Array<double> FirstValues(const std::vector<double>& cells, Int32 count)
{
    // Keeps at most `count` values. A zero or negative count gives an empty array; fewer cells
    // than `count` gives all of them.
    GS::Array<double> values;
    for (double value : cells)
        if (Int32(values.GetSize()) < count)
            values.Push(value);
    return values;
}

}  // namespace

void LoadHuqiangbanFromObject(HuqiangbanSettings& settings, API_Guid object)
{
    if (!IsObjectOfPart(object, WallPanelFamily.partName))
        return;
    const PlacedPart part(object);
    // Reading into a copy leaves settings untouched when the read fails.
    HuqiangbanParams loaded = settings;
    if (!part.IsRead() || !ReadFields<HuqiangbanParams>(loaded, part.Params(), NoSkippedItem))
        return;
    for (const PanelListField& list : wallpanel::Lists) {
        // The counts read just above cap each list, so the fields must be read first.
        loaded.*list.spacings = FirstValues(part.Params().Numbers(list.spacingName), loaded.*list.count);
        loaded.*list.widths = FirstValues(part.Params().Numbers(list.widthName), loaded.*list.count);
    }
    // Only the parameter base is assigned, so layerElev keeps its value.
    static_cast<HuqiangbanParams&>(settings) = loaded;
}

namespace {

void LoadFacing(FacingPanelParams& params, const PanelFamily& family, const API_Guid& object)
{
    if (!IsObjectOfPart(object, family.partName))
        return;
    const PlacedPart part(object);
    FacingPanelParams loaded = params;
    // The veneer family skips the chamfer row, so its daojiao_size keeps its previous value.
    if (part.IsRead() && ReadFields<FacingPanelParams>(loaded, part.Params(), SkippedItemOf(family)))
        params = loaded;
}

}  // namespace

// The fabric family reads the chamfer as well.
void LoadMenbuFromObject(MenbuSettings& settings, API_Guid object) { LoadFacing(settings, FabricFamily, object); }

void LoadMushimianFromObject(MushimianSettings& settings, API_Guid object) { LoadFacing(settings, VeneerFamily, object); }
