#include "floor/HeaderTabPageFloorSC.hpp"

#include "ACAPinc.h"
#include "floor/CustomFloorPanels.hpp"
#include "floor/FloorPageCommands.hpp"
#include "floor/FloorValueChanges.hpp"
#include "shell/Reports.hpp"

namespace {

constexpr short PanelKindAlert = 130;

const short SwitchedItems[] = {5,  6,  7,  10, 12, 14, 16, 18, 20, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                               35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 49, 50, 51, 52, 53, 54, 55};

}  // namespace

HeaderTabPageFloorSC::HeaderTabPageFloorSC(const DG::TabControl& tabControl, short tabIndex)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      length(*this, Length),
      thick(*this, Thick),
      jointGap(*this, JointGap),
      staggerDistance(*this, StaggerDistance),
      setBackJoint(*this, SetBackJoint),
      arcPrecision(*this, ArcPrecision),
      patternType(*this, PatternType),
      staggerCount(*this, StaggerCount),
      widthEditor(*this, WidthEditor),
      widthList(*this, WidthList),
      materialEditor(*this, MaterialEditor),
      materialList(*this, MaterialList),
      snap2D(*this, Snap2D),
      baseMaterialEditor(*this, BaseMaterialEditor),
      baseThicknessEditor(*this, BaseThicknessEditor),
      baseList(*this, BaseList),
      materialCross(*this, MaterialCross),
      customOn(*this, CustomOn),
      customPanel(*this, CustomPanel),
      elevationSimple(*this, ElevationSimple),
      widths(FloorCombinationList::Kind::Widths, record, widthList, &widthEditor, nullptr),
      materials(FloorCombinationList::Kind::Materials, record, materialList, nullptr, &materialEditor, &materialCross),
      baseLayers(FloorCombinationList::Kind::BaseLayers, record, baseList, &baseThicknessEditor, &baseMaterialEditor)
{
    AttachToAllItems(*this);
    BindBuildingMaterialPicker(ResourceId, MaterialEditor);
    BindBuildingMaterialPicker(ResourceId, BaseMaterialEditor);
    widthEditor.Hide();
    materialEditor.Hide();
    baseMaterialEditor.Hide();
    baseThicknessEditor.Hide();
    widths.SetUp();
    materials.SetUp();
    baseLayers.SetUp();
}

HeaderTabPageFloorSC::~HeaderTabPageFloorSC() { DetachFromAllItems(*this); }

void HeaderTabPageFloorSC::EnableItems(bool on)
{
    for (short item : SwitchedItems)
        on ? DGEnableItem(ResourceId, item) : DGDisableItem(ResourceId, item);
}

void HeaderTabPageFloorSC::RefillCustomPanels()
{
    customPanel.DeleteItem(DG_ALL_ITEMS);
    for (const GS::UniString& name : record.customPanelNames) {
        customPanel.AppendItem();
        customPanel.SetItemText(customPanel.GetItemCount(), name);
    }
    if (record.customPanel >= 1 && record.customPanel <= customPanel.GetItemCount())
        customPanel.SelectItem(record.customPanel);
}

void HeaderTabPageFloorSC::LoadParams(FloorPavingValues values)
{
    record.SetValues(values);
    length.SetValue(record.length);
    thick.SetValue(record.thick);
    jointGap.SetValue(record.jointGap);
    staggerDistance.SetValue(record.staggerDistance);
    staggerDistance.SetMax(record.length);
    patternType.SelectItem(record.patternType);
    setBackJoint.SetValue(record.setBackJoint);
    arcPrecision.SetValue(record.arcPrecision);
    staggerCount.SetValue(record.staggerCount);
    materialCross.SetState(record.materialCross);
    customOn.SetState(record.customPanelOn);
    customPanel.SetStatus(record.customPanelOn);
    RefillCustomPanels();
    snap2D.SetState(record.snap2D);
    elevationSimple.SetState(record.elevationSimplified);
}

void HeaderTabPageFloorSC::Change(short item) { ChangeFloorValue(record, item); }

void HeaderTabPageFloorSC::SaveCustomPanel()
{
    switch (DGResAlert(ACAPI_GetOwnResModule(), PanelKindAlert)) {
        case 1: SaveCustomFloorPanel(GS::UniString("自定义石材面板01"), 141, GS::UniString("FloorStonePanel")); break;
        case 2: SaveCustomFloorPanel(GS::UniString("自定义瓷砖面板01"), 142, GS::UniString("FloorTilesPanel")); break;
        default: break;
    }
}

