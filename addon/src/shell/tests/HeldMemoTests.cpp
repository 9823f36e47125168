// An element memo held by a scope is released on every path out of it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "AddOnFixture.hpp"
#include "LeakCases.hpp"
#include "shell/HeldMemo.hpp"

using namespace zarvotest;

namespace {

// Every test starts with one slab, element 20, spanning from (0, 0) to (2, 1).
class HeldMemoTest : public ::testing::Test {
protected:
    HeldMemoTest() { env.AddSlab(20, 0, 0, 2, 1); }

    std::size_t Live() { return env.Host().LiveAllocations().size(); }

    AddOnHost env;
};

// The slab's polygon: a closed outline of four corners, from index 1.
bool ReadsTheOutline(const HeldMemo& memo)
{
    // At least five points are required because the outline is closed. The corner at index 3 must
    // be (2, 1).
    return memo.Error() == NoError && memo->coords != nullptr && BMTypedCount(memo->coords) >= 5 && (*memo->coords)[3].x == 2.0 &&
           (*memo->coords)[3].y == 1.0;
}

}  // namespace

TEST_F(HeldMemoTest, AMemoIsReleasedOnEveryPathOutOfItsScope)
{
    const LeakCase cases[] = {
        {"the scope's end",
         [] {
             HeldMemo memo(TestGuid(20), APIMemoMask_Polygon);
             EXPECT_TRUE(ReadsTheOutline(memo));
         }},
        {"an early return",
         [] {
             HeldMemo memo(TestGuid(20), APIMemoMask_Polygon);
             if (ReadsTheOutline(memo))
                 return;
             ADD_FAILURE() << "the outline was not read";
         }},
        {"an exception",
         [] {
             try {
                 // Asking for parameters as well puts a second kind of handle in the memo, and
                 // both must be released during unwinding.
                 HeldMemo memo(TestGuid(20), APIMemoMask_Polygon | APIMemoMask_AddPars);
                 throw std::runtime_error("thrown while held");
             } catch (const std::runtime_error&) {
             }
         }},
        {"a second read",
         [] {
             HeldMemo memo(TestGuid(20), APIMemoMask_Polygon);
             EXPECT_EQ(memo.Read(TestGuid(20), APIMemoMask_Polygon), NoError);
             EXPECT_TRUE(ReadsTheOutline(memo));
         }},
        {"a failed read after a good one",
         [] {
             HeldMemo memo(TestGuid(20), APIMemoMask_Polygon);
             // A failed read returns its error, records it, and releases the outline read earlier.
             EXPECT_EQ(memo.Read(TestGuid(999), APIMemoMask_Polygon), APIERR_BADID);
             EXPECT_EQ(memo.Error(), APIERR_BADID);
             EXPECT_EQ(memo->coords, nullptr) << "nothing is held after a failed read";
         }},
        {"a memo the host filled with a new element's defaults",
         [] {
             API_Element element;
             BNZeroMemory(element);
             element.header.typeID = API_PolyLineID;
             // A default memo holds nothing and records no error. Get lets the host fill it
             // directly.
             HeldMemo memo;
             EXPECT_EQ(memo.Error(), NoError) << "no read made";
             ASSERT_EQ(ACAPI_Element_GetDefaults(&element, memo.Get()), NoError);
         }},
        {"a release before the end",
         [] {
             HeldMemo memo(TestGuid(20), APIMemoMask_Polygon);
             // Release frees the memo early, so the memo's own end must not free it a second time.
             memo.Release();
             EXPECT_EQ(memo->coords, nullptr);
         }},
    };
    ExpectEachLeavesNothing(env.Host(), cases);
    // A memo that is held counts while it lives.
    const std::size_t before = Live();
    HeldMemo memo(TestGuid(20), APIMemoMask_Polygon);
    EXPECT_GT(Live(), before);
}
