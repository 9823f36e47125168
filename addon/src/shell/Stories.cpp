// Going to a story and reading a story's level.
#include "shell/EnvironmentServices.hpp"

#include "shell/FieldText.hpp"
#include "shell/HeldHandle.hpp"
#include "shell/Reports.hpp"

namespace {

// The story records the host handed over: never more than its handle holds.
Int32 StoryRecordCount(const API_StoryInfo& info)
{
    // A missing handle, or a last story below the first, counts as no records.
    if (info.data == nullptr || info.lastStory < info.firstStory)
        return 0;
    const Int32 listed = Int32(info.lastStory) - Int32(info.firstStory) + 1;
    const GSSize held = BMTypedCount(info.data);
    // Example: stories -2 to 3 list 6 records. If the handle holds only 5, then 5 are read, so no
    // index past the handle is used.
    return GSSize(listed) < held ? listed : Int32(held);
}

void DumpStories(const API_StoryInfo& info)
{
    DebugPrintf("actual story: %d", int(info.actStory));
    DebugPrintf("first story: %d", int(info.firstStory));
    DebugPrintf("last story: %d", int(info.lastStory));
    const Int32 count = StoryRecordCount(info);
    const API_StoryType* stories = count > 0 ? *info.data : nullptr;
    // The loop prints from the last record down to the first, so the topmost story comes first.
    for (Int32 i = count - 1; i >= 0; --i) {
        // The topmost story has no story above it: its height is printed as 0.
        const double height = i + 1 < count ? stories[i + 1].level - stories[i].level : 0.0;
        DebugPrintf("   [%d]  \"%s\"  level: %f  height: %f", int(stories[i].index), FieldText(stories[i].uName).ToUtf8().c_str(),
                    stories[i].level, height);
    }
}

}  // namespace

void GoToStory(short storyIndex)
{
    API_StoryInfo info;
    BNZeroMemory(info);
    const GSErrCode err = ACAPI_Environment(APIEnv_GetStorySettingsID, &info);
    // The handle is taken over before the error check, so both returns go through it.
    const HeldHandle<API_StoryType> stories(info.data);
    if (err != NoError)
        return;

    API_StoryCmdType command;
    BNZeroMemory(command);
    command.action = APIStory_GoTo;
    command.index = storyIndex;
    // The result of the change is not passed back to the caller.
    ACAPI_Environment(APIEnv_ChangeStorySettingsID, &command);
}

GSErrCode GetStoryLevel(short storyIndex, double& level)
{
    API_StoryInfo info;
    BNZeroMemory(info);
    const GSErrCode err = ACAPI_Environment(APIEnv_GetStorySettingsID, &info);
    const HeldHandle<API_StoryType> stories(info.data);
    if (err != NoError) {
        BeepApiError("APIEnv_GetStorySettingsID", err);
        return err;
    }

    // Example: a first story of -1 and storyIndex 2 give position 3. An index outside firstStory
    // to lastStory, or past the held records, leaves level as the caller set it, and NoError is
    // still returned.
    const Int32 position = Int32(storyIndex) - Int32(info.firstStory);
    if (storyIndex >= info.firstStory && storyIndex <= info.lastStory && position < StoryRecordCount(info))
        level = (*info.data)[position].level;

    // Each successful read dumps the whole story table to the debug output, whether or not the
    // index matched a story.
    DumpStories(info);
    return NoError;
}
