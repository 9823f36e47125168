// Session scripts: bad scripts are refused before anything runs, and actions
// on what is not there stop the script.
#include <gmock/gmock.h>

#include "DriverFixture.hpp"
#include "InputError.hpp"

using drivertest::PlainSession;
using testing::HasSubstr;

// Each case runs on a fresh session and passes only if Run throws InputError with the expected
// text and the log then holds no "action" entry. Together these show the whole script, nested
// dialog steps included, is checked before its first action runs.
TEST(Script, BadScriptsAreRefusedBeforeAnyActionRuns)
{
    // A message is matched as a substring, so it may be a full "path: reason" or only the reason.
    // The path points into the script, as "[1].action" for the second entry or "[0].at[1]" for the
    // second coordinate of the first entry.
    struct Case {
        const char* script;
        const char* message;
    };
    // The second case shows a well-formed first action does not run when a later one is bad. The
    // last two cases carry no path because only the reason inside a dialog's steps is matched.
    const Case cases[] = {
        {R"({"action": "menu"})", "document: expected a list, found an object"},
        {R"([{"action": "menu", "menu": 32511}, {"action": "jump"}])", "[1].action: unknown action \"jump\""},
        {R"([{"menu": 32511}])", "[0]: the member \"action\" is missing"},
        {R"([{"action": "menu"}])", "[0]: the member \"menu\" is missing"},
        {R"([{"action": "menu", "menu": 32511, "itme": 2}])", "[0]: unknown member \"itme\""},
        {R"([{"action": "menu", "menu": 32511.5}])", "[0].menu: expected a whole number"},
        {R"([{"action": "point", "at": [1, "2"]}])", "[0].at[1]: expected a number, found a text"},
        {R"([{"action": "polygon", "points": [[0, 0]]}])", "[0].points: a polygon needs at least 2 points"},
        {R"([{"action": "edit", "op": "spin", "by": [1, 0]}])", "[0].op: unknown edit \"spin\""},
        {R"([{"action": "edit", "op": "drag", "angle": 1}])", "[0].angle: \"angle\" belongs to a rotation"},
        {R"([{"action": "alert", "button": 4}])", "[0].button: the number is out of range 1 to 3"},
        {R"([{"action": "change", "element": "l1", "set": 3}])", "[0].set: expected an object"},
        {R"([{"action": "select", "elements": "l1"}])", "[0].elements: expected a list"},
        {R"([{"action": "undo"},])", "script: not valid JSON"},
        {R"([{"action": "ui", "file": "../ui.json"}])", "[0].file: a plain file name"},
        {R"([{"action": "ui", "file": "/tmp/ui.json"}])", "[0].file: a plain file name"},
        {R"([{"action": "dialog", "dialog": 1, "steps": [{"action": "ui", "file": "sub/ui.json"}]}])", "a plain file name"},
        {R"([{"action": "dialog", "dialog": 1, "steps": [{"action": "menu", "menu": 1}]}])", "an item action or \"ui\""},
    };
    // No session is shared between cases, so neither a refused script nor its log entries can leak
    // into the next case.
    for (const Case& c : cases) {
        auto session = PlainSession();
        try {
            session->Run(c.script);
            // Reached only when Run returns normally, so an accepted script fails the test rather
            // than passing silently.
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const driver::InputError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.script;
        }
        // Checked after the catch, so it holds for each case. A count of zero proves the refusal
        // came before any action ran, even where the first action was valid.
        EXPECT_EQ(session->Log().Count("action"), 0u) << c.script;
    }
}

// Each Run here names something the session lacks: element "l2", a menu no add-on registered,
// story index 3, or a begC with one coordinate. Each one stops with InputError.
TEST(Script, ActionsOnUnknownElementsOrMenusStopTheScript)
{
    auto session = PlainSession();
    session->LoadModel(R"({"elements": [{"type": "line", "id": "l1", "endC": [1, 0]}]})");
    EXPECT_THROW(session->Run(R"([{"action": "select", "elements": ["l2"]}])"), driver::InputError);
    EXPECT_THROW(session->Run(R"([{"action": "menu", "menu": 32511}])"), driver::InputError);  // no add-on loaded
    EXPECT_THROW(session->Run(R"([{"action": "story", "index": 3}])"), driver::InputError);
    EXPECT_THROW(session->Run(R"([{"action": "change", "element": "l1", "set": {"begC": [0]}}])"), driver::InputError);
    // The change above touched begC only, yet endC.x is still 1.0. The refused change therefore
    // left l1 as it was loaded.
    EXPECT_DOUBLE_EQ(session->Element("l1").element.line.endC.x, 1.0);
}

