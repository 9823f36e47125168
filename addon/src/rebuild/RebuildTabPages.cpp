#include "rebuild/RebuildTabPages.hpp"

#include "rebuild/RebuildBeams.hpp"
#include "rebuild/RebuildColumns.hpp"
#include "rebuild/RebuildInputDialogs.hpp"
#include "rebuild/RebuildSlabs.hpp"
#include "rebuild/RebuildWalls.hpp"
#include "shell/EnvironmentServices.hpp"

namespace {

void RunCommand(const char* undoName, const std::function<void()>& body)
{
    ACAPI_CallUndoableCommand(undoName, [&]() -> GSErrCode {
        body();
        return NoError;
    });
}

}  // namespace

// ---- walls ----

HeaderTabPageWall::HeaderTabPageWall(const DG::TabControl& tabs, short tabIndex)
    : RebuildTabPage(tabs, tabIndex, ResourceId, ConfigKind::Wall, ConfigPopUp, HideBox),
      maxEdit(*this, MaxEdit),
      thicknesses(*this, 22, 23, 24, 7, values.listWallThicks, 0.2),
      codes(*this, 29, 30, 31, 28, values.listWindoorKeyword, GS::UniString("W"))
{
    layerLists.emplace_back(new LayerListBlock(*this, 13, 14, 15, values.listTongValue));
    layerLists.emplace_back(new LayerListBlock(*this, 16, 17, 18, values.listWallValue));
    layerLists.emplace_back(new LayerListBlock(*this, 19, 20, 21, values.listDoorValue));
    layerLists.emplace_back(new LayerListBlock(*this, 25, 26, 27, values.listWindowTextValue));
    ReadNames();
    presets.ShowRows();
    maxEdit.SetValue(values.maxWallthick);
    AttachToAllItems(*this);
}

HeaderTabPageWall::~HeaderTabPageWall() { DetachFromAllItems(*this); }

void HeaderTabPageWall::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    const short item = ev.GetItemId();
    if (LayerListClicked(item) || presets.Clicked(item)) {
        SelectUnnamed();
        return;
    }
    switch (item) {
        case ClearButton:
            SelectUnnamed();
            ClearLayerLists();
            break;
        case ShowButton:
            ShowLayers();
            for (const Lineinfo_geted& entry : values.listWindowValue)
                MakeLayerUsable(entry.layerIndex, false);
            break;
        case HideAllButton: HideLayers(); break;
        case SaveButton: SaveConfiguration(); break;
        case DeleteButton: DeleteConfiguration(); break;
        case GenerateButton: Generate(); break;
        default: break;
    }
}

void HeaderTabPageWall::Generate()
{
    InputPanelRebuildWall dialog(params);
    if (!dialog.Invoke())
        return;
    params = dialog.Values();
    settings.wallParams = params;
    settings.wall = values;
    RunCommand("speedcreate wall", [this] { RebuildWalls(settings); });
}

void HeaderTabPageWall::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    if (ev.GetItemId() == ConfigPopUp)
        ConfigurationPicked();
}

void HeaderTabPageWall::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    if (ev.GetItemId() == HideBox)
        SelectUnnamed();
}

void HeaderTabPageWall::ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) { presets.RowSelected(ev.GetItemId()); }

void HeaderTabPageWall::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    if (ev.GetItemId() == MaxEdit) {
        SelectUnnamed();
        values.maxWallthick = maxEdit.GetValue();
    } else if (presets.Edited(ev.GetItemId())) {
        SelectUnnamed();
    }
}

void HeaderTabPageWall::TextEditChanged(const DG::TextEditChangeEvent& ev)
{
    if (presets.Edited(ev.GetItemId()))
        SelectUnnamed();
}

RebuildConfiguration HeaderTabPageWall::CurrentValues()
{
    RebuildConfiguration c;
    c.wall = values;
    c.hideSelect = hideBox.IsChecked();
    return c;
}

void HeaderTabPageWall::RestoreValues(const RebuildConfiguration& loaded)
{
    values = loaded.wall;
    hideBox.SetState(loaded.hideSelect);
    maxEdit.SetValue(values.maxWallthick);
    for (auto& block : layerLists)
        block->ShowRows();
    presets.ShowRows();
}

