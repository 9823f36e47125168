// Every handle and pointer allocated through the SDK is known while it lives,
// with what made it: the add-on's own allocations and the records the host
// hands over for it to free. Freeing what is no live allocation is a fault.
#include <cstdlib>

#include "HostFixture.hpp"

#include "ACAPinc.h"

namespace {

using hosttest::Numbered;

class Allocations : public hosttest::HostTest {
protected:
    std::vector<std::string> Live() const
    {
        std::vector<std::string> live;
        for (const headless::Allocation& a : host->LiveAllocations())
            live.push_back(std::string(a.handle ? "handle " : "pointer ") + std::to_string(a.size) + " " + a.maker);
        return live;
    }
};

TEST_F(Allocations, LiveOnesAreListedWithWhatMadeThemUntilFreed)
{
    PutSlab(1, 0, 0, 4, 3);
    GSHandle handle = BMAllocateHandle(16);
    GSPtr pointer = BMAllocatePtr(5);
    API_ElementMemo memo;
    ASSERT_EQ(ACAPI_Element_GetMemo(Numbered(1), &memo, APIMemoMask_Polygon), NoError);
    API_SelectionInfo info;
    GS::Array<API_Neig> neigs;
    ACAPI_Selection_Get(&info, &neigs, false);
    ASSERT_NE(BMReallocHandle(handle, 24), nullptr);
    EXPECT_EQ(Live(),
              (std::vector<std::string>{"handle 24 BMAllocateHandle", "pointer 5 BMAllocatePtr", "handle 96 an element memo",
                                        "handle 8 an element memo", "handle 0 the selection's marquee (ACAPI_Selection_Get)"}));

    ACAPI_DisposeElemMemoHdls(&memo);
    BMKillHandle(reinterpret_cast<GSHandle*>(&info.marquee.coords));
    BMKillPtr(&pointer);
    EXPECT_EQ(Live(), (std::vector<std::string>{"handle 24 BMAllocateHandle"}));
    EXPECT_NE(host->LiveAllocations()[0].Describe().find("a handle of 24 bytes from BMAllocateHandle (allocation "),
              std::string::npos);
    BMKillHandle(&handle);
    EXPECT_TRUE(Live().empty());
    EXPECT_TRUE(host->Faults().empty());
}

TEST_F(Allocations, FreeingWhatIsNoLiveAllocationIsAFault)
{
    GSHandle handle = BMAllocateHandle(4);
    GSHandle again = handle;
    BMKillHandle(&handle);
    EXPECT_EQ(BMKillHandle(&again), ErrParam);  // killed twice
    void* foreign = std::malloc(4);
    BMpFree(static_cast<GSPtr>(foreign));  // not the host's: left alone
    std::free(foreign);
    GSPtr pointer = BMAllocatePtr(4);
    GSHandle asHandle = reinterpret_cast<GSHandle>(&pointer);
    EXPECT_EQ(BMKillHandle(&asHandle), ErrParam);  // a pointer is no handle
    BMpFree(pointer);
    ASSERT_EQ(host->Faults().size(), 3u);
    EXPECT_NE(host->Faults()[0].find("BMKillHandle of 0x"), std::string::npos);
    EXPECT_NE(host->Faults()[0].find("no live allocation of its kind"), std::string::npos);
    EXPECT_NE(host->Faults()[1].find("BMpFree of 0x"), std::string::npos);
    EXPECT_EQ(Log().Count("note"), 3u);
}

}  // namespace
