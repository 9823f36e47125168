// GUIDs in the Windows layout, and memory handles.
#include <gtest/gtest.h>

#include <cstring>

#include "ACAPinc.h"
#include "HeadlessHost.hpp"

namespace {

TEST(Guids, WordsAreTheWindowsLayoutReadAsLittleEndianWords)
{
    // Word 0 is the first group as it stands; each later word is four bytes of the Windows layout
    // read little-endian. The bytes run DF 07 EE 4B for the second and third groups, so word 1 is
    // 0x4BEE07DF; BB FF E9 4F give word 2, 0x4FE9FFBB.
    const GS::Guid guid("A367E038-07DF-4BEE-BBFF-E94FE78DB3E9");
    EXPECT_EQ(guid.GetWord(0), 0xA367E038u);
    EXPECT_EQ(guid.GetWord(1), 0x4BEE07DFu);
    EXPECT_EQ(guid.GetWord(2), 0x4FE9FFBBu);
    EXPECT_EQ(guid.GetWord(3), 0xE9B38DE7u);
    EXPECT_EQ(guid.ToUniString().ToUtf8(), "A367E038-07DF-4BEE-BBFF-E94FE78DB3E9");
}

TEST(Guids, TextFormsRoundTripAndMalformedTextGivesTheNullGuid)
{
    // Braces and lower-case digits are accepted on input; the text given back is upper case and
    // has no braces.
    const API_Guid guid = APIGuidFromString("{b69aed35-3c1f-4246-8598-3c5a4013fd40}");
    EXPECT_EQ(APIGuidToString(guid).ToUtf8(), "B69AED35-3C1F-4246-8598-3C5A4013FD40");
    EXPECT_EQ(guid.time_low, 0xB69AED35u);
    EXPECT_EQ(guid.time_mid, 0x3C1Fu);
    EXPECT_EQ(guid.node[5], 0x40);
    EXPECT_EQ(GSGuid2APIGuid(APIGuid2GSGuid(guid)), guid);
    // The malformed inputs are empty, cut short, a wrong separator and a non-hex digit; both
    // parsers must give the null guid for each.
    for (const char* bad :
         {"", "B69AED35-3C1F-4246-8598", "B69AED35x3C1F-4246-8598-3C5A4013FD40", "G69AED35-3C1F-4246-8598-3C5A4013FD40"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(GS::Guid(bad).IsNull());
        EXPECT_TRUE(IsNullGuid(APIGuidFromString(bad)));
    }
}

TEST(Handles, KeepTheirContentWhenResizedAndAreCountedWhileAlive)
{
    // The count is taken as a baseline first, so the checks only see this test's own handles.
    const Int64 before = headless::LiveHandleCount();
    GSHandle handle = BMAllocateHandle(3 * sizeof(double), ALLOCATE_CLEAR);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(BMGetHandleSize(handle), GSSize(3 * sizeof(double)));
    // A value is written at index 2 so the resize below can show that the old content survives.
    reinterpret_cast<double*>(*handle)[2] = 7.5;
    EXPECT_EQ(headless::LiveHandleCount(), before + 1);

    // Growing from 24 to 40 bytes must keep the same handle; the grown tail is expected to read as
    // zero.
    ASSERT_EQ(BMReallocHandle(handle, 5 * sizeof(double)), handle);
    EXPECT_EQ(reinterpret_cast<double*>(*handle)[2], 7.5);
    EXPECT_EQ(reinterpret_cast<double*>(*handle)[4], 0.0);
    // The count is the handle size over the element size: 40 / 8 = 5.
    EXPECT_EQ(BMTypedCount(reinterpret_cast<double**>(handle)), 5);

    GSHandle copy = nullptr;
    ASSERT_EQ(BMHandleToHandle(handle, &copy), NoError);
    EXPECT_EQ(std::memcmp(*copy, *handle, 5 * sizeof(double)), 0);
    EXPECT_EQ(headless::LiveHandleCount(), before + 2);

    // Killing clears the caller's handle, so the second kill sees null and still returns NoError.
    EXPECT_EQ(BMKillHandle(&handle), NoError);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(BMKillHandle(&handle), NoError);  // killing nothing is fine
    BMKillHandle(&copy);
    EXPECT_EQ(headless::LiveHandleCount(), before);

    // A zero-size handle is still a real, non-null handle; its size and the size of null are both
    // 0.
    GSHandle empty = BMAllocateHandle(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(BMGetHandleSize(empty), 0);
    BMKillHandle(&empty);
    EXPECT_EQ(BMGetHandleSize(nullptr), 0);
}

}  // namespace