void HeaderTabPageFloorSC::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    record.kind = StoneKind;
    switch (ev.GetItemId()) {
        case FromSources: RunCreateTJ([this] { record.CreateFromSources(); }); break;
        case FromPolylines: RunCreateTJ([this] { record.CreateFromPolylines(); }); break;
        case UpdateOutline: RunCreateTJ([this] { record.UpdateContour(); }); break;
        case StartPoint: RunStartPoint(record); break;
        case Direction: RunCreateTJ([this] { record.SetDirection(); }); break;
        case Sync: RunCreateTJ([this] { record.SyncSpec(); }); break;
        case SavePanel: SaveCustomPanel(); break;
        case ManagePanels: ManageCustomFloorPanels(142, GS::UniString("FloorTilesPanel"), record.customPanelNames); break;
        case Refresh: Change(Refresh); break;
        case WidthAdd: widths.Add(); break;
        case WidthDelete: widths.Delete(); break;
        case WidthGet: widths.Get(); break;
        case WidthApply: Change(WidthApply); break;
        case MaterialAdd: materials.Add(); break;
        case MaterialDelete: materials.Delete(); break;
        case MaterialGet: materials.Get(); break;
        case MaterialApply: Change(MaterialApply); break;
        case BaseAdd: baseLayers.Add(); break;
        case BaseDelete: baseLayers.Delete(); break;
        case BaseGet: baseLayers.Get(); break;
        case BaseApply: Change(BaseApply); break;
        default: break;   // "一键炸开" does nothing
    }
}

void HeaderTabPageFloorSC::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    switch (ev.GetItemId()) {
        case Snap2D:
            record.snap2D = snap2D.IsChecked();
            Change(Snap2D);
            break;
        case ElevationSimple:
            record.elevationSimplified = elevationSimple.IsChecked();
            Change(ElevationSimple);
            break;
        case CustomOn:
            if (customOn.IsChecked() && record.customPanelNames.IsEmpty()) {
                AlertPrintf("当前项目没有自定义的石材面板，请先自定义石材面板");
                customOn.Uncheck();
                return;
            }
            record.customPanelOn = customOn.IsChecked();
            customPanel.SetStatus(record.customPanelOn);
            Change(CustomOn);
            break;
        case MaterialCross:
            if (record.materials.IsEmpty()) {
                AlertPrintf("请先点击“获取”构件材料组合！");
                materialCross.Uncheck();
                return;
            }
            if (record.materials.GetSize() == 1) {
                AlertPrintf("材料组合小于两种的时候不能开启材料交叉！");
                materialCross.Uncheck();
                return;
            }
            record.materialCross = materialCross.IsChecked();
            Change(MaterialCross);
            break;
        default: break;
    }
}

void HeaderTabPageFloorSC::IntEditChanged(const DG::IntEditChangeEvent& ev)
{
    if (ev.GetItemId() != StaggerCount)
        return;
    record.staggerCount = short(staggerCount.GetValue());
    staggerDistance.SetStatus(record.staggerCount > 1);
    Change(StaggerCount);
}

void HeaderTabPageFloorSC::ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev)
{
    switch (ev.GetItemId()) {
        case WidthList: widths.SelectionChanged(); break;
        case MaterialList: materials.SelectionChanged(); break;
        case BaseList: baseLayers.SelectionChanged(); break;
        default: break;
    }
}

void HeaderTabPageFloorSC::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    if (ev.GetItemId() == PatternType) {
        record.patternType = patternType.GetSelectedItem();
        Change(PatternType);
    } else if (ev.GetItemId() == CustomPanel) {
        record.customPanel = customPanel.GetSelectedItem();
        Change(CustomPanel);
    }
}

void HeaderTabPageFloorSC::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    const short item = ev.GetItemId();
    switch (item) {
        case Length: record.length = length.GetValue(); break;
        case Thick: record.thick = thick.GetValue(); break;
        case JointGap: record.jointGap = jointGap.GetValue(); break;
        case StaggerDistance: record.staggerDistance = staggerDistance.GetValue(); break;
        case SetBackJoint: record.setBackJoint = setBackJoint.GetValue(); break;
        case ArcPrecision: record.arcPrecision = arcPrecision.GetValue(); break;
        case WidthEditor: widths.LengthEdited(); return;
        case BaseThicknessEditor: baseLayers.LengthEdited(); return;
        default: return;
    }
    Change(item);
}

void HeaderTabPageFloorSC::UserControlChanged(const DG::UserControlChangeEvent& ev)
{
    if (ev.GetItemId() == MaterialEditor)
        materials.MaterialEdited();
    else if (ev.GetItemId() == BaseMaterialEditor)
        baseLayers.MaterialEdited();
}