// ---- beams ----

HeaderTabPageBeam::HeaderTabPageBeam(const DG::TabControl& tabs, short tabIndex)
    : RebuildTabPage(tabs, tabIndex, ResourceId, ConfigKind::Beam, ConfigPopUp, HideBox),
      modePopUp(*this, ModePopUp),
      maxEdit(*this, MaxEdit),
      keywords(*this, 24, 25, 26, 23, values.listBeamKeyword, GS::UniString("XL")),
      widths(*this, 29, 30, 31, 28, values.listBeamThicks, 0.4)
{
    params = RebuildBeamParams{1, 3, 2, 2, 3.0};
    layerLists.emplace_back(new LayerListBlock(*this, 14, 15, 16, values.listBeamSideLine));
    layerLists.emplace_back(new LayerListBlock(*this, 17, 18, 19, values.listBeamLine));
    layerLists.emplace_back(new LayerListBlock(*this, 20, 21, 22, values.listBeamLabel));
    ReadNames();
    presets.ShowRows();
    maxEdit.SetValue(values.maxBeamthick);
    modePopUp.SelectItem(values.spread);
    AttachToAllItems(*this);
}

HeaderTabPageBeam::~HeaderTabPageBeam() { DetachFromAllItems(*this); }

void HeaderTabPageBeam::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    const short item = ev.GetItemId();
    if (LayerListClicked(item) || presets.Clicked(item)) {
        SelectUnnamed();
        return;
    }
    switch (item) {
        case ClearButton:
            SelectUnnamed();
            ClearLayerLists();
            break;
        case ShowButton: ShowLayers(); break;
        case HideAllButton: HideLayers(); break;
        case SaveButton: SaveConfiguration(); break;
        case DeleteButton: DeleteConfiguration(); break;
        case GenerateButton: Generate(); break;
        default: break;
    }
}

void HeaderTabPageBeam::Generate()
{
    InputPanelRebuildBeam dialog(params);
    if (!dialog.Invoke())
        return;
    params = dialog.Values();
    settings.beamParams = params;
    settings.beam = values;
    const bool inPlace = values.spread == 2;
    RunCommand("speedcreate beam", [this, inPlace] {
        if (inPlace)
            RebuildBeamsInPlace(settings);
        else
            RebuildBeamsConcentrated(settings);
    });
}

void HeaderTabPageBeam::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    if (ev.GetItemId() == ModePopUp) {
        values.spread = modePopUp.GetSelectedItem();
        SelectUnnamed();
    } else if (ev.GetItemId() == ConfigPopUp) {
        ConfigurationPicked();
    }
}

void HeaderTabPageBeam::ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) { presets.RowSelected(ev.GetItemId()); }

void HeaderTabPageBeam::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    if (ev.GetItemId() == MaxEdit) {
        SelectUnnamed();
        values.maxBeamthick = maxEdit.GetValue();
    } else if (presets.Edited(ev.GetItemId())) {
        SelectUnnamed();
    }
}

void HeaderTabPageBeam::TextEditChanged(const DG::TextEditChangeEvent& ev)
{
    if (presets.Edited(ev.GetItemId()))
        SelectUnnamed();
}

RebuildConfiguration HeaderTabPageBeam::CurrentValues()
{
    RebuildConfiguration c;
    c.beam = values;
    c.hideSelect = hideBox.IsChecked();
    return c;
}

void HeaderTabPageBeam::RestoreValues(const RebuildConfiguration& loaded)
{
    values = loaded.beam;
    hideBox.SetState(loaded.hideSelect);
    maxEdit.SetValue(values.maxBeamthick);
    modePopUp.SelectItem(values.spread);
    for (auto& block : layerLists)
        block->ShowRows();
    presets.ShowRows();
}

// ---- columns ----

