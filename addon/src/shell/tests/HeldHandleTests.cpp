// Handles and parameter lists held by a scope are released on every path out
// of it, and once only.
#include <gtest/gtest.h>

#include <stdexcept>

#include "AddOnFixture.hpp"
#include "LeakCases.hpp"
#include "shell/HeldAddPars.hpp"
#include "shell/HeldHandle.hpp"

using namespace zarvotest;

namespace {

// Each test registers one library part with three parameters and keeps its index so that
// ReadParams can read that part's list.
class HeldHandleTest : public ::testing::Test {
protected:
    // The array parameter's values are a handle of their own inside the list,
    // released only by the list's own releaser.
    HeldHandleTest()
    {
        libInd = env.AddLibraryPart("ZARVO_测试构件", {RealParam("width", 0.6, APIParT_Length), TextParam("mat_name", u"石材"),
                                                       RealArrayParam("offsets", 2, 2, {0.1, 0.2, 0.3, 0.4})})
                     .index;
    }

    // Counts host allocations not yet released. Tests compare this count before and after a scope.
    std::size_t Live() { return env.Host().LiveAllocations().size(); }

    // The part's parameter list, as the tools read it.
    GSErrCode ReadParams(HeldAddPars& params)
    {
        double a = 0.0, b = 0.0;
        Int32 count = 0;
        // The two doubles and the count are read but then ignored. Fill hands the host a slot for
        // the list, and the second-read case below expects any list already held to be released
        // first.
        return ACAPI_LibPart_GetParams(libInd, &a, &b, &count, params.Fill());
    }

    AddOnHost env;
    Int32 libInd = 0;
};

API_Coord** NewCoords(GSSize count)
{
    // Allocates a cleared handle sized for count records, so Count() on a holder of NewCoords(3)
    // gives 3.
    return BMTypedHandle<API_Coord>(BMAllocateHandle(count * GSSize(sizeof(API_Coord)), ALLOCATE_CLEAR));
}

}  // namespace

TEST_F(HeldHandleTest, AHandleIsReleasedOnEveryPathOutOfItsScope)
{
    // Each lambda leaves its scope by a different path. ExpectEachLeavesNothing runs each one
    // against the host's live allocations.
    const LeakCase cases[] = {
        {"the scope's end", [] { const HeldHandle<API_Coord> coords(NewCoords(3)); }},
        {"an early return",
         [] {
             const HeldHandle<API_Coord> coords(NewCoords(3));
             if (coords.Count() == 3)
                 return;
             ADD_FAILURE() << "the handle holds " << coords.Count() << " records";
         }},
        {"an exception",
         [] {
             try {
                 const HeldHandle<API_Coord> coords(NewCoords(3));
                 throw std::runtime_error("thrown while held");
             } catch (const std::runtime_error&) {
             }
         }},
        {"a second fill releases the first",
         [] {
             // The holder starts empty. Writing through Fill twice must release the 8-byte handle,
             // and Get then shows the 16-byte one.
             HeldHandle<char> bytes;
             *bytes.Fill() = BMAllocateHandle(8);
             *bytes.Fill() = BMAllocateHandle(16);
             EXPECT_EQ(BMGetHandleSize(bytes.Get()), 16);
         }},
        {"a reset releases the one held",
         [] {
             HeldHandle<API_Coord> coords(NewCoords(3));
             coords.Reset(NewCoords(5));
             EXPECT_EQ(coords.Count(), 5);
         }},
        {"a swap leaves the other's handle to be released here",
         [] {
             // field plays a handle owned elsewhere, such as a record's member.
             API_Coord** field = NewCoords(2);
             {
                 HeldHandle<API_Coord> coords(NewCoords(4));
                 // After the swap the holder owns the 2-record handle, and it is released at the
                 // block's end. field gets the 4-record handle, which swappedIn then takes so that
                 // nothing is left live.
                 coords.Swap(field);
                 EXPECT_EQ(coords.Count(), 2);
             }
             EXPECT_EQ(BMTypedCount(field), 4);
             const HeldHandle<API_Coord> swappedIn(field);
         }},
        {"a move hands the handle on once",
         [] {
             HeldHandle<API_Coord> first(NewCoords(3));
             // The move empties first, so only second releases the handle.
             HeldHandle<API_Coord> second(std::move(first));
             EXPECT_FALSE(first);
             EXPECT_EQ(second.Count(), 3);
             // The move assignment must release the 3-record handle before it takes the 1-record
             // one.
             second = HeldHandle<API_Coord>(NewCoords(1));
             EXPECT_EQ(second.Count(), 1);
         }},
    };
    ExpectEachLeavesNothing(env.Host(), cases);
}

TEST_F(HeldHandleTest, AGivenHandleIsTheTakersToRelease)
{
    const std::size_t before = Live();
    API_Coord** given = nullptr;
    {
        HeldHandle<API_Coord> coords(NewCoords(3));
        // Give hands the handle out and leaves the holder empty, so the holder's end releases
        // nothing.
        given = coords.Give();
        EXPECT_FALSE(coords);
    }
    // One more allocation is live because ownership now rests with given.
    EXPECT_EQ(Live(), before + 1);
    // The taker here is the test itself.
    BMKillHandle(reinterpret_cast<GSHandle*>(&given));
    EXPECT_EQ(Live(), before);
}

TEST_F(HeldHandleTest, AParameterListIsReleasedOnEveryPathOutOfItsScope)
{
    const LeakCase cases[] = {
        {"the scope's end",
         [this] {
             HeldAddPars params;
             ASSERT_EQ(ReadParams(params), NoError);
             // 3 is the number of parameters registered in the fixture.
             EXPECT_EQ(params.Count(), 3);
         }},
        {"an early return",
         [this] {
             HeldAddPars params;
             if (ReadParams(params) == NoError)
                 return;
             ADD_FAILURE() << "the list was not read";
         }},
        {"a second read releases the first",
         [this] {
             HeldAddPars params;
             ASSERT_EQ(ReadParams(params), NoError);
             // The second read must release the list from the first read.
             ASSERT_EQ(ReadParams(params), NoError);
         }},
        {"a list swapped into a memo goes with the memo, the memo's with the owner",
         [this] {
             HeldAddPars params;
             ASSERT_EQ(ReadParams(params), NoError);
             API_ElementMemo memo;
             BNZeroMemory(memo);
             {
                 HeldAddPars other;
                 ASSERT_EQ(ReadParams(other), NoError);
                 // other gives up its list to the memo, so other's end releases nothing.
                 memo.params = other.Give();
             }
             // params and the memo exchange lists. Disposing the memo then releases params' first
             // list, and params releases other's list at the scope's end.
             params.Swap(memo.params);
             ACAPI_DisposeElemMemoHdls(&memo);
         }},
    };
    ExpectEachLeavesNothing(env.Host(), cases);
}
