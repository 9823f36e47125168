// Writing tab values into placed panels, applying them to the selection, and
// copying a clicked panel's values into the selected ones.
#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "shell/InputServices.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "wall/PanelCommands.hpp"
#include "wall/PanelJoints.hpp"
#include "wall/WallPanelFields.hpp"
#include "wall/WallPartParams.hpp"
#include "shell/SelectionNeigs.hpp"

namespace {

// Item 0 stands for every row, so a write with it touches all fields that may be written.
constexpr short AllItems = 0;

bool Selects(short item, bool isSync, short rowItem, bool notOnSync)
{
    // A row is chosen when it has an item (negative items never are), the item is 0 or matches it,
    // and the row is not marked as skipped on a sync.
    return rowItem >= 0 && (item == AllItems || item == rowItem) && !(isSync && notOnSync);
}

// "A" is the object's own size, set through its x ratio, never as a parameter.
constexpr const char* SizeParam = WallPartParam::Length;

template <typename Row>
bool Writes(const Row& f, short item, bool isSync)
{
    // Length is left out because the A size goes through ChangeSize instead.
    return Selects(item, isSync, f.item, f.notOnSync) && std::strcmp(f.name, SizeParam) != 0;
}

// Writes the fields `item` selects (but those of `skippedItem`) into the parameters.
// A switch is written as 1 or 0.
template <typename Record>
void WriteFields(const Record& record, short item, bool isSync, short skippedItem, const PartParams& params)
{
    // Rows of the skipped item are never visited, and each remaining row is written only if Writes
    // picks it for this item.
    ForEachPanelField<Record>(skippedItem, [&](const auto& f) {
        if (Writes(f, item, isSync))
            params.SetReal(f.name, double(record.*f.member));
    });
}

// The start and end codes a flip writes: each turned over as on the other
// side of the reference line; none when a value is one no Int32 holds.
std::optional<std::pair<Int32, Int32>> TurnCodes(const PartParams& p, const PanelFamily& family, const char* startName,
                                                 const char* endName)
{
    // Both codes are read before the check, so one unreadable value cancels the flip for both
    // ends. A missing value counts as 0 and is turned like any other.
    const std::optional<Int32> start = p.Whole<Int32>(startName), end = p.Whole<Int32>(endName);
    if (p.HasUnreadableValue())
        return std::nullopt;
    // A wall panel with start 1 and end 2 gives (3, 2); a fabric panel with +1 and 0 gives (-1,
    // 0).
    return std::make_pair(TurnedJointCode(family, start.value_or(0)), TurnedJointCode(family, end.value_or(0)));
}

void WriteCodes(const PartParams& p, const std::pair<Int32, Int32>& codes, const char* startName, const char* endName)
{
    p.SetReal(startName, double(codes.first));
    p.SetReal(endName, double(codes.second));
}

// Whether writing `item` writes the facing's whole number `name`.
bool WritesFacingShort(const char* name, short item, bool isSync, short skippedItem)
{
    // A name matches only through a row that is not skipped and that Writes would write, so a
    // distance is recomputed exactly when its joint field is written.
    return std::any_of(std::begin(facing::Shorts), std::end(facing::Shorts), [&](const auto& f) {
        return std::strcmp(f.name, name) == 0 && f.item != skippedItem && Writes(f, item, isSync);
    });
}

// The first `count` values, one a row, 0 past the end of the values.
GS::Array<GS::Array<double>> OneValuePerRow(const GS::Array<double>& values, USize count)
{
    GS::Array<GS::Array<double>> rows;
    for (USize i = 0; i < count; ++i)
        rows.Push({i < values.GetSize() ? values[i] : 0.0});
    return rows;
}

// Sets the object's own A size (x ratio) and/or B size (y ratio).
void ChangeSize(const API_Guid& object, const double* a, const double* b)
{
    API_Element element, mask;
    if (!ReadElement(object, element))
        return;
    // An unreadable element changes nothing. Only the sizes given as non-null go into the mask, so
    // the object's other fields stay as they are.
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
    // A is set only by the length edit outside a sync, while B is set on every write, a sync
    // included.
    ChangeSize(object, item == FacingItem::LengthEdit && !isSync ? &params.A : nullptr, &params.B);
    PlacedPart part(object);
    if (!part.IsRead())
        return;
    const PartParams& p = part.Params();
    // A flip turns the corners over: the codes and their distances change sign.
    std::optional<std::pair<Int32, Int32>> flippedCodes;
    // The codes are read before WriteFields runs, so a flip turns the values the panel had, not
    // the tab's.
    if (item == FacingItem::FlipBox)
        flippedCodes = TurnCodes(p, family, FacingParam::StartJoint, FacingParam::EndJoint);
    // The distances are saved before any write for the same reason: a flip negates the old ones.
    const double startDist = p.Real(FacingParam::StartJointDistance), endDist = p.Real(FacingParam::EndJointDistance);
    const short skipped = SkippedItemOf(family);
    WriteFields<FacingPanelParams>(params, item, isSync, skipped, p);
    // A joint field that was written gets its distance recomputed from the tab's code, so a start
    // code of -1 gives -0.025.
    if (WritesFacingShort(FacingParam::StartJoint, item, isSync, skipped))
        p.SetReal(FacingParam::StartJointDistance, params.start_jiao * JointDistPerCode);
    if (WritesFacingShort(FacingParam::EndJoint, item, isSync, skipped))
        p.SetReal(FacingParam::EndJointDistance, params.end_jiao * JointDistPerCode);
    // The flip is written last, so its codes and negated distances override whatever this write
    // put under the same names.
    if (flippedCodes) {
        WriteCodes(p, *flippedCodes, FacingParam::StartJoint, FacingParam::EndJoint);
        p.SetReal(FacingParam::StartJointDistance, -startDist);
        p.SetReal(FacingParam::EndJointDistance, -endDist);
    }
    part.WriteBack();
}

void ApplyFacing(const FacingPanelParams& params, const PanelFamily& family, short item, bool isSync)
{
    GS::Array<API_Guid> objects;
    if (!SelectedObjectsOrParents(objects))
        return;
    for (const API_Guid& object : objects)
        WriteFacing(params, family, object, item, isSync);
}

// The clicked object of the family, a clicked section element standing for
// its parent; false (alerted) when none of the family was clicked.
bool ClickedPanel(const PanelFamily& family, API_Guid& object)
{
    API_ElemTypeID type = API_ZombieElemID;
    // A failed or cancelled click shows the family's own alert.
    if (!ClickElement("请点击所选构件需要同步到的目标墙板！", API_ObjectID, nullptr, &type, &object, nullptr, true)) {
        AlertPrintf("%s", family.missAlert);
        return false;
    }
    // A click on a section element stands for its parent; if the section cannot be read, its own
    // guid is checked as it is.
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
    // An empty selection gives true with no objects, so nothing is written and nothing is
    // reported.
    if (err == APIERR_NOSEL)
        return true;
    if (err != NoError) {
        BeepApiError("ACAPI_Selection_Get", err);
        return false;
    }
    for (const API_Neig& neig : neigs) {
        API_Element element;
        // Unreadable elements are skipped, and elements other than objects or their section
        // elements are ignored.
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
    // Only the length edit outside a sync sets A; wall panels never get B from the tab.
    if (item == HeaderTabPageHQB::LengthEdit && !isSync)
        ChangeSize(object, &settings.A, nullptr);
    PlacedPart part(object);
    if (!part.IsRead())
        return;
    const PartParams& p = part.Params();
    // A flip turns the ends over: outside (1) and inside (3) change places.
    std::optional<std::pair<Int32, Int32>> flippedTypes;
    // Read before any write, so the types turned are the panel's own.
    if (item == HeaderTabPageHQB::FlipBox)
        flippedTypes = TurnCodes(p, WallPanelFamily, WallPanelParam::StartType, WallPanelParam::EndType);
    WriteFields<HuqiangbanParams>(settings, item, isSync, NoSkippedItem, p);
    for (const PanelListField& list : wallpanel::Lists) {
        // Division lists are written on a sync too, each as two one-column tables.
        if (!Selects(item, isSync, list.item, false))
            continue;
        const GS::Array<double>& spacings = settings.*list.spacings;
        p.SetTable(list.spacingName, OneValuePerRow(spacings, spacings.GetSize()));
        // Both tables get as many rows as there are spacings: missing widths are written as 0 and
        // extra ones are dropped.
        p.SetTable(list.widthName, OneValuePerRow(settings.*list.widths, spacings.GetSize()));
    }
    // Written last, so the turned types win over the fields written above.
    if (flippedTypes)
        WriteCodes(p, *flippedTypes, WallPanelParam::StartType, WallPanelParam::EndType);
    part.WriteBack();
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
    // The tab settings are overwritten with the clicked panel's values before they are applied.
    LoadHuqiangbanFromObject(settings, clicked);
    // A sync writes every row except those marked not-on-sync, and never the A size.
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
