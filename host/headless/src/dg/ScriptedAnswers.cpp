// The scripted user's answers to modal dialogs, alerts and the folder chooser.
#include <algorithm>

#include "DGState.hpp"

namespace DG {

// Returns the first queued answer for this dialog resource and removes it from the host's queue.
// Answers for other dialogs keep their place. The result is nullopt when the script queued nothing
// for this resource.
std::optional<headless::DialogAnswer> TakeScriptedAnswer(Int32 resourceId)
{
    auto& queue = headless::Host::Current().PendingDialogs();
    auto it =
        std::find_if(queue.begin(), queue.end(), [&](const headless::DialogAnswer& a) { return a.resourceId == resourceId; });
    if (it == queue.end())
        return std::nullopt;
    headless::DialogAnswer answer = std::move(*it);
    queue.erase(it);
    return answer;
}

// The answer comes from three places, in order: the plain alert answers in queue order, then an
// answer queued under resource 0, then button 1 when the script gave neither.
Int32 TakeAlertAnswer()
{
    auto& answers = headless::Host::Current().PendingAlertAnswers();
    if (!answers.empty()) {
        Int32 button = answers.front();
        answers.pop_front();
        return button;
    }
    if (auto answer = TakeScriptedAnswer(0))
        return answer->button;
    return 1;
}

}  // namespace DG
