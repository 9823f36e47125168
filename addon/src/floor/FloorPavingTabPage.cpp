#include "floor/FloorPavingTabPage.hpp"

#include "ACAPinc.h"
#include "floor/FloorPageCommands.hpp"
#include "floor/FloorValueChanges.hpp"
#include "shell/AttributeControls.hpp"
#include "shell/Reports.hpp"

FloorPavingTabPage::FloorPavingTabPage(const DG::TabControl& tabControl, short tabIndex,
                                       const FloorPavingPageItems& pageItems)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), pageItems.resourceId, ACAPI_GetOwnResModule()),
      length(*this, LengthItem),
      thick(*this, ThickItem),
      jointGap(*this, JointGapItem),
      staggerDistance(*this, StaggerDistanceItem),
      setBackJoint(*this, SetBackJointItem),
      arcPrecision(*this, ArcPrecisionItem),
      patternType(*this, PatternTypeItem),
      staggerCount(*this, StaggerCountItem),
      snap2D(*this, pageItems.snap2D),
      elevationSimple(*this, pageItems.elevationSimple),
      customOn(*this, pageItems.customOn),
      customPanel(*this, pageItems.customPanel),
      baseMaterialEditor(*this, pageItems.baseMaterialEditor),
      baseThicknessEditor(*this, pageItems.baseThicknessEditor),
      baseList(*this, pageItems.baseList),
      baseLayers(FloorCombinationList::Kind::BaseLayers, record, baseList, &baseThicknessEditor, &baseMaterialEditor),
      items(pageItems)
{
    AttachToAllItems(*this);
    BindAttributeControl(items.resourceId, items.baseMaterialEditor, APIUserControlType_BuildingMaterial);
    baseMaterialEditor.Hide();
    baseThicknessEditor.Hide();
    baseLayers.SetUp();
}

FloorPavingTabPage::~FloorPavingTabPage() { DetachFromAllItems(*this); }

void FloorPavingTabPage::EnableItems(bool on)
{
    for (short item : items.switchedItems)
        on ? DGEnableItem(items.resourceId, item) : DGDisableItem(items.resourceId, item);
}

void FloorPavingTabPage::RefillCustomPanels()
{
    customPanel.DeleteItem(DG_ALL_ITEMS);
    for (const GS::UniString& name : record.customPanelNames) {
        customPanel.AppendItem();
        customPanel.SetItemText(customPanel.GetItemCount(), name);
    }
    if (record.customPanel >= 1 && record.customPanel <= customPanel.GetItemCount())
        customPanel.SelectItem(record.customPanel);
}

void FloorPavingTabPage::LoadParams(FloorPavingValues values)
{
    record.SetValues(values);
    length.SetValue(record.length);
    thick.SetValue(record.thick);
    jointGap.SetValue(record.jointGap);
    staggerDistance.SetValue(record.staggerDistance);
    patternType.SelectItem(record.patternType);
    setBackJoint.SetValue(record.setBackJoint);
    arcPrecision.SetValue(record.arcPrecision);
    staggerCount.SetValue(record.staggerCount);
    customOn.SetState(record.customPanelOn);
    customPanel.SetStatus(record.customPanelOn);
    RefillCustomPanels();
    snap2D.SetState(record.snap2D);
    elevationSimple.SetState(record.elevationSimplified);
    LoadPageParams();
}

void FloorPavingTabPage::Change(short item) { ChangeFloorValue(record, item); }

void FloorPavingTabPage::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    record.kind = items.kind;
    const short item = ev.GetItemId();
    switch (item) {
        case FromSourcesItem: RunCreateTJ([this] { record.CreateFromSources(); }); return;
        case FromPolylinesItem: RunCreateTJ([this] { record.CreateFromPolylines(); }); return;
        case UpdateOutlineItem: RunCreateTJ([this] { record.UpdateContour(); }); return;
        case StartPointItem: RunStartPoint(record); return;
        case DirectionItem: RunCreateTJ([this] { record.SetDirection(); }); return;
        case SyncItem: RunCreateTJ([this] { record.SyncSpec(); }); return;
        default: break;
    }
    if (item == items.refresh || item == items.baseApply)
        Change(item);
    else if (item == items.baseAdd)
        baseLayers.Add();
    else if (item == items.baseDelete)
        baseLayers.Delete();
    else if (item == items.baseGet)
        baseLayers.Get();
    else
        PageButtonClicked(item);   // "一键炸开" does nothing
}

void FloorPavingTabPage::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    const short item = ev.GetItemId();
    if (item == items.snap2D) {
        record.snap2D = snap2D.IsChecked();
        Change(item);
    } else if (item == items.elevationSimple) {
        record.elevationSimplified = elevationSimple.IsChecked();
        Change(item);
    } else if (item == items.customOn) {
        if (customOn.IsChecked() && record.customPanelNames.IsEmpty()) {
            AlertPrintf("%s", items.noCustomPanelsAlert);
            customOn.Uncheck();
            return;
        }
        record.customPanelOn = customOn.IsChecked();
        if (items.customOnEnablesPopUp) customPanel.SetStatus(record.customPanelOn);
        Change(item);
    } else {
        PageCheckItemChanged(item);
    }
}

void FloorPavingTabPage::IntEditChanged(const DG::IntEditChangeEvent& ev)
{
    if (ev.GetItemId() != StaggerCountItem)
        return;
    record.staggerCount = short(staggerCount.GetValue());
    staggerDistance.SetStatus(record.staggerCount > 1);
    Change(StaggerCountItem);
}

void FloorPavingTabPage::ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev)
{
    if (ev.GetItemId() == items.baseList)
        baseLayers.SelectionChanged();
    else
        PageListSelectionChanged(ev.GetItemId());
}

void FloorPavingTabPage::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    if (ev.GetItemId() == PatternTypeItem) {
        record.patternType = patternType.GetSelectedItem();
        Change(PatternTypeItem);
        PatternTypeChanged();
    } else if (ev.GetItemId() == items.customPanel) {
        record.customPanel = customPanel.GetSelectedItem();
        Change(items.customPanel);
    }
}

void FloorPavingTabPage::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    const short item = ev.GetItemId();
    switch (item) {
        case LengthItem: record.length = length.GetValue(); break;
        case ThickItem: record.thick = thick.GetValue(); break;
        case JointGapItem: record.jointGap = jointGap.GetValue(); break;
        case StaggerDistanceItem: record.staggerDistance = staggerDistance.GetValue(); break;
        case SetBackJointItem: record.setBackJoint = setBackJoint.GetValue(); break;
        case ArcPrecisionItem: record.arcPrecision = arcPrecision.GetValue(); break;
        default:
            if (item == items.baseThicknessEditor) {
                baseLayers.LengthEdited();
                return;
            }
            if (!PageRealEditChanged(item))
                return;
            break;
    }
    Change(item);
}

void FloorPavingTabPage::UserControlChanged(const DG::UserControlChangeEvent& ev)
{
    if (ev.GetItemId() == items.baseMaterialEditor)
        baseLayers.MaterialEdited();
    else
        PageUserControlChanged(ev.GetItemId());
}
