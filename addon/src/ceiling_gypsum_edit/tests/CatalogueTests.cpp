// The editor's kinds, and the models, profiles and rods it reads from the
// ceiling's profile catalogue.
#include <gtest/gtest.h>

#include "ceiling_gypsum/ProfileTables.hpp"
#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"

namespace {

struct Sizes {
    double typePic, a, aS, b, bS, c, cS, th;
};

Sizes SizesOf(const KEELELEMENTINDEXANDVALUES& r)
{
    return {r.typePicValue, r.aValue, r.aSValue, r.bValue, r.bSValue, r.cValue, r.cSValue, r.thValue};
}

void ExpectSizes(const KEELELEMENTINDEXANDVALUES& record, const Sizes& expected, const char* what)
{
    const Sizes got = SizesOf(record);
    const double g[] = {got.typePic, got.a, got.aS, got.b, got.bS, got.c, got.cS, got.th};
    const double e[] = {expected.typePic, expected.a, expected.aS, expected.b, expected.bS, expected.c, expected.cS, expected.th};
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(g[i], e[i]) << what << " field " << i;
}

// Lookups in sequence on one record: each row writes only its own fields.
TEST(EditorProfileTable, RowsWriteOnlyTheirFieldsAndKeepTheRest)
{
    struct Step {
        const char* kind;
        const char* model;
        Sizes expected;
        const char* type;  // the record's type text afterwards
    };
    const Step steps[] = {
        // a fresh record: DU27 has no picture number, it stays 0
        {"收边龙骨", "DU27", {0, 0.027, 0.011, 0.017, 0, 0, 0, 0.001}, "DU27"},
        {"吊件", "CS50", {3, 0.113, 0.078, 0.024, 0.03, 0.025, 0, 0.003}, "CS50"},
        // a main-keel row leaves A~, B~ and C of the hanger
        {"主龙骨", "C50x20", {1, 0.05, 0.078, 0.02, 0.03, 0.025, 0, 0.0006}, "C50x20"},
        // C60x27 is 0.06 wide as a main keel, 0.05 as a minor or cross keel
        {"主龙骨", "C60x27", {1, 0.06, 0.078, 0.027, 0.03, 0.025, 0, 0.0006}, "C60x27"},
        {"横撑龙骨", "C60x27", {1, 0.05, 0.078, 0.027, 0.03, 0.025, 0, 0.0006}, "C60x27"},
        // L and W side keels differ only in the picture number
        {"边龙骨", "L形", {1, 0.03, 0.02, 0.023, 0.025, 0.05, 0.019, 0.0006}, "L形"},
        {"边龙骨", "W形", {2, 0.03, 0.02, 0.023, 0.025, 0.05, 0.019, 0.0006}, "W形"},
        // no row: nothing changes, the type text neither
        {"连接件", "C38-L", {2, 0.03, 0.02, 0.023, 0.025, 0.05, 0.019, 0.0006}, "W形"},
        {"主龙骨", "自定义", {2, 0.03, 0.02, 0.023, 0.025, 0.05, 0.019, 0.0006}, "W形"},
        {"挂件", "c50", {2, 0.03, 0.02, 0.023, 0.025, 0.05, 0.019, 0.0006}, "W形"},
    };
    KEELELEMENTINDEXANDVALUES record;
    record.projectNameValue = "区域A";
    record.lengthValue = 2.5;
    for (const Step& step : steps) {
        LookupKeelProfile(GS::UniString(step.kind), GS::UniString(step.model), record);
        ExpectSizes(record, step.expected, step.model);
        EXPECT_EQ(record.typeValue, GS::UniString(step.type)) << step.model;
    }
    EXPECT_EQ(record.projectNameValue, GS::UniString("区域A"));
    EXPECT_EQ(record.lengthValue, 2.5);
}

TEST(EditorProfileTable, RodModels)
{
    struct Case {
        const char* model;
        double radius, type;
    };
    const Case cases[] = {{"4mm", 0.002, 1}, {"10mm", 0.005, 1}, {"M8", 0.004, 2},
                          {"M10", 0.005, 2}, {"自定义", -1, -1}, {"m8", -1, -1}};
    for (const Case& c : cases) {
        double radius = -1, type = -1;
        LookupRodModel(GS::UniString(c.model), radius, type);
        EXPECT_EQ(radius, c.radius) << c.model;
        EXPECT_EQ(type, c.type) << c.model;
    }
}

TEST(EditorCatalogue, KindsPartsAndModels)
{
    KindPartNames table;
    table.Add("stale", {});
    BuildKindPartNameTable(table);
    ASSERT_EQ(table.GetSize(), 11u);
    EXPECT_FALSE(table.ContainsKey("stale"));
    EXPECT_EQ(table.Get("纸面石膏板"), GS::Array<GS::UniString>{"Ceil_石膏板"});
    EXPECT_EQ(table.Get("转角连接件"), GS::Array<GS::UniString>{"Ceil_转角连接件"});
    EXPECT_EQ(CatalogueKinds()[0], GS::UniString("主龙骨"));
    EXPECT_EQ(CatalogueKinds()[10], GS::UniString("转角连接件"));

    GS::Array<GS::UniString> models{"kept"};
    ModelNamesOfKind("挂件", models);
    EXPECT_EQ(models, (GS::Array<GS::UniString>{"kept", "C50", "C60", "C38", "CS50", "CS60"}));
    GS::Array<GS::UniString> none;
    ModelNamesOfKind("吊杆", none);
    ModelNamesOfKind("石膏板", none);
    EXPECT_TRUE(none.IsEmpty());
}

// Every kind's models in list order, each once: the trim and side keels too,
// whose rows the generator reads with other sizes.
TEST(EditorCatalogue, ModelsOfEveryKindInListOrder)
{
    struct Case {
        const char* kind;
        GS::Array<GS::UniString> models;
    };
    const Case cases[] = {
        {"主龙骨", {"C38x12", "C50x20", "C60x27", "CS45x15", "CS50x15", "CS60x20", "CS60x24", "CS60x27"}},
        {"次龙骨", {"C50x19", "C50x20", "C60x27", "DF47"}},
        {"横撑龙骨", {"C50x19", "C50x20", "C60x27", "DF47"}},
        {"收边龙骨", {"DU27", "DU30"}},
        {"边龙骨", {"L形", "W形"}},
        {"纸面石膏板", {}},
        {"吊件", {"CK38", "CSK50", "CSK60", "C38", "C50", "C60", "CS50", "CS60"}},
        {"吊杆", {}},
        {"挂件", {"C50", "C60", "C38", "CS50", "CS60"}},
        {"连接件", {"C38-L", "C50-L", "C60-L"}},
        {"转角连接件", {}},
    };
    for (const Case& c : cases) {
        GS::Array<GS::UniString> models;
        ModelNamesOfKind(c.kind, models);
        EXPECT_EQ(models, c.models) << c.kind;
    }
    EXPECT_EQ(RodModels(), (GS::Array<GS::UniString>{"4mm", "6mm", "8mm", "10mm", "M6", "M8", "M10"}));
}

}  // namespace
