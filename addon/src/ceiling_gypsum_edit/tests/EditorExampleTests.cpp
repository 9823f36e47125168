// The bundled ceiling editor example as the user runs it: a board from the
// room's outline raised to the ceiling, keels laid over it, the column's hole
// added and the keels cut round it, hangers and clips, and the element list.
#include <gmock/gmock.h>

#include <cmath>

#include "HeadlessDialogs.hpp"
#include "Sandbox.hpp"
#include "Session.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"

namespace {

using testing::ElementsAre;

std::string ExampleFile(const char* name)
{
    return driver::ReadTextFile(std::string(ZARVO_SOURCE_DIR) + "/examples/ceiling_edit/" + name);
}

// The column's hole in the board: 3.95 to 4.55 by 1.95 to 2.55.
bool InHole(const API_Coord& p) { return p.x > 3.95 + 1e-9 && p.x < 4.55 - 1e-9 && p.y > 1.95 + 1e-9 && p.y < 2.55 - 1e-9; }

TEST(EditorExample, KeelsCutRoundTheColumnWithHangersClipsAndTheirList)
{
    driver::Session session(ExampleFile("model.json"));
    session.Run(ExampleFile("session.json"));
    EXPECT_TRUE(session.Alerts().empty());
    EXPECT_THAT(session.UndoSteps(),
                ElementsAre("Create", "Elevate", "Create", "Create", "Create", "Create", "Create", "Create", "Create"));

    const std::vector<API_Guid> boards = session.ObjectsOfPart(CeilPart::Board);
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_DOUBLE_EQ(session.Element(boards[0]).element.object.level, 2.7);
    EXPECT_EQ(session.ParamsOf(boards[0])["polycutnum"].reals.at(0), 5.0) << "the column's hole";

    // Main keels 1 m apart along y, minor keels 0.4 m apart along x; the ones
    // through the column in two pieces, and no piece crosses the hole.
    auto pieces = [&](const char* part) {
        std::vector<std::pair<API_Coord, API_Coord>> out;
        for (const API_Guid& keel : session.ObjectsOfPart(part)) {
            const API_ObjectType& o = session.Element(keel).element.object;
            const double length = session.ParamsOf(keel)["length"].real;
            out.push_back({o.pos, {o.pos.x - std::sin(o.angle) * length, o.pos.y + std::cos(o.angle) * length}});
        }
        return out;
    };
    const auto mains = pieces(CeilPart::MainKeel);
    const auto minors = pieces(CeilPart::MinorKeel);
    EXPECT_EQ(mains.size(), 6u + 1u);
    EXPECT_EQ(minors.size(), 10u + 1u);
    for (const auto* keels : {&mains, &minors}) {
        for (const auto& keel : *keels) {
            for (double t = 0.0; t <= 1.0; t += 0.01)
                EXPECT_FALSE(InHole(
                    {keel.first.x + (keel.second.x - keel.first.x) * t, keel.first.y + (keel.second.y - keel.first.y) * t}))
                    << keel.first.x << ", " << keel.first.y;
        }
    }
    EXPECT_EQ(session.ObjectsOfPart(CeilPart::Hanger).size(), 30u);
    // A clip at every crossing but the one the column took.
    EXPECT_EQ(session.ObjectsOfPart(CeilPart::Clip).size(), 6u * 10u - 1u);

    // The list: one area with its parts by kind.
    std::vector<std::string> kinds;
    for (const headless::DialogTreeItem& node : headless::dialogs::TreeItems(32570, 1)) {
        if (node.depth == 0) {
            EXPECT_EQ(node.text.ToUtf8(), "会议室");
        } else if (node.depth == 1) {
            kinds.push_back(node.text.ToUtf8());
        }
    }
    EXPECT_THAT(kinds, testing::IsSupersetOf({"主龙骨", "次龙骨", "纸面石膏板", "吊件", "挂件"}));
}

}  // namespace
