/*
 * The wood-floor tab takes its shared items from its Items enum and switches a list of controls.
 * It warns when no wood panels exist and leaves the custom pop-up alone when custom panels are
 * turned on. It adds saving and managing wood panels and the keel command, and it disables the
 * length edit for the cross pattern.
 */
#include "floor/HeaderTabPageFloorMDB.hpp"

#include "ACAPinc.h"
#include "custom_parts/CustomLibraryParts.hpp"
#include "floor/FloorPageCommands.hpp"

namespace {

constexpr short CrossPattern = 3;  // "十字": no unit length

FloorPavingPageItems WoodItems()
{
    FloorPavingPageItems items = NamedPageItems<HeaderTabPageFloorMDB>(WoodKind);
    // The creation buttons 2 to 4, save panel (8) and keels (39) are not in this list, so
    // EnableItems never switches them.
    items.switchedItems = {5,  6,  7,  10, 26, 12, 14, 16, 18, 20, 22, 24, 27, 28,
                           29, 30, 31, 32, 33, 37, 38, 40, 41, 42, 43, 44, 46};
    items.noCustomPanelsAlert = "当前项目没有自定义的木地板面板，请先自定义木地板面板";
    items.customOnEnablesPopUp = false;  // the wood page leaves its pop-up as it is
    return items;
}

}  // namespace

HeaderTabPageFloorMDB::HeaderTabPageFloorMDB(const DG::TabControl& tabControl, short tabIndex)
    : FloorPavingTabPage(tabControl, tabIndex, WoodItems())
{
    // The material control exists because the base constructor made the field controls; it starts
    // with the record's default material.
    ControlAt<DG::UserControl>(Material).SetValue(record.material);
}

HeaderTabPageFloorMDB::~HeaderTabPageFloorMDB() = default;

// After a load, the length edit follows the loaded pattern.
void HeaderTabPageFloorMDB::LoadPageParams() { PatternTypeChanged(); }

bool HeaderTabPageFloorMDB::PageButtonClicked(short item)
{
    switch (item) {
        case SavePanel: SaveCustomPanel(CustomPanelKindNumber::WoodFloor); break;
        case ManagePanels: ManageCustomPanels(CustomPanelKindNumber::WoodFloor, record.customPanelNames); break;
        case Keels: RunCreateTJ([this] { record.CreateFloorKeels(); }); break;
        default: return false;
    }
    return true;
}

void HeaderTabPageFloorMDB::PatternTypeChanged()
{
    // Any pattern but the cross keeps the length editable.
    ControlAt<DG::LengthEdit>(Length).SetStatus(record.patternType != CrossPattern);
}
