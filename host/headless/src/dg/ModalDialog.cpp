// The modal loop. Invoke hands the dialog to the first scripted responder
// queued for its resource id: the responder's actions set items, then it
// presses its button (0: the close box). A dialog that no responder closes is
// cancelled.
#include "DGState.hpp"
#include "HeadlessDialogs.hpp"
#include "HeadlessHost.hpp"

namespace DG {
namespace {

// Runs the responder; a note for the log when it could not do what it meant.
std::string Respond(ModalDialog& dialog, const headless::DialogAnswer& answer)
{
    for (const auto& action : answer.actions) {
        if (dialog.Impl().closePosted)
            return "closed before all of its actions ran";
        if (action)
            action();
    }
    if (dialog.Impl().closePosted)
        return {};
    if (answer.button == 0) {
        dialog.SendCloseRequest();
        return {};
    }
    headless::UserActionResult pressed = headless::dialogs::Click(dialog.GetResourceId(), short(answer.button));
    return pressed ? std::string() : "button " + std::to_string(answer.button) + ": " + pressed.error;
}

}  // namespace

ModalDialog::ModalDialog(GSResModule module, short resourceId, GSResModule) : Dialog(PanelKind::ModalDialog, module, resourceId)
{
}

void ModalDialog::PostCloseRequest(DialogResponse response)
{
    PanelImpl& state = Impl();
    if (!state.running || state.closePosted)
        return;
    state.closePosted = true;
    state.response = response;
}

bool ModalDialog::Invoke()
{
    PanelImpl& state = Impl();
    if (state.running || !headless::Host::Exists())
        return false;
    state.running = true;
    state.closePosted = false;
    state.response = Cancel;
    Show();

    std::string note;
    std::optional<headless::DialogAnswer> responder = TakeScriptedAnswer(GetResourceId());
    if (responder)
        note = Respond(*this, *responder);
    else
        note = "no responder";
    if (!state.closePosted) {
        if (note.empty())
            note = "left open by its responder";
        state.closePosted = true;
        state.response = Cancel;
    }

    state.running = false;
    state.visible = false;
    const bool accepted = state.response == Accept;
    PanelCloseEvent ev(this, accepted);
    const auto observers = state.panelObservers;
    for (PanelObserver* o : observers)
        o->PanelClosed(ev);

    headless::LogEntry entry{"dialog", state.title.ToUtf8(), {}};
    entry.fields["resource"] = std::to_string(GetResourceId());
    entry.fields["response"] = accepted ? "accept" : "cancel";
    if (!note.empty())
        entry.fields["note"] = note;
    headless::Host::Current().GetLog().Add(std::move(entry));
    return accepted;
}

}  // namespace DG
