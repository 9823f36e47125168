/*
 * The stone tab adds a width list and a material combination list to the shared paving page, each
 * built on the record with its own hidden in-place editor. The materials list is also given the
 * material-cross box. Its add, delete, get and apply buttons, list selections and editor edits all
 * arrive through the page hooks. A material cross is allowed only with at least two materials.
 * Saving a panel asks whether it is stone or tile, and each load caps the stagger distance at the
 * loaded length.
 */
#include "floor/HeaderTabPageFloorSC.hpp"

#include "ACAPinc.h"
#include "custom_parts/CustomLibraryParts.hpp"
#include "floor/FloorPageCommands.hpp"
#include "shell/AttributeControls.hpp"
#include "shell/Reports.hpp"

namespace {

// The alert's first button saves a stone panel, the second a tile panel, and any other saves
// nothing.
constexpr short PanelKindAlert = 130;

FloorPavingPageItems StoneItems()
{
    FloorPavingPageItems items = NamedPageItems<HeaderTabPageFloorSC>(StoneKind);
    items.switchedItems = {5,  6,  7,  10, 12, 14, 16, 18, 20, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                           33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 49, 50, 51, 52, 53, 54, 55};
    items.noCustomPanelsAlert = "当前项目没有自定义的石材面板，请先自定义石材面板";
    // On this page, turning custom panels on or off also turns the panel pop-up on or off.
    items.customOnEnablesPopUp = true;
    return items;
}

}  // namespace

// Each list is built after its controls. The widths list gets only a length editor and the
// materials list only a material editor and the MaterialCross box, which the base constructor
// already made.
HeaderTabPageFloorSC::HeaderTabPageFloorSC(const DG::TabControl& tabControl, short tabIndex)
    : FloorPavingTabPage(tabControl, tabIndex, StoneItems()),
      widthEditor(*this, WidthEditor),
      widthList(*this, WidthList),
      materialEditor(*this, MaterialEditor),
      materialList(*this, MaterialList),
      widths(FloorCombinationList::Kind::Widths, record, widthList, &widthEditor, nullptr),
      materials(FloorCombinationList::Kind::Materials, record, materialList, nullptr, &materialEditor,
                &ControlAt<DG::CheckBox>(MaterialCross))
{
    BindAttributeControl(ResourceId, MaterialEditor, APIUserControlType_BuildingMaterial);
    widthEditor.Hide();
    materialEditor.Hide();
    widths.SetUp();
    materials.SetUp();
}

HeaderTabPageFloorSC::~HeaderTabPageFloorSC() = default;

void HeaderTabPageFloorSC::LoadPageParams() { ControlAt<DG::LengthEdit>(StaggerDistance).SetMax(record.length); }

void HeaderTabPageFloorSC::SaveCustomPanel()
{
    switch (DGResAlert(ACAPI_GetOwnResModule(), PanelKindAlert)) {
        case 1: ::SaveCustomPanel(CustomPanelKindNumber::Stone); break;
        case 2: ::SaveCustomPanel(CustomPanelKindNumber::Tile); break;
        default: break;
    }
}

bool HeaderTabPageFloorSC::PageButtonClicked(short item)
{
    switch (item) {
        case SavePanel: SaveCustomPanel(); break;
        // Managing always uses the tile kind, whichever kind was saved.
        case ManagePanels: ManageCustomPanels(CustomPanelKindNumber::Tile, record.customPanelNames); break;
        case WidthAdd: widths.Add(); break;
        case WidthDelete: widths.Delete(); break;
        case WidthGet: widths.Get(); break;
        // The apply buttons go through Change like a field edit, so the list is written only into
        // pavings of this page's kind.
        case WidthApply: Change(WidthApply); break;
        case MaterialAdd: materials.Add(); break;
        case MaterialDelete: materials.Delete(); break;
        case MaterialGet: materials.Get(); break;
        case MaterialApply: Change(MaterialApply); break;
        default: return false;
    }
    return true;
}

bool HeaderTabPageFloorSC::PageAllowsCheck(short item)
{
    if (item != MaterialCross)
        return true;
    // A refused check is unchecked again and returns false, so TakeField never runs and
    // record.materialCross stays as it was.
    if (record.materials.IsEmpty()) {
        AlertPrintf("请先点击“获取”构件材料组合！");
        ControlAt<DG::CheckBox>(MaterialCross).Uncheck();
        return false;
    }
    // One material is refused, and two or more pass.
    if (record.materials.GetSize() == 1) {
        AlertPrintf("材料组合小于两种的时候不能开启材料交叉！");
        ControlAt<DG::CheckBox>(MaterialCross).Uncheck();
        return false;
    }
    return true;
}

void HeaderTabPageFloorSC::PageListSelectionChanged(short item)
{
    // Only the two list items are handled, and any other selection is ignored.
    if (item == WidthList)
        widths.SelectionChanged();
    else if (item == MaterialList)
        materials.SelectionChanged();
}

void HeaderTabPageFloorSC::PageUserControlChanged(short item)
{
    if (item == MaterialEditor)
        materials.MaterialEdited();
}

void HeaderTabPageFloorSC::PageRealEditChanged(short item)
{
    if (item == WidthEditor)
        widths.LengthEdited();
}