TEST(Script, SelectClicksAndSelectAllTakeTheElementsTheHostFinds)
{
    auto session = PlainSession();
    session->LoadModel(R"({"layers": [{"index": 1, "name": "默认"}, {"index": 2, "name": "隐藏", "hidden": true}],
                           "elements": [{"type": "line", "id": "low", "begC": [0, 0], "endC": [4, 0]},
                                        {"type": "line", "id": "high", "begC": [0, 3], "endC": [4, 3]},
                                        {"type": "line", "id": "hidden", "layer": 2, "begC": [0, 5], "endC": [4, 5]},
                                        {"type": "line", "id": "named", "begC": [0, 9], "endC": [4, 9]}]})");
    // Named elements come first, then each click's hit in click order. (2, 3.005) lies 0.005 above
    // "high" at y = 3, and (1, -0.005) lies 0.005 below "low" at y = 0. Both clicks still find
    // their line.
    session->Run(R"([{"action": "select", "elements": ["named"], "at": [[2, 3.005], [1, -0.005]]}])");
    EXPECT_EQ(session->Model().selection,
              (std::vector<API_Guid>{session->Guid("named"), session->Guid("high"), session->Guid("low")}));
    // A click where the host finds nothing (an element on a hidden layer) stops the script.
    try {
        // (2, 5) lies on "hidden", whose layer 2 is hidden, so the host finds nothing there.
        session->Run(R"([{"action": "select", "at": [[2, 5]]}])");
        ADD_FAILURE() << "a click on a hidden element selected it";
    } catch (const driver::InputError& e) {
        EXPECT_THAT(e.what(), HasSubstr("no element at (2, 5)"));
    }
    // The failed script leaves the selection made by the earlier script untouched.
    EXPECT_EQ(session->Model().selection.size(), 3u);

    // Select-all takes what a click could: not the line on the hidden layer.
    session->Run(R"([{"action": "select", "all": true}])");
    // Select-all lists low, high, named in model order, not the click order above. It leaves out
    // the line on the hidden layer.
    EXPECT_EQ(session->Model().selection,
              (std::vector<API_Guid>{session->Guid("low"), session->Guid("high"), session->Guid("named")}));
}

TEST(Script, ACopyingEditKeepsTheOriginalAndItsUndoTakesTheCopyAway)
{
    auto session = PlainSession();
    session->LoadModel(R"({"elements": [{"type": "line", "id": "l1", "begC": [0, 0], "endC": [1, 0]}]})");
    // Dragging by (3, 2) with copy moves the copy of l1 from (0,0)-(1,0) to (3,2)-(4,2) and leaves
    // l1 where it was.
    session->Run(R"([{"action": "edit", "op": "drag", "elements": ["l1"], "by": [3, 2], "copy": true}])");
    const std::vector<API_Guid> lines = session->ElementsOfType(API_LineID);
    ASSERT_EQ(lines.size(), 2u);
    // The original keeps its guid and comes first; the copy is the only new line, second in the
    // list.
    EXPECT_EQ(lines[0], session->Guid("l1"));
    EXPECT_EQ(session->Element("l1").element.line.begC, (API_Coord{0, 0}));
    EXPECT_EQ(session->Element(lines[1]).element.line.begC, (API_Coord{3, 2}));
    EXPECT_EQ(session->Element(lines[1]).element.line.endC, (API_Coord{4, 2}));
    // A single undo removes the copy and keeps the original line.
    ASSERT_EQ(session->Undo(), NoError);
    EXPECT_EQ(session->ElementsOfType(API_LineID), std::vector<API_Guid>{session->Guid("l1")});
}
