// Element tools: grouping takes each element once, in the order first given,
// out of any group it was in; ungrouping dissolves the members' groups;
// locking marks the elements; a refused call changes nothing.
#include "HostFixture.hpp"

#include "ACAPinc.h"

namespace {

using hosttest::HostTest;
using hosttest::Numbered;

// Five horizontal unit lines, numbered 1 to 5 at heights 1 to 5, none grouped or locked at the
// start.
class ElementTool : public HostTest {
protected:
    ElementTool()
    {
        for (UInt32 n = 1; n <= 5; ++n)
            PutLine(n, {0.0, double(n)}, {1.0, double(n)});
    }

    // Turns the numbers into guids in the order given, repeats and numbers with no element
    // included, and runs the tool inside one command so each call is one undo step.
    GSErrCode Tool(std::vector<UInt32> numbers, API_ToolCmdID tool)
    {
        GS::Array<API_Guid> guids;
        for (UInt32 n : numbers)
            guids.Push(Numbered(n));
        return InCommand([&] { return ACAPI_Element_Tool(guids, tool, nullptr); });
    }

    // A null guid means the element is in no group; the element must exist, as Find's result is
    // dereferenced.
    API_Guid GroupOf(UInt32 number) { return Model().Find(Numbered(number))->element.header.groupGuid; }

    // An unknown or removed group gives an empty list, which is how these tests see a group that
    // has gone.
    std::vector<API_Guid> Members(const API_Guid& group)
    {
        auto it = Model().groups.find(group);
        return it == Model().groups.end() ? std::vector<API_Guid>{} : it->second;
    }
};

TEST_F(ElementTool, GroupingTakesEachElementOnceOutOfItsFormerGroup)
{
    ASSERT_EQ(Tool({1, 2, 3}, APITool_Group), NoError);
    const API_Guid first = GroupOf(1);
    ASSERT_FALSE(IsNullGuid(first));
    EXPECT_EQ(Members(first), (std::vector<API_Guid>{Numbered(1), Numbered(2), Numbered(3)}));

    // Given twice, and two of them from the first group: the first group keeps 3.
    ASSERT_EQ(Tool({4, 2, 4, 1, 2}, APITool_Group), NoError);
    const API_Guid second = GroupOf(4);
    EXPECT_NE(second, first);
    // Repeats keep their first place, so {4, 2, 4, 1, 2} gives the members 4, 2, 1.
    EXPECT_EQ(Members(second), (std::vector<API_Guid>{Numbered(4), Numbered(2), Numbered(1)}));
    EXPECT_EQ(GroupOf(2), second);
    EXPECT_EQ(GroupOf(1), second);
    EXPECT_EQ(Members(first), std::vector<API_Guid>{Numbered(3)});
    EXPECT_EQ(GroupOf(3), first);

    // The first group's last member leaves it: the group goes; undo brings it back.
    ASSERT_EQ(Tool({3, 5, 5}, APITool_Group), NoError);
    EXPECT_EQ(Model().groups.count(first), 0u);
    EXPECT_EQ(Members(GroupOf(5)), (std::vector<API_Guid>{Numbered(3), Numbered(5)}));
    // The undo reverts only the third grouping, so the first and second groups remain and element
    // 5 is ungrouped again.
    ASSERT_EQ(host->Undo(), NoError);
    EXPECT_EQ(Members(first), std::vector<API_Guid>{Numbered(3)});
    EXPECT_EQ(GroupOf(3), first);
    EXPECT_TRUE(IsNullGuid(GroupOf(5)));
    EXPECT_EQ(Model().groups.size(), 2u);
}

TEST_F(ElementTool, UngroupingOneMemberDissolvesItsGroupAndLockingMarksEachElement)
{
    ASSERT_EQ(Tool({1, 2, 3}, APITool_Group), NoError);
    ASSERT_EQ(Tool({4, 5}, APITool_Group), NoError);
    const API_Guid kept = GroupOf(4);
    // Naming element 2 twice dissolves its group once; all three former members lose their group
    // while 4 and 5 keep theirs.
    ASSERT_EQ(Tool({2, 2}, APITool_Ungroup), NoError);
    for (UInt32 n : {1, 2, 3})
        EXPECT_TRUE(IsNullGuid(GroupOf(n))) << n;
    EXPECT_EQ(Model().groups.size(), 1u);
    EXPECT_EQ(Members(kept), (std::vector<API_Guid>{Numbered(4), Numbered(5)}));

    // Element 1 is given twice, yet only 1 and 3 end up locked and 2 stays free.
    ASSERT_EQ(Tool({1, 3, 1}, APITool_Lock), NoError);
    for (UInt32 n : {1, 2, 3})
        EXPECT_EQ(Model().Find(Numbered(n))->element.header.locked, n != 2) << n;
    ASSERT_EQ(Tool({3}, APITool_Unlock), NoError);
    EXPECT_FALSE(Model().Find(Numbered(3))->element.header.locked);
    EXPECT_TRUE(Model().Find(Numbered(1))->element.header.locked);
}

TEST_F(ElementTool, ARefusedCallChangesNothing)
{
    ASSERT_EQ(Tool({1, 2}, APITool_Group), NoError);
    const API_Guid group = GroupOf(1);
    // Layer 2 is created locked and only element 5 is put on it, so the second case fails on its
    // last element.
    AddLayer(2, "锁定", APILay_Locked);
    Model().Find(Numbered(5))->element.header.layer = 2;
    struct Case {
        const char* name;
        std::vector<UInt32> numbers;
        API_ToolCmdID tool;
        GSErrCode expected;
    };
    const Case cases[] = {
        {"a missing element after good ones", {3, 1, 9}, APITool_Group, APIERR_BADID},
        {"an element on a locked layer", {3, 2, 5}, APITool_Group, APIERR_LOCKEDLAY},
        {"a missing element, ungrouping", {1, 9}, APITool_Ungroup, APIERR_BADID},
        {"a missing element, locking", {3, 9}, APITool_Lock, APIERR_BADID},
        {"no elements", {}, APITool_Group, APIERR_BADPARS},
        {"a tool that is not one", {3, 4}, API_ToolCmdID(-1), APIERR_BADPARS},
    };
    // Every case must leave the model as it was: the group {1, 2} whole and 3 to 5 ungrouped and
    // unlocked, even when good elements come before the bad one, as in the first case where 1
    // would otherwise leave its group.
    for (const Case& c : cases) {
        EXPECT_EQ(Tool(c.numbers, c.tool), c.expected) << c.name;
        EXPECT_EQ(Model().groups.size(), 1u) << c.name;
        EXPECT_EQ(Members(group), (std::vector<API_Guid>{Numbered(1), Numbered(2)})) << c.name;
        for (UInt32 n : {3, 4, 5}) {
            EXPECT_TRUE(IsNullGuid(GroupOf(n))) << c.name << " " << n;
            EXPECT_FALSE(Model().Find(Numbered(n))->element.header.locked) << c.name << " " << n;
        }
    }
    // Called outside a command, the tool is refused before any element is grouped.
    EXPECT_EQ(ACAPI_Element_Tool({Numbered(3), Numbered(4)}, APITool_Group, nullptr), APIERR_NEEDSUNDOSCOPE);
    EXPECT_TRUE(IsNullGuid(GroupOf(3)));
}

}  // namespace
