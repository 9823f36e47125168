#include "floor/HeaderTabPageFloorMDB.hpp"

#include "ACAPinc.h"
#include "floor/CustomFloorPanels.hpp"
#include "floor/FloorPageCommands.hpp"
#include "floor/FloorValueChanges.hpp"
#include "shell/Reports.hpp"

namespace {

constexpr short CrossPattern = 3;   // "十字": no unit length

const short SwitchedItems[] = {5,  6,  7,  10, 26, 12, 14, 16, 18, 20, 22, 24, 27, 28,
                               29, 30, 31, 32, 33, 37, 38, 40, 41, 42, 43, 44, 46};

}  // namespace

HeaderTabPageFloorMDB::HeaderTabPageFloorMDB(const DG::TabControl& tabControl, short tabIndex)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      length(*this, Length),
      thick(*this, Thick),
      jointGap(*this, JointGap),
      staggerDistance(*this, StaggerDistance),
      setBackJoint(*this, SetBackJoint),
      arcPrecision(*this, ArcPrecision),
      width(*this, Width),
      patternType(*this, PatternType),
      staggerCount(*this, StaggerCount),
      baseMaterialEditor(*this, BaseMaterialEditor),
      baseThicknessEditor(*this, BaseThicknessEditor),
      baseList(*this, BaseList),
      customOn(*this, CustomOn),
      customPanel(*this, CustomPanel),
      elevationSimple(*this, ElevationSimple),
      snap2D(*this, Snap2D),
      material(*this, Material),
      baseLayers(FloorCombinationList::Kind::BaseLayers, record, baseList, &baseThicknessEditor, &baseMaterialEditor)
{
    AttachToAllItems(*this);
    BindBuildingMaterialPicker(ResourceId, BaseMaterialEditor);
    BindBuildingMaterialPicker(ResourceId, Material);
    baseMaterialEditor.Hide();
    baseThicknessEditor.Hide();
    baseLayers.SetUp();
    material.SetValue(record.material);
}

HeaderTabPageFloorMDB::~HeaderTabPageFloorMDB() { DetachFromAllItems(*this); }

void HeaderTabPageFloorMDB::EnableItems(bool on)
{
    for (short item : SwitchedItems)
        on ? DGEnableItem(ResourceId, item) : DGDisableItem(ResourceId, item);
}

void HeaderTabPageFloorMDB::RefillCustomPanels()
{
    customPanel.DeleteItem(DG_ALL_ITEMS);
    for (const GS::UniString& name : record.customPanelNames) {
        customPanel.AppendItem();
        customPanel.SetItemText(customPanel.GetItemCount(), name);
    }
    if (record.customPanel >= 1 && record.customPanel <= customPanel.GetItemCount())
        customPanel.SelectItem(record.customPanel);
}

void HeaderTabPageFloorMDB::LoadParams(FloorPavingValues values)
{
    record.SetValues(values);
    length.SetValue(record.length);
    width.SetValue(record.width);
    thick.SetValue(record.thick);
    jointGap.SetValue(record.jointGap);
    staggerDistance.SetValue(record.staggerDistance);
    patternType.SelectItem(record.patternType);
    setBackJoint.SetValue(record.setBackJoint);
    arcPrecision.SetValue(record.arcPrecision);
    staggerCount.SetValue(record.staggerCount);
    length.SetStatus(record.patternType != CrossPattern);
    customOn.SetState(record.customPanelOn);
    customPanel.SetStatus(record.customPanelOn);
    RefillCustomPanels();
    snap2D.SetState(record.snap2D);
    elevationSimple.SetState(record.elevationSimplified);
    material.SetValue(record.material);
}

void HeaderTabPageFloorMDB::Change(short item) { ChangeFloorValue(record, item); }

void HeaderTabPageFloorMDB::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    record.kind = WoodKind;
    switch (ev.GetItemId()) {
        case FromSources: RunCreateTJ([this] { record.CreateFromSources(); }); break;
        case FromPolylines: RunCreateTJ([this] { record.CreateFromPolylines(); }); break;
        case UpdateOutline: RunCreateTJ([this] { record.UpdateContour(); }); break;
        case StartPoint: RunStartPoint(record); break;
        case Direction: RunCreateTJ([this] { record.SetDirection(); }); break;
        case Sync: RunCreateTJ([this] { record.SyncSpec(); }); break;
        case SavePanel:
            SaveCustomFloorPanel(GS::UniString("自定义木地板面板01"), 143, GS::UniString("FloorMDBPanel"));
            break;
        case ManagePanels: ManageCustomFloorPanels(143, GS::UniString("FloorMDBPanel"), record.customPanelNames); break;
        case Keels: RunCreateTJ([this] { record.CreateFloorKeels(); }); break;
        case Refresh: Change(Refresh); break;
        case BaseAdd: baseLayers.Add(); break;
        case BaseDelete: baseLayers.Delete(); break;
        case BaseGet: baseLayers.Get(); break;
        case BaseApply: Change(BaseApply); break;
        default: break;   // "一键炸开" does nothing
    }
}

void HeaderTabPageFloorMDB::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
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
                AlertPrintf("当前项目没有自定义的木地板面板，请先自定义木地板面板");
                customOn.Uncheck();
                return;
            }
            record.customPanelOn = customOn.IsChecked();
            Change(CustomOn);
            break;
        default: break;
    }
}

void HeaderTabPageFloorMDB::IntEditChanged(const DG::IntEditChangeEvent& ev)
{
    if (ev.GetItemId() != StaggerCount)
        return;
    record.staggerCount = short(staggerCount.GetValue());
    staggerDistance.SetStatus(record.staggerCount > 1);
    Change(StaggerCount);
}

void HeaderTabPageFloorMDB::ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev)
{
    if (ev.GetItemId() == BaseList)
        baseLayers.SelectionChanged();
}

void HeaderTabPageFloorMDB::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    if (ev.GetItemId() == PatternType) {
        record.patternType = patternType.GetSelectedItem();
        Change(PatternType);
        length.SetStatus(record.patternType != CrossPattern);
    } else if (ev.GetItemId() == CustomPanel) {
        record.customPanel = customPanel.GetSelectedItem();
        Change(CustomPanel);
    }
}

void HeaderTabPageFloorMDB::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    const short item = ev.GetItemId();
    switch (item) {
        case Length: record.length = length.GetValue(); break;
        case Thick: record.thick = thick.GetValue(); break;
        case JointGap: record.jointGap = jointGap.GetValue(); break;
        case StaggerDistance: record.staggerDistance = staggerDistance.GetValue(); break;
        case SetBackJoint: record.setBackJoint = setBackJoint.GetValue(); break;
        case ArcPrecision: record.arcPrecision = arcPrecision.GetValue(); break;
        case Width: record.width = width.GetValue(); break;
        case BaseThicknessEditor: baseLayers.LengthEdited(); return;
        default: return;
    }
    Change(item);
}

void HeaderTabPageFloorMDB::UserControlChanged(const DG::UserControlChangeEvent& ev)
{
    if (ev.GetItemId() == BaseMaterialEditor) {
        baseLayers.MaterialEdited();
    } else if (ev.GetItemId() == Material) {
        record.material = short(material.GetValue());
        Change(Material);
    }
}
