/*
 * Runs the hub palette, whose push checks each show or hide one module palette. When the hub
 * closes, it hides all the module palettes with it. CheckItemChanged maps an item id to its
 * palette and to an optional title through two switches, so a new item needs a case in both and an
 * id inside the HubItemRebuild..HubItemTools range. The constructor registers the palette,
 * attaches the observers and starts event processing under the add-on's character code, and the
 * destructor ends these under the host's code. PanelCloseRequested hides each module and unchecks
 * its item, then hides three more palettes and finally the hub itself.
 */
#include "zarvo/ZarvoMainPanel.hpp"

#include "annotation/AutoDimentionMainPanel.hpp"
#include "annotation/AutoLabelMainPanel.hpp"
#include "annotation/BrenvikMainPanel.hpp"
#include "ceiling_gypsum/BoardCeiling.hpp"
#include "ceiling_mineral/CeilingModelPanelMain.hpp"
#include "floor/FloorModelPanel.hpp"
#include "rebuild/VurezudoRebuildMainPanel.hpp"
#include "shell/CharCodes.hpp"
#include "tools/OtherModelPanel.hpp"
#include "wall/WallModelPanel.hpp"
#include "zarvo/LibraryVersion.hpp"

namespace {

// The module palette of a hub item, built on first use.
DG::Palette& ModulePaletteOf(short item)
{
    // HubItemTools has no case of its own: it and any unmatched id get OtherModelPanel.
    switch (item) {
        case HubItemRebuild: return VurezudoRebuildMainPanel::GetInstance();
        case HubItemWall: return WallModelPanel::GetInstance();
        case HubItemCeiling: return CeilingModelPanelMain::GetInstance();
        case HubItemFloor: return FloorModelPanel::GetInstance();
        case HubItemAnnotation: return BrenvikMainPanel::GetInstance();
        default: return OtherModelPanel::GetInstance();
    }
}

// The title a module palette gets before the hub shows it; null: it keeps its own.
const char* ModuleTitleOf(short item)
{
    // HubItemAnnotation has no case, so BrenvikMainPanel keeps its own title. For example,
    // HubItemTools retitles OtherModelPanel before it is shown.
    switch (item) {
        case HubItemRebuild: return "ZARVO-闪电翻模";
        case HubItemWall: return "ZARVO-墙面系统";
        case HubItemCeiling: return "ZARVO-吊顶系统";
        case HubItemFloor: return "ZARVO-地面系统";
        case HubItemTools: return "ZARVO-其他模块";
        default: return nullptr;
    }
}

}  // namespace

ZarvoMainPanel::ZarvoMainPanel()
    : DG::Palette(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule(), GetGuid()),
      rebuildItem(*this, HubItemRebuild),
      wallItem(*this, HubItemWall),
      ceilingItem(*this, HubItemCeiling),
      floorItem(*this, HubItemFloor),
      annotationItem(*this, HubItemAnnotation),
      toolsItem(*this, HubItemTools)
{
    CHSetDefaultCharCode(AddOnCharCode);
    RegisterPalette();
    SetTitle(GS::UniString("ZARVO-辅助设计") + GS::UniString(LibraryVersion));
    Attach(*this);
    AttachToAllItems(*this);
    BeginEventProcessing();
    // Each item starts unchecked, so the first click checks it and shows its module.
    for (DG::PushCheck* item : {&rebuildItem, &wallItem, &ceilingItem, &floorItem, &annotationItem, &toolsItem})
        item->Uncheck();
}

ZarvoMainPanel::~ZarvoMainPanel()
{
    // Resets the host's code, unregisters the modeless window from the host, then ends event
    // processing and detaches the observers.
    CHSetDefaultCharCode(HostCharCode);
    ACAPI_UnregisterModelessWindow(GetRefId());
    EndEventProcessing();
    Detach(*this);
    DetachFromAllItems(*this);
}

void ZarvoMainPanel::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    const short item = ev.GetItemId();
    // Only ids from HubItemRebuild to HubItemTools inclusive reach the palette lookup; other items
    // of the hub are ignored.
    if (item < HubItemRebuild || item > HubItemTools)
        return;
    DG::Palette& palette = ModulePaletteOf(item);
    // A visible module is hidden whatever the new check state, and an item that is now unchecked
    // hides its module too. Only an item checked while its module is hidden shows the module.
    if (palette.IsVisible() || !ev.GetSource()->IsChecked()) {
        palette.Hide();
        return;
    }
    if (const char* title = ModuleTitleOf(item))
        palette.SetTitle(GS::UniString(title));
    palette.Show(PaletteShowPosition);
}

void ZarvoMainPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    // Each module is hidden together with its item's uncheck, so the items match the hidden
    // palettes when the hub is shown again.
    CHSetDefaultCharCode(HostCharCode);
    VurezudoRebuildMainPanel::GetInstance().Hide();
    rebuildItem.Uncheck();
    WallModelPanel::GetInstance().Hide();
    wallItem.Uncheck();
    CeilingModelPanelMain::GetInstance().Hide();
    ceilingItem.Uncheck();
    FloorModelPanel::GetInstance().Hide();
    floorItem.Uncheck();
    OtherModelPanel::GetInstance().Hide();
    toolsItem.Uncheck();
    annotationItem.Uncheck();
    BrenvikMainPanel::GetInstance().Hide();

    // These three palettes have no hub item. They are hidden here so that none stays open once the
    // hub closes.
    BoardCeiling::GetInstance().Hide();
    AutoDimentionMainPanel::GetInstance().Hide();
    AutoLabelMainPanel::GetInstance().Hide();
    Hide();
}
