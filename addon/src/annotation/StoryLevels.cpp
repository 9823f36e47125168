/*
 * Copies the host's story levels into a vector that starts at the first story's index, which Level
 * then indexes directly or extrapolates from.
 */
#include "annotation/StoryLevels.hpp"

#include "shell/HeldHandle.hpp"

namespace {

constexpr double DefaultStoryHeight = 3.0;

}  // namespace

StoryLevels::StoryLevels()
{
    API_StoryInfo info;
    BNZeroMemory(info);
    const GSErrCode err = ACAPI_Environment(APIEnv_GetStorySettingsID, &info);
    const HeldHandle<API_StoryType> stories(info.data);
    if (err != NoError)
        return;
    if (info.data != nullptr && info.lastStory >= info.firstStory) {
        const GSSize held = BMTypedCount(info.data);
        first = info.firstStory;
        // Stops at the handle's element count, so a lastStory beyond the held data reads no
        // further.
        for (Int32 s = info.firstStory; s <= info.lastStory && GSSize(s - info.firstStory) < held; ++s)
            levels.push_back((*info.data)[s - info.firstStory].level);
    }
}

double StoryLevels::Level(Int32 story) const
{
    const Int32 count = Int32(levels.size());
    // With no levels read, after a host error or empty data, story n lies at 3 m times n.
    if (count == 0)
        return DefaultStoryHeight * story;
    const Int32 at = story - first;
    if (at >= 0 && at < count)
        return levels[std::size_t(at)];
    if (at >= count) {
        const double height = count >= 2 ? levels[std::size_t(count - 1)] - levels[std::size_t(count - 2)] : DefaultStoryHeight;
        // With levels 0, 3.2 and 6.5 from story 0, story 4 gives at 4 and height 3.3, so 6.5 + 3.3
        // × 2 = 13.1.
        return levels.back() + height * (at - count + 1);
    }
    const double height = count >= 2 ? levels[1] - levels[0] : DefaultStoryHeight;
    return levels.front() + height * at;
}
