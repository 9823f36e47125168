// Writing tab values into placed panels, applying them to the selection, and
// copying a clicked panel's values into the selected ones.
#include "shell/InputServices.hpp"
#include "shell/ObjectParams.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "wall/PanelCommands.hpp"
#include "wall/WallPanelFields.hpp"
#include "shell/SelectionNeigs.hpp"

namespace {

using IntTable = GS::HashTable<GS::UniString, Int32>;
using RealTable = GS::HashTable<GS::UniString, double>;
using RowTable = GS::HashTable<GS::UniString, GS::Array<GS::Array<double>>>;

constexpr short AllItems = 0;
constexpr short FlipItem = 36;
constexpr short WallPanelLengthItem = 18;
constexpr short FacingLengthItem = 11;
constexpr double JointDistPerCode = 0.025;

bool Selects(short item, bool isSync, short rowItem, bool notOnSync)
{
    return rowItem >= 0 && (item == AllItems || item == rowItem) && !(isSync && notOnSync);
}

template <typename Record, std::size_t NS, std::size_t NB, std::size_t NR>
void Collect(const Record& record, short item, bool isSync, short skippedItem, const PanelField<Record, short> (&shorts)[NS],
             const PanelField<Record, bool> (&bools)[NB], const PanelField<Record, double> (&reals)[NR], IntTable& ints,
             RealTable& doubles)
{
    for (const auto& f : shorts)
        if (f.item != skippedItem && Selects(item, isSync, f.item, f.notOnSync))
            ints.Put(GS::UniString(f.name), record.*f.member);
    for (const auto& f : bools)
        if (f.item != skippedItem && Selects(item, isSync, f.item, f.notOnSync))
            ints.Put(GS::UniString(f.name), record.*f.member ? 1 : 0);
    for (const auto& f : reals)
        if (f.item != skippedItem && Selects(item, isSync, f.item, f.notOnSync))
            doubles.Put(GS::UniString(f.name), record.*f.member);
}

GS::Array<GS::Array<double>> OneValuePerRow(const GS::Array<double>& values, USize count)
{
    GS::Array<GS::Array<double>> rows;
    for (USize i = 0; i < count; ++i)
        rows.Push(GS::Array<double>{i < values.GetSize() ? values[i] : 0.0});
    return rows;
}

// Sets the object's own A size (x ratio) and/or B size (y ratio).
void ChangeSize(const API_Guid& object, const double* a, const double* b)
{
    API_Element element, mask;
    if (!ReadElement(object, element))
        return;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    if (a != nullptr) {
        element.object.xRatio = *a;
        ACAPI_ELEMENT_MASK_SET(mask, API_ObjectType, xRatio);
    }
    if (b != nullptr) {
        element.object.yRatio = *b;
        ACAPI_ELEMENT_MASK_SET(mask, API_ObjectType, yRatio);
    }
    ACAPI_Element_Change(&element, &mask, nullptr, 0, true);
}

void WriteFacing(const FacingPanelParams& params, const PanelFamily& family, const API_Guid& object, short item, bool isSync)
{
    if (!IsObjectOfPart(object, family.partName))
        return;
    ChangeSize(object, item == FacingLengthItem && !isSync ? &params.A : nullptr, &params.B);
    IntTable ints;
    RealTable doubles;
    const short skipped = family.hasChamfer ? short(-2) : facing::ChamferItem;
    Collect<FacingPanelParams>(params, item, isSync, skipped, facing::Shorts, facing::Bools, facing::Reals, ints, doubles);
    if (ints.ContainsKey(GS::UniString("start_jiao")))
        doubles.Put(GS::UniString("start_jiao_dist"), params.start_jiao * JointDistPerCode);
    if (ints.ContainsKey(GS::UniString("end_jiao")))
        doubles.Put(GS::UniString("end_jiao_dist"), params.end_jiao * JointDistPerCode);
    if (item == FlipItem) {
        IntTable codes;
        RealTable dists;
        codes.Put(GS::UniString("start_jiao"), 0);
        codes.Put(GS::UniString("end_jiao"), 0);
        dists.Put(GS::UniString("start_jiao_dist"), 0.0);
        dists.Put(GS::UniString("end_jiao_dist"), 0.0);
        if (GetObjectParams(object, &codes, &dists, nullptr, nullptr, nullptr) == NoError) {
            for (const char* name : {"start_jiao", "end_jiao"})
                ints.Put(GS::UniString(name), -codes[GS::UniString(name)]);
            for (const char* name : {"start_jiao_dist", "end_jiao_dist"})
                doubles.Put(GS::UniString(name), -dists[GS::UniString(name)]);
        }
    }
    SetObjectParams(object, &ints, &doubles, nullptr, nullptr);
}

void ApplyFacing(const FacingPanelParams& params, const PanelFamily& family, short item, bool isSync)
{
    GS::Array<API_Guid> objects;
    if (!SelectedObjectsOrParents(objects))
        return;
    for (const API_Guid& object : objects)
        if (IsObjectOfPart(object, family.partName))
            WriteFacing(params, family, object, item, isSync);
}

// The clicked object of the family, a clicked section element standing for
// its parent; false (alerted) when none of the family was clicked.
bool ClickedPanel(const PanelFamily& family, API_Guid& object)
{
    API_ElemTypeID type = API_ZombieElemID;
    if (!ClickElement("请点击所选构件需要同步到的目标墙板！", API_ObjectID, nullptr, &type, &object, nullptr, true)) {
        AlertPrintf("%s", family.missAlert);
        return false;
    }
    if (type == API_SectElemID) {
        API_Element section;
        if (ReadElement(object, section))
            object = section.sectElem.parentGuid;
    }
    if (!IsObjectOfPart(object, family.partName)) {
        AlertPrintf("点击的构件和选中的元素不是同一种GDL");
        return false;
    }
    return true;
}

}  // namespace

