// Alerts and the folder chooser, answered from the script. An alert takes the
// next queued alert answer, else the next responder queued for resource 0,
// else its first button; it is logged as kind "alert" with its texts.
#include "DGState.hpp"
#include "HeadlessDialogs.hpp"
#include "HeadlessHost.hpp"

// Without a host there is no script to answer and no log to write to, so the alert returns 1 (its
// first button) and nothing is logged.
short DGAlert(short type, const GS::UniString& title, const GS::UniString& largeText, const GS::UniString& smallText,
              const GS::UniString& button1, const GS::UniString& button2, const GS::UniString& button3)
{
    if (!headless::Host::Exists())
        return 1;
    // Empty button texts are dropped and later ones move up: the texts ("", "Yes", "No") become
    // button1 "Yes" and button2 "No". Scripted answers count only the non-empty buttons.
    std::vector<GS::UniString> buttons;
    for (const GS::UniString* b : {&button1, &button2, &button3})
        if (!b->IsEmpty())
            buttons.push_back(*b);
    // An alert with no button texts still gets one "OK" button, so answer 1 always names a button.
    if (buttons.empty())
        buttons.push_back("OK");

    Int32 answer = DG::TakeAlertAnswer();
    headless::LogEntry entry{"alert", largeText.ToUtf8(), {}};
    // The small text goes after the large one on a new line. When the large text is empty, the
    // small text stands alone.
    if (!smallText.IsEmpty())
        entry.text += (entry.text.empty() ? "" : "\n") + smallText.ToUtf8();
    // An answer that names no button falls back to button 1 with a note in the log. For a
    // two-button alert, both 0 and 3 become 1.
    if (answer < 1 || answer > Int32(buttons.size())) {
        entry.fields["note"] = "scripted answer " + std::to_string(answer) + " is no button of the alert; the first is pressed";
        answer = 1;
    }
    entry.fields["source"] = "DGAlert";
    entry.fields["type"] = std::to_string(type);
    entry.fields["title"] = title.ToUtf8();
    entry.fields["large"] = largeText.ToUtf8();
    entry.fields["small"] = smallText.ToUtf8();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        entry.fields["button" + std::to_string(i + 1)] = buttons[i].ToUtf8();
    entry.fields["answer"] = std::to_string(answer);
    headless::Host::Current().GetLog().Add(std::move(entry));
    return short(answer);
}

short DGResAlert(GSResModule, short alertId)
{
    // An unknown resource, or a layout of another kind, returns 0 without asking the script or
    // writing to the log.
    const DG::Layout* layout = DG::FindLayout(alertId);
    if (layout == nullptr || layout->kind != "alert")
        return 0;
    // Buttons the layout lacks become empty texts, which DGAlert then drops.
    auto button = [&](std::size_t i) { return i < layout->buttons.size() ? layout->buttons[i] : GS::UniString(); };
    return DGAlert(DG_WARNING, layout->title, layout->largeText, layout->smallText, button(0), button(1), button(2));
}

bool DGBrowseForFolder(IO::Location* folder, const GS::UniString& title, const IO::Location*)
{
    if (!headless::Host::Exists() || folder == nullptr)
        return false;
    std::optional<headless::DialogAnswer> answer = DG::TakeScriptedAnswer(headless::dialogs::FolderChooserId);
    // The folder is picked only when the scripted answer presses button 1 and names a folder. No
    // answer, another button or an empty folder is logged as cancel, and `*folder` keeps its old
    // value.
    const bool picked = answer && answer->button == 1 && !answer->folder.empty();
    headless::LogEntry entry{
        "dialog", title.ToUtf8(), {{"resource", "folder chooser"}, {"response", picked ? "accept" : "cancel"}}};
    if (picked) {
        *folder = IO::Location(GS::UniString(answer->folder));
        entry.fields["folder"] = answer->folder;
    }
    headless::Host::Current().GetLog().Add(std::move(entry));
    return picked;
}

namespace DG {

// Always three decimals: 1.5 becomes "1.500".
GS::UniString LengthToString(double metres) { return GS::UniString::Printf("%.3f", metres); }
GS::UniString LongToString(Int32 value) { return GS::UniString::Printf("%d", int(value)); }

}  // namespace DG
