#include "tools/HeaderTabPageOther.hpp"

#include <cmath>

#include "geometry/Pi.hpp"
#include "shell/AttributeControls.hpp"
#include "shell/SelectionDispatch.hpp"
#include "tools/ProfileSweep.hpp"
#include "tools/SelectionViews.hpp"

namespace {

constexpr short InitialProfile = 5;
constexpr double DegreesPerRadian = 180.0 / Pi;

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
    BindAttributeControl(ResourceId, ProfilePicker, APIUserControlType_Profile);
    profilePicker.SetValue(InitialProfile);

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
        case PlanButton: ShowSelectionInPlan(zoomBox.IsChecked()); break;
        case ThreeDButton: ShowSelectionIn3D(zoomBox.IsChecked()); break;
        case HideButton: HideSelectionIntoHistory(hideHistory); break;
        case ShowAllButton: ShowAllHidden(hideHistory); break;
        case ShowLastButton: ShowLastHidden(hideHistory); break;
        case SweepButton:
            ACAPI_CallUndoableCommand("create TJ", [&]() -> GSErrCode {
                RunProfileSweep(lastSweepChoice);
                return NoError;
            });
            break;
        default: break;
    }
}

void HeaderTabPageOther::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    if (ev.GetItemId() == FlipXBox) {
        sweepSettings.flipX = flipXBox.IsChecked();
        ApplySweepChange(sweepSettings, FlipXBox);
    } else if (ev.GetItemId() == FlipYBox) {
        sweepSettings.flipY = flipYBox.IsChecked();
        ApplySweepChange(sweepSettings, FlipYBox);
    }
}

void HeaderTabPageOther::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    if (ev.GetItemId() == AngleEdit) {
        sweepSettings.angle = angleEdit.GetValue() * DegreesPerRadian;
        ApplySweepChange(sweepSettings, AngleEdit);
    } else if (ev.GetItemId() == SubdivisionEdit) {
        sweepSettings.subdivision = subdivisionEdit.GetValue();
        ApplySweepChange(sweepSettings, SubdivisionEdit);
    }
}

void HeaderTabPageOther::UserControlChanged(const DG::UserControlChangeEvent& ev)
{
    if (ev.GetItemId() != ProfilePicker)
        return;
    sweepSettings.profileIndex = short(profilePicker.GetValue());
    ApplySweepChange(sweepSettings, ProfilePicker);
}
