/*
 * Shows the corner-join dialog. It fills two icon pop-ups with join types, the outside list
 * depending on the settings' mode, and loads the stored types, flips and gaps into the controls.
 * Only the OK button copies the controls into the member fields. TakeResults then copies those
 * fields into the caller's record. Without OK the fields keep their defaults (type 1, no flip, gap
 * 0).
 */
#include "wall/ConerTypeSetPanel.hpp"

#include "ACAPinc.h"
#include "shell/CharCodes.hpp"

namespace {

// Pop-up items are 1-based, so after each append the item count is the new item's index. Its icon
// is resource entry.first from the add-on's own module.
void Fill(DG::PopUp& popUp, const std::vector<std::pair<short, GS::UniString>>& entries)
{
    popUp.DeleteItem(DG_ALL_ITEMS);
    for (const auto& entry : entries) {
        popUp.AppendItem();
        const short index = popUp.GetItemCount();
        popUp.SetItemText(index, entry.second);
        popUp.SetItemIcon(index, DG::Icon(ACAPI_GetOwnResModule(), entry.first));
    }
}

}  // namespace

std::vector<std::pair<short, GS::UniString>> ConerTypeSetPanel::OutsideEntries(int mode)
{
    // The stored type is the pop-up index, so its meaning depends on mode. Index 3 is 海棠角 in mode
    // 1 but 45倒角 in any other mode, and mode 1 has seven outside entries against four.
    if (mode == 1)
        return {{269, "①对碰 "},     {263, "②直角(一) "}, {264, "④海棠角 "}, {265, "⑤倒直角 "},
                {266, "⑥缺角(一) "}, {267, "⑦缺角(二) "}, {268, "⑧切角 "}};
    return {{269, "①对碰 "}, {265, "⑤倒直角 "}, {271, "⑤45倒角 "}, {268, "⑧切角 "}};
}

std::vector<std::pair<short, GS::UniString>> ConerTypeSetPanel::InsideEntries() { return {{269, "①对碰 "}, {270, "②对碰缺角 "}}; }

ConerTypeSetPanel::ConerTypeSetPanel(const CornerJoinSettings& settings)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      okButton(*this, OkButton),
      cancelButton(*this, CancelButton),
      outsidePopUp(*this, OutsidePopUp),
      insidePopUp(*this, InsidePopUp),
      outsideFlip(*this, OutsideFlip),
      insideFlip(*this, InsideFlip),
      outsideGap(*this, OutsideGap),
      insideGap(*this, InsideGap)
{
    CHSetDefaultCharCode(AddOnCharCode);
    Fill(outsidePopUp, OutsideEntries(settings.mode));
    Fill(insidePopUp, InsideEntries());
    outsideGap.SetValue(settings.gapOutside);
    outsideFlip.SetState(settings.flipOutside);
    // The stored type is selected directly as a pop-up index, so it must fall within the entry
    // count for this mode.
    outsidePopUp.SelectItem(short(settings.outsideType));
    insideGap.SetValue(settings.gapInside);
    insideFlip.SetState(settings.flipInside);
    insidePopUp.SelectItem(short(settings.insideType));
    AttachToAllItems(*this);
}

ConerTypeSetPanel::~ConerTypeSetPanel()
{
    DetachFromAllItems(*this);
    CHSetDefaultCharCode(HostCharCode);
}

void ConerTypeSetPanel::TakeResults(CornerJoinSettings& settings) const
{
    settings.outsideType = outsideType;
    settings.insideType = insideType;
    settings.flipOutside = flipOutside;
    settings.flipInside = flipInside;
    settings.gapOutside = gapOutside;
    settings.gapInside = gapInside;
}

void ConerTypeSetPanel::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    // The controls are read into the fields only here, before the close request, so TakeResults
    // reflects the dialog only after OK.
    if (ev.GetItemId() == OkButton) {
        gapOutside = outsideGap.GetValue();
        flipOutside = outsideFlip.IsChecked();
        outsideType = outsidePopUp.GetSelectedItem();
        gapInside = insideGap.GetValue();
        flipInside = insideFlip.IsChecked();
        insideType = insidePopUp.GetSelectedItem();
        PostCloseRequest(DG::Accept);
    } else if (ev.GetItemId() == CancelButton) {
        PostCloseRequest(DG::Cancel);
    }
}
