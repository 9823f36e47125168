// The elevation and layer dialog as a generator opens it: the scripted user
// types an elevation, picks a layer and confirms or cancels.
#include <gtest/gtest.h>

#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "shell/LayerElevInputPanel.hpp"

namespace dialogs = headless::dialogs;

namespace {

// Resource id under which answers are queued and items looked up; in these tests item 3 shows the
// elevation and item 6 the layer.
constexpr short Dialog = LayerElevInputPanel::ResourceId;

class LayerElevDialog : public testing::Test {
protected:
    LayerElevDialog()
    {
        // The model holds layers 1, 5 and 7, so picking 7 succeeds later and 42 is refused.
        session.LoadModel(
            R"({"layers": [{"index": 1, "name": "默认"}, {"index": 5, "name": "吊顶"}, {"index": 7, "name": "地面"}]})");
        // The caller's values that the dialog must show on opening and hand back unchanged on OK:
        // layer 5 and elevation 2.8.
        shown.title = "设置标高与图层";
        shown.layer = 5;
        shown.elevation = 2.8;
    }

    // Runs the dialog on `shown` with a responder that does `steps` and presses `button`.
    bool Run(LayerElevInputPanel& dialog, std::vector<std::function<void()>> steps, Int32 button)
    {
        // The answer is queued before Invoke, which takes the answer queued for this resource id.
        // Without one, Invoke returns false, as the unanswered case shows.
        headless::DialogAnswer answer;
        answer.resourceId = Dialog;
        answer.actions = std::move(steps);
        // Button 1 confirms; the tests use 2 for Cancel and 0 for the close box, and both give
        // false.
        answer.button = button;
        session.Host().QueueDialog(answer);
        return dialog.Invoke();
    }

    driver::Session session;
    LayerElevParams shown;
};

}  // namespace

TEST_F(LayerElevDialog, ShowsTheCallersValuesAndOkWithoutChangesReturnsThem)
{
    LayerElevInputPanel dialog(shown);
    GS::UniString title;
    double elevation = 0.0, layer = 0.0;
    // The step runs while the dialog is open, so it reads the values the dialog filled in from
    // `shown` before any change.
    ASSERT_TRUE(Run(dialog, {[&] {
                        title = dialogs::FindPanel(Dialog)->title;
                        elevation = dialogs::FindItem(Dialog, 3)->value;
                        layer = dialogs::FindItem(Dialog, 6)->value;
                    }},
                    1));
    EXPECT_EQ(title, shown.title);
    EXPECT_DOUBLE_EQ(elevation, 2.8);
    EXPECT_EQ(layer, 5.0);
    EXPECT_DOUBLE_EQ(dialog.GetResult().elevation, 2.8);
    EXPECT_EQ(dialog.GetResult().layer, 5);
    EXPECT_EQ(dialog.GetResult().title, shown.title);
}

TEST_F(LayerElevDialog, ElevationIsKeptWithinMinusFiveAndThirtyMetres)
{
    struct Case {
        double typed, result;
    };
    // Typed values outside [-5, 30] are pulled to the nearer bound, for example 50 gives 30 and
    // -10 gives -5. The bounds themselves are kept as typed.
    for (const Case c : {Case{12.5, 12.5}, Case{50.0, 30.0}, Case{-10.0, -5.0}, Case{-5.0, -5.0}, Case{30.0, 30.0}}) {
        SCOPED_TRACE(c.typed);
        LayerElevInputPanel dialog(shown);
        ASSERT_TRUE(Run(dialog, {[&] { ASSERT_TRUE(dialogs::SetReal(Dialog, 3, c.typed)); }}, 1));
        EXPECT_DOUBLE_EQ(dialog.GetResult().elevation, c.result);
    }
}

TEST_F(LayerElevDialog, OkTakesThePickedLayerAndKeepsTheTitleShown)
{
    LayerElevInputPanel dialog(shown);
    // A title set before Invoke replaces the one in `shown`, and the result carries it back.
    dialog.SetTitle("设置墙板标高/图层");
    Int32 boundType = 0;
    ASSERT_TRUE(
        Run(dialog,
            {[&] { boundType = dialogs::FindItem(Dialog, 6)->boundType; },
             [] { EXPECT_FALSE(dialogs::SetUserControl(Dialog, 6, 42)); },  // no such layer
             [] { ASSERT_TRUE(dialogs::SetUserControl(Dialog, 6, 7)); }, [] { ASSERT_TRUE(dialogs::SetReal(Dialog, 3, 0.5)); }},
            1));
    // The layer item is bound as a layer user control, which is why SetUserControl refuses a layer
    // the model lacks.
    EXPECT_EQ(boundType, APIUserControlType_Layer);
    EXPECT_EQ(dialog.GetResult().layer, 7);
    EXPECT_DOUBLE_EQ(dialog.GetResult().elevation, 0.5);
    EXPECT_EQ(dialog.GetResult().title, GS::UniString("设置墙板标高/图层"));
}

TEST_F(LayerElevDialog, CancelAndTheCloseBoxReturnFalse)
{
    for (Int32 button : {2, 0}) {
        SCOPED_TRACE(button);
        LayerElevInputPanel dialog(shown);
        EXPECT_FALSE(Run(dialog, {[] { ASSERT_TRUE(dialogs::SetReal(Dialog, 3, 9.0)); }}, button));
        // After Cancel or the close box the result stays unfilled, so even the title is empty
        // although `shown` had one.
        EXPECT_TRUE(dialog.GetResult().title.IsEmpty());
    }
    LayerElevInputPanel unanswered(shown);
    EXPECT_FALSE(unanswered.Invoke());
}

TEST_F(LayerElevDialog, ScriptedResponderRunsThroughTheDriver)
{
    // The same answer given through the driver's JSON script: "value" with "length" sets item 3,
    // and "user_control" picks layer 7 in item 6.
    session.Run(R"([{"action": "dialog", "dialog": "LayerElevInputPanel", "button": 1,
                     "steps": [{"action": "value", "item": 3, "length": 3.2}, {"action": "user_control", "item": 6, "value": 7}]}])");
    LayerElevInputPanel dialog(shown);
    ASSERT_TRUE(dialog.Invoke());
    EXPECT_DOUBLE_EQ(dialog.GetResult().elevation, 3.2);
    EXPECT_EQ(dialog.GetResult().layer, 7);
}