HeaderTabPageColumn::HeaderTabPageColumn(const DG::TabControl& tabs, short tabIndex)
    : RebuildTabPage(tabs, tabIndex, ResourceId, ConfigKind::Column, ConfigPopUp, HideBox), specialBox(*this, SpecialBox)
{
    layerLists.emplace_back(new LayerListBlock(*this, 12, 13, 14, columnLayers));
    ReadNames();
    specialBox.SetState(special);
    params = RebuildColumnParams{1, 2, 3, "柱截面"};
    AttachToAllItems(*this);
}

HeaderTabPageColumn::~HeaderTabPageColumn() { DetachFromAllItems(*this); }

void HeaderTabPageColumn::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    const short item = ev.GetItemId();
    if (LayerListClicked(item))
        return;
    switch (item) {
        case ClearButton: ClearLayerLists(); break;
        case ShowButton: ShowLayers(); break;
        case HideAllButton: HideLayers(); break;
        case SaveButton: SaveConfiguration(); break;
        case DeleteButton: DeleteConfiguration(); break;
        case GenerateButton: Generate(); break;
        default: break;
    }
}

void HeaderTabPageColumn::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    if (ev.GetItemId() == SpecialBox)
        special = specialBox.IsChecked();
}

void HeaderTabPageColumn::Generate()
{
    InputPanelRebuildColumn dialog(params);
    if (!dialog.Invoke())
        return;
    params = dialog.Values();
    settings.columnParams = params;
    settings.listColumnLine = columnLayers;
    settings.special = special;
    RunCommand("speedcreate column", [this] { RebuildColumns(settings); });
}

RebuildConfiguration HeaderTabPageColumn::CurrentValues()
{
    RebuildConfiguration c;
    c.columnLayers = columnLayers;
    c.special = special;
    c.hideSelect = hideBox.IsChecked();
    return c;
}

void HeaderTabPageColumn::RestoreValues(const RebuildConfiguration& loaded)
{
    columnLayers = loaded.columnLayers;
    special = loaded.special;
    specialBox.SetState(special);
    hideBox.SetState(loaded.hideSelect);
    for (auto& block : layerLists)
        block->ShowRows();
}

// ---- slabs ----

HeaderTabPageSlab::HeaderTabPageSlab(const DG::TabControl& tabs, short tabIndex)
    : RebuildTabPage(tabs, tabIndex, ResourceId, ConfigKind::Slab, ConfigPopUp, HideBox)
{
    layerLists.emplace_back(new LayerListBlock(*this, 11, 12, 13, brickLayers));
    layerLists.emplace_back(new LayerListBlock(*this, 14, 15, 16, concreteLayers));
    layerLists.emplace_back(new LayerListBlock(*this, 17, 18, 19, beamLayers));
    ReadNames();
    AttachToAllItems(*this);
}

HeaderTabPageSlab::~HeaderTabPageSlab() { DetachFromAllItems(*this); }

void HeaderTabPageSlab::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    const short item = ev.GetItemId();
    if (LayerListClicked(item)) {
        SelectUnnamed();
        return;
    }
    switch (item) {
        case ClearButton:
            SelectUnnamed();
            ClearLayerLists();
            break;
        case ShowButton: ShowLayers(); break;
        case HideAllButton: HideLayers(); break;
        case SaveButton: SaveConfiguration(); break;
        case DeleteButton: DeleteConfiguration(); break;
        case GenerateButton:
            settings.wallRC_Line = concreteLayers;
            settings.wallBrick_Line = brickLayers;
            settings.beamRC_Line = beamLayers;
            RunCommand("speedcreate column", [this] { RebuildSlabs(settings); });
            break;
        default: break;
    }
}

void HeaderTabPageSlab::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    if (ev.GetItemId() == ConfigPopUp)
        ConfigurationPicked();
}

RebuildConfiguration HeaderTabPageSlab::CurrentValues()
{
    RebuildConfiguration c;
    c.slabBrick = brickLayers;
    c.slabRC = concreteLayers;
    c.slabBeam = beamLayers;
    return c;
}

void HeaderTabPageSlab::RestoreValues(const RebuildConfiguration& loaded)
{
    brickLayers = loaded.slabBrick;
    concreteLayers = loaded.slabRC;
    beamLayers = loaded.slabBeam;
    for (auto& block : layerLists)
        block->ShowRows();
}