bool SelectedObjectsOrParents(GS::Array<API_Guid>& objects)
{
    GS::Array<API_Neig> neigs;
    const GSErrCode err = GetSelectionNeigs(neigs, false);
    if (err == APIERR_NOSEL)
        return true;
    if (err != NoError) {
        BeepApiError("ACAPI_Selection_Get", err);
        return false;
    }
    for (const API_Neig& neig : neigs) {
        API_Element element;
        if (!ReadElement(neig.guid, element))
            continue;
        if (element.header.typeID == API_ObjectID)
            objects.Push(neig.guid);
        else if (element.header.typeID == API_SectElemID && element.sectElem.parentType == API_ObjectID)
            objects.Push(element.sectElem.parentGuid);
    }
    return true;
}

void WriteHuqiangbanToObject(const HuqiangbanSettings& settings, API_Guid object, short item, bool isSync)
{
    if (!IsObjectOfPart(object, WallPanelFamily.partName))
        return;
    if (item == WallPanelLengthItem && !isSync)
        ChangeSize(object, &settings.A, nullptr);
    IntTable ints;
    RealTable doubles;
    RowTable rows;
    Collect<HuqiangbanParams>(settings, item, isSync, -2, wallpanel::Shorts, wallpanel::Bools, wallpanel::Reals, ints, doubles);
    for (const PanelListField& list : wallpanel::Lists) {
        if (!Selects(item, isSync, list.item, false))
            continue;
        const GS::Array<double>& spacings = settings.*list.spacings;
        rows.Put(GS::UniString(list.spacingName), OneValuePerRow(spacings, spacings.GetSize()));
        rows.Put(GS::UniString(list.widthName), OneValuePerRow(settings.*list.widths, spacings.GetSize()));
    }
    if (item == FlipItem) {
        IntTable codes;
        codes.Put(GS::UniString("start_TYPE"), 0);
        codes.Put(GS::UniString("end_TYPE"), 0);
        if (GetObjectParams(object, &codes, nullptr, nullptr, nullptr, nullptr) == NoError)
            for (const char* name : {"start_TYPE", "end_TYPE"})
                ints.Put(GS::UniString(name), 4 - codes[GS::UniString(name)]);
    }
    SetObjectParams(object, &ints, &doubles, &rows, nullptr);
}

void WriteMenbuToObject(const MenbuSettings& settings, API_Guid object, short item, bool isSync)
{
    WriteFacing(settings, FabricFamily, object, item, isSync);
}

void WriteMushimianToObject(const MushimianSettings& settings, API_Guid object, short item, bool isSync)
{
    WriteFacing(settings, VeneerFamily, object, item, isSync);
}

void ApplyHuqiangbanToSelection(const HuqiangbanSettings& settings, short item, bool isSync)
{
    GS::Array<API_Guid> objects;
    if (!SelectedObjectsOrParents(objects))
        return;
    for (const API_Guid& object : objects)
        WriteHuqiangbanToObject(settings, object, item, isSync);
}

void ApplyMenbuToSelection(const MenbuSettings& settings, short item, bool isSync)
{
    ApplyFacing(settings, FabricFamily, item, isSync);
}

void ApplyMushimianToSelection(const MushimianSettings& settings, short item, bool isSync)
{
    ApplyFacing(settings, VeneerFamily, item, isSync);
}

void SyncHuqiangbanFromClicked(HuqiangbanSettings& settings)
{
    API_Guid clicked{};
    if (!ClickedPanel(WallPanelFamily, clicked))
        return;
    LoadHuqiangbanFromObject(settings, clicked);
    ApplyHuqiangbanToSelection(settings, AllItems, true);
}

void SyncMenbuFromClicked(MenbuSettings& settings)
{
    API_Guid clicked{};
    if (!ClickedPanel(FabricFamily, clicked))
        return;
    LoadMenbuFromObject(settings, clicked);
    ApplyMenbuToSelection(settings, AllItems, true);
}

void SyncMushimianFromClicked(MushimianSettings& settings)
{
    API_Guid clicked{};
    if (!ClickedPanel(VeneerFamily, clicked))
        return;
    LoadMushimianFromObject(settings, clicked);
    ApplyMushimianToSelection(settings, AllItems, true);
}
