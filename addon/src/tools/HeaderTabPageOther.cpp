/*
 * Runs the first tab of the other-tools palette. Its buttons call the view, hide and sweep
 * functions. Every sweep control change goes through one handler that writes the new value into
 * the selected sweeps. The page owns the hide history that the hide, show-all and show-last
 * buttons share, so the show buttons work on batches made by earlier hide presses on this same
 * page.
 */
#include "tools/HeaderTabPageOther.hpp"

#include "shell/AttributeControls.hpp"
#include "shell/SelectionDispatch.hpp"
#include "tools/ProfileSweep.hpp"
#include "tools/SweepFields.hpp"
#include "tools/SelectionViews.hpp"

namespace {

constexpr short InitialProfile = 5;

}  // namespace

HeaderTabPageOther::HeaderTabPageOther(const DG::TabControl& tabControl, short tabIndex)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      planButton(*this, PlanButton),
      threeDButton(*this, ThreeDButton),
      zoomBox(*this, ZoomBox),
      hideButton(*this, HideButton),
      showAllButton(*this, ShowAllButton),
      showLastButton(*this, ShowLastButton),
      sweepButton(*this, SweepButton),
      profilePicker(*this, ProfilePicker),
      angleEdit(*this, AngleEdit),
      subdivisionEdit(*this, SubdivisionEdit),
      flipXBox(*this, FlipXBox),
      flipYBox(*this, FlipYBox)
{
    // The picker is bound as a profile control before anything is set into it, so InitialProfile
    // goes into a profile list.
    BindAttributeControl(ResourceId, ProfilePicker, APIUserControlType_Profile);
    profilePicker.SetValue(InitialProfile);

    // The sweep controls start disabled; the profile picker is among them even though it was just
    // given a value.
    for (DG::Item* item : std::initializer_list<DG::Item*>{&angleEdit, &subdivisionEdit, &profilePicker, &flipXBox, &flipYBox})
        item->Disable();
    zoomBox.Check();
    InstallSelectionDispatcher();
    AttachToAllItems(*this);
}

HeaderTabPageOther::~HeaderTabPageOther() { DetachFromAllItems(*this); }

void HeaderTabPageOther::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    switch (ev.GetItemId()) {
        // The zoom box's state is passed along with the plan and 3D switches, so the same box
        // governs both.
        case PlanButton: ShowSelectionInPlan(zoomBox.IsChecked()); break;
        case ThreeDButton: ShowSelectionIn3D(zoomBox.IsChecked()); break;
        case HideButton: HideSelectionIntoHistory(hideHistory); break;
        case ShowAllButton: ShowAllHidden(hideHistory); break;
        case ShowLastButton: ShowLastHidden(hideHistory); break;
        case SweepButton:
            // The sweep is placed inside this one undo step. lastSweepChoice keeps the dialog's
            // answer, so the next press opens with the same profile and layer.
            ACAPI_CallUndoableCommand("create TJ", [&]() -> GSErrCode {
                RunProfileSweep(lastSweepChoice);
                return NoError;
            });
            break;
        default: break;
    }
}

// The check box, real edit and user control handlers all pass the item id to SweepControlChanged,
// so one path serves every sweep control.
void HeaderTabPageOther::CheckItemChanged(const DG::CheckItemChangeEvent& ev) { SweepControlChanged(ev.GetItemId()); }

void HeaderTabPageOther::RealEditChanged(const DG::RealEditChangeEvent& ev) { SweepControlChanged(ev.GetItemId()); }

void HeaderTabPageOther::UserControlChanged(const DG::UserControlChangeEvent& ev) { SweepControlChanged(ev.GetItemId()); }

void HeaderTabPageOther::SweepControlChanged(short item)
{
    // The value is written into the selected sweeps only when TakeSweepControl returns true for
    // this item.
    if (TakeSweepControl(item, sweepSettings))
        ApplySweepChange(sweepSettings, item);
}
