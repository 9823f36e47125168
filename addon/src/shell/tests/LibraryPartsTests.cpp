// Library parts and their parameter names found by name.
#include <gtest/gtest.h>

#include "AddOnFixture.hpp"
#include "shell/HeldAddPars.hpp"
#include "shell/LibraryParts.hpp"

using namespace zarvotest;

namespace {

// Turns a UTF-8 literal into the host's string type for table keys and name lookups.
GS::UniString U(const char* text) { return GS::UniString(text); }

class LibraryParts : public ::testing::Test {
protected:
    LibraryParts()
    {
        // List positions follow the order given: first 0, second 1, count 2, width 3, mat_name 4,
        // pos 5, grid 6, names 7 and panel_names 8. The lookups below expect exactly these
        // indices.
        libInd = env.AddLibraryPart("ZARVO_测试参数",
                                    {
                                        RealParam("first", 1.0),
                                        RealParam("second", 2.0),
                                        RealParam("count", 7.0, APIParT_Integer),
                                        RealParam("width", 0.6, APIParT_Length),
                                        TextParam("mat_name", u"石材"),
                                        RealArrayParam("pos", 2, 1, {1.0, 2.0}),
                                        RealArrayParam("grid", 2, 2, {1.0, 2.0, 3.0, 4.0}),
                                        TextArrayParam("names", 2, 3, {u"a", u"b", u"c", u"d", u"e", u"f"}),
                                        TextArrayParam("panel_names", 3, 1, {u"p1", u"p2", u"p3"}),
                                    })
                     .index;
    }

    AddOnHost env;
    Int32 libInd = 0;
};

}  // namespace

TEST_F(LibraryParts, LibraryPartAndParameterLookUps)
{
    EXPECT_EQ(GetLibPartIndexByName(U("ZARVO_测试参数")), libInd);
    EXPECT_EQ(GetLibPartIndexByName(U("ZARVO_没有")), -1);
    // A 300-character name matches no part and gives -1, the same as an unknown short name.
    EXPECT_EQ(GetLibPartIndexByName(GS::UniString(std::string(300, 'x'))), -1);

    GS::HashTable<GS::UniString, Int32> names;
    // Each entry starts at -1, and a matched name has its value replaced by its position in the
    // list. "COUNT" matches "count" regardless of letter case.
    names.Add(U("COUNT"), -1);
    names.Add(U("panel_names"), -1);
    names.Add(U("missing"), -1);
    // True here because some names matched. "missing" keeps its -1 and does not make the call
    // fail.
    EXPECT_TRUE(CollectLibPartParamNames(names, libInd));
    EXPECT_EQ(names.Get(U("COUNT")), 2);
    EXPECT_EQ(names.Get(U("panel_names")), 8);
    EXPECT_EQ(names.Get(U("missing")), -1);

    GS::HashTable<GS::UniString, Int32> unknown;
    unknown.Add(U("nothing"), -1);
    // With no name matched, or with a library index the host does not know, the call returns false
    // and leaves the entries at -1.
    EXPECT_FALSE(CollectLibPartParamNames(unknown, libInd));
    EXPECT_FALSE(CollectLibPartParamNames(unknown, 9999));
    EXPECT_EQ(unknown.Get(U("nothing")), -1);
}

TEST_F(LibraryParts, GetParamIndexByNameSearchesTheGivenCountOnly)
{
    double a = 0.0, b = 0.0;
    Int32 count = 0;
    HeldAddPars params;
    // `Fill` hands the list's handle out for the host to set, and HeldAddPars keeps it for `Get`
    // below.
    ASSERT_EQ(ACAPI_LibPart_GetParams(libInd, &a, &b, &count, params.Fill()), NoError);
    // The third argument bounds the search. Width sits at 3, so it is found with the full count
    // but not with 3, which searches only 0 to 2. A count of 0 finds nothing, not even the first
    // entry.
    EXPECT_EQ(GetParamIndexByName("Width", params.Get(), count), 3);
    EXPECT_EQ(GetParamIndexByName("width", params.Get(), 3), -1);
    EXPECT_EQ(GetParamIndexByName("first", params.Get(), 0), -1);
    // A count past the end of the list still finds "names" at its index 7.
    EXPECT_EQ(GetParamIndexByName("names", params.Get(), count + 50), 7);
    EXPECT_EQ(GetParamIndexByName("nope", params.Get(), count), -1);
}

TEST_F(LibraryParts, TheShippedLibraryHoldsItsVersion)
{
    // The part lookup below depends on this menu command having run first.
    ASSERT_EQ(env.Menu(32511), NoError);
    const headless::LibraryPart* part = env.Host().FindPartByName(U("ZARVOversioncheck"));
    ASSERT_NE(part, nullptr);
    EXPECT_GT(part->index, 0);
    bool found = false;
    // The loop checks every entry of that name. The version parameter must not be the first in the
    // list, must be a C string and must hold the expected release text.
    for (std::size_t position = 0; position < part->params.size(); ++position) {
        if (part->params[position].name != "ZARVOversion")
            continue;
        found = true;
        EXPECT_GT(position, 0u);
        EXPECT_EQ(part->params[position].type, APIParT_CString);
        EXPECT_EQ(part->params[position].value.text, u"Release 24.3.5.1.33");
    }
    EXPECT_TRUE(found);
}
