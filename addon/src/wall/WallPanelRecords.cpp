// The wall-panel families and reading a placed object back into a record.
#include "wall/WallPanelRecords.hpp"

#include "shell/ObjectParams.hpp"
#include "shell/ReadElement.hpp"
#include "wall/WallPanelFields.hpp"

const PanelFamily WallPanelFamily{"ZARVO_护墙板", true, false, "没有点击到护墙板构件"};
const PanelFamily FabricFamily{"ZARVO_扪布", false, true, "没有点击到墙板构件"};
const PanelFamily VeneerFamily{"ZARVO_木饰面", false, false, "没有点击到墙板构件"};

bool IsObjectOfPart(const API_Guid& guid, const char* partName)
{
    API_Element element;
    if (!ReadElement(guid, element) || element.header.typeID != API_ObjectID)
        return false;
    API_LibPart part;
    BNZeroMemory(part);
    part.index = element.object.libInd;
    const GSErrCode err = ACAPI_LibPart_Get(&part);
    const bool found = err == NoError && part.location != nullptr && GS::UniString(part.docu_UName) == GS::UniString(partName);
    delete part.location;
    return found;
}

namespace {

using IntTable = GS::HashTable<GS::UniString, Int32>;
using RealTable = GS::HashTable<GS::UniString, double>;
using RowTable = GS::HashTable<GS::UniString, GS::Array<GS::Array<double>>>;

// Reads the fields of the tables (but those of `skippedItem`) from the
// object; false when the read failed.
template <typename Record, std::size_t NS, std::size_t NB, std::size_t NR>
bool ReadFields(Record& record, const API_Guid& object, const PanelField<Record, short> (&shorts)[NS],
                const PanelField<Record, bool> (&bools)[NB], const PanelField<Record, double> (&reals)[NR], short skippedItem,
                RowTable* rows)
{
    IntTable ints;
    RealTable doubles;
    for (const auto& f : shorts)
        ints.Put(GS::UniString(f.name), 0);
    for (const auto& f : bools)
        ints.Put(GS::UniString(f.name), 0);
    for (const auto& f : reals)
        if (f.item != skippedItem)
            doubles.Put(GS::UniString(f.name), 0.0);
    if (GetObjectParams(object, &ints, &doubles, rows, nullptr, nullptr) != NoError)
        return false;
    for (const auto& f : shorts)
        record.*f.member = short(ints[GS::UniString(f.name)]);
    for (const auto& f : bools)
        record.*f.member = ints[GS::UniString(f.name)] != 0;
    for (const auto& f : reals)
        if (doubles.ContainsKey(GS::UniString(f.name)))
            record.*f.member = doubles[GS::UniString(f.name)];
    return true;
}

// The array's values row after row, up to `count` of them.
GS::Array<double> FirstValues(const GS::Array<GS::Array<double>>& rows, Int32 count)
{
    GS::Array<double> values;
    for (const GS::Array<double>& row : rows)
        for (double value : row)
            if (Int32(values.GetSize()) < count)
                values.Push(value);
    return values;
}

}  // namespace

void LoadHuqiangbanFromObject(HuqiangbanSettings& settings, API_Guid object)
{
    if (!IsObjectOfPart(object, WallPanelFamily.partName))
        return;
    RowTable rows;
    for (const PanelListField& list : wallpanel::Lists) {
        rows.Put(GS::UniString(list.spacingName), {});
        rows.Put(GS::UniString(list.widthName), {});
    }
    HuqiangbanParams loaded = settings;
    if (!ReadFields<HuqiangbanParams>(loaded, object, wallpanel::Shorts, wallpanel::Bools, wallpanel::Reals, -2, &rows))
        return;
    for (const PanelListField& list : wallpanel::Lists) {
        loaded.*list.spacings = FirstValues(rows[GS::UniString(list.spacingName)], loaded.*list.count);
        loaded.*list.widths = FirstValues(rows[GS::UniString(list.widthName)], loaded.*list.count);
    }
    static_cast<HuqiangbanParams&>(settings) = loaded;
}

namespace {

void LoadFacing(FacingPanelParams& params, const PanelFamily& family, const API_Guid& object)
{
    if (!IsObjectOfPart(object, family.partName))
        return;
    FacingPanelParams loaded = params;
    if (ReadFields<FacingPanelParams>(loaded, object, facing::Shorts, facing::Bools, facing::Reals,
                                      family.hasChamfer ? short(-2) : facing::ChamferItem, nullptr))
        params = loaded;
}

}  // namespace

void LoadMenbuFromObject(MenbuSettings& settings, API_Guid object) { LoadFacing(settings, FabricFamily, object); }

void LoadMushimianFromObject(MushimianSettings& settings, API_Guid object) { LoadFacing(settings, VeneerFamily, object); }
