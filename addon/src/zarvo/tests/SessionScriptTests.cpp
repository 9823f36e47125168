// A whole driver session of the add-on's menu commands, selection, edits and
// undo, run from a script.
#include <gmock/gmock.h>

#include "Session.hpp"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

TEST(Script, AWholeSessionOfMenusSelectionEditsAndUndo)
{
    // The model holds one layer and the line l1 from (0, 0) to (2, 0).
    driver::Session session(R"({
      "layers": [{"index": 1, "name": "默认"}],
      "elements": [{"type": "line", "id": "l1", "begC": [0, 0], "endC": [2, 0]}]
    })");
    // The drag by (1, 2) moves l1's start from (0, 0) to (1, 2), and the change then sets its end
    // to (5, 2).
    session.Run(R"([
      {"action": "menu", "menu": 32511, "comment": "load the object library"},
      {"action": "menu", "menu": 32507},
      {"action": "menu", "menu": 32510},
      {"action": "select", "elements": ["l1"]},
      {"action": "menu", "menu": 32555, "item": 2},
      {"action": "edit", "op": "drag", "by": [1, 2]},
      {"action": "change", "element": "l1", "set": {"endC": [5, 2]}}
    ])");

    EXPECT_THAT(session.Alerts(), ElementsAre("3d-2D"));
    bool libraryLoaded = false;
    for (const std::string& path : session.Host().LoadedLibraries())
        libraryLoaded = libraryLoaded || path.find("ZARVO图库.lcf") != std::string::npos;
    EXPECT_TRUE(libraryLoaded);
    // The script leads to exactly two shell calls: one opens the manual, and the other passes
    // "ZARVO24" with a working folder ending in updateMod.
    const std::vector<headless::ShellCall> calls = session.ShellCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].verb, "open");
    EXPECT_THAT(calls[0].file, EndsWith("ZARVO3.5使用手册R24.pdf"));
    EXPECT_EQ(calls[1].parameters, "ZARVO24");
    EXPECT_THAT(calls[1].directory, EndsWith("updateMod"));

    const API_LineType& line = session.Element("l1").element.line;
    EXPECT_DOUBLE_EQ(line.begC.x, 1.0);
    EXPECT_DOUBLE_EQ(line.begC.y, 2.0);
    EXPECT_DOUBLE_EQ(line.endC.x, 5.0);
    // The two undos take back the change and the drag in turn, which leaves l1 from (0, 0) to (2,
    // 0) again.
    session.Run(R"([{"action": "undo"}, {"action": "undo"}])");
    EXPECT_DOUBLE_EQ(session.Element("l1").element.line.begC.x, 0.0);
    EXPECT_DOUBLE_EQ(session.Element("l1").element.line.endC.x, 2.0);

    const std::string log = session.LogJson();
    EXPECT_THAT(log, HasSubstr(R"("alerts": ["3d-2D"])"));
    // The log records an action's fields with their values as strings, even the numeric menu and
    // item.
    EXPECT_THAT(log, HasSubstr(R"({"kind": "action", "text": "menu", "fields": {"item": "2", "menu": "32555"}})"));
}
