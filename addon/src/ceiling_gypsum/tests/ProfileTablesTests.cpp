// The profile catalogue and rod table, keyed by part name and model text.
#include <gtest/gtest.h>

#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum/ProfileTables.hpp"

namespace {

// Checks the profile lookups against fixed numbers. LookupKeelProfile fills a keel record from a
// part name and model text and writes the settings' area name into it; WriteProfileRow writes the
// row that one reader sees; LookupRodSize gives a rod's radius and picture type. Looked runs the
// keel lookup on a fresh record, with palette defaults and the area 区域A, so a test reads one
// returned record.
KEELELEMENTINDEXANDVALUES Looked(const char* part, const char* model)
{
    KEELELEMENTINDEXANDVALUES record;
    Bone settings = Bone::PaletteDefaults();
    settings.areaName = "区域A";
    LookupKeelProfile(GS::UniString(part), GS::UniString(model), record, settings);
    return record;
}

TEST(ProfileTables, SameModelDiffersByPartAndDashesKeepTheRecord)
{
    // The same model text gives aValue 0.06 for a main keel and 0.05 for a minor keel, so a row is
    // found by part and model together.
    EXPECT_EQ(Looked(CeilPart::MainKeel, "C60x27").aValue, 0.06);
    EXPECT_EQ(Looked(CeilPart::MinorKeel, "C60x27").aValue, 0.05);
    EXPECT_EQ(Looked(CeilPart::CrossKeel, "DF47").bValue, 0.017);

    // typePicValue and cSValue are set before the lookup and the DU27 row does not write them, so
    // they are expected to keep 7.0 and 0.5.
    KEELELEMENTINDEXANDVALUES trim;
    trim.typePicValue = 7.0;
    trim.cSValue = 0.5;
    LookupKeelProfile(GS::UniString(CeilPart::TrimKeel), GS::UniString("DU27"), trim, Bone::PaletteDefaults());
    EXPECT_EQ(trim.typePicValue, 7.0);
    EXPECT_EQ(trim.cSValue, 0.5);
    EXPECT_EQ(trim.aValue, 0.011);
    EXPECT_EQ(trim.thValue, 0.001);
    EXPECT_EQ(trim.typeValue, GS::UniString("DU27"));

    const KEELELEMENTINDEXANDVALUES side = Looked(CeilPart::SideKeel, "W形");
    EXPECT_EQ(side.typePicValue, 2.0);
    EXPECT_EQ(side.bValue, 0.023);
    EXPECT_EQ(side.projectNameValue, GS::UniString("区域A"));
}

TEST(ProfileTables, ModelsWithoutARowLeaveZerosAndAnEmptyType)
{
    struct Case {
        const char* part;
        const char* model;
    };
    // A trailing space, lower case or an unknown part finds no row, yet the area name is still
    // expected in the record.
    const Case cases[] = {
        {CeilPart::TrimKeel, "1000.00"}, {CeilPart::Clip, "CK38"},       {CeilPart::Clip, "CSK60"},
        {CeilPart::MainKeel, "C38 "},    {CeilPart::MainKeel, "c38x12"}, {"Ceil_其他", "C38x12"},
    };
    for (const Case& c : cases) {
        const KEELELEMENTINDEXANDVALUES record = Looked(c.part, c.model);
        EXPECT_TRUE(record.typeValue.IsEmpty()) << c.model;
        EXPECT_EQ(record.aValue, 0.0) << c.model;
        EXPECT_EQ(record.typePicValue, 0.0) << c.model;
        EXPECT_EQ(record.projectNameValue, GS::UniString("区域A")) << c.model;
    }
    // CK38 has no clip row but does have a hanger row.
    EXPECT_EQ(Looked(CeilPart::Hanger, "CK38").aValue, 0.101);
    EXPECT_EQ(Looked(CeilPart::Hanger, "CK38").typePicValue, 1.0);
}

// One catalogue, two readers: the generator and the editor read different
// sizes of the L-shaped side keel and the two trim keels, and the same of
// every other row.
TEST(ProfileTables, EachReaderKeepsItsOwnSizesWhereTheyDiffer)
{
    // Kept in an expected column means the reader's row leaves that field as it was.
    constexpr double Kept = -1.0;  // the record's value before the lookup
    struct Case {
        ProfileReader reader;
        const char* part;
        const char* model;
        double typePic, a, aS, b, th;
    };
    const Case cases[] = {
        {ProfileReader::Generator, CeilPart::SideKeel, "L形", 1, 0.03, 0.02, 0.0095, 0.0006},
        {ProfileReader::Editor, CeilPart::SideKeel, "L形", 1, 0.03, 0.02, 0.023, 0.0006},
        {ProfileReader::Generator, CeilPart::TrimKeel, "DU27", Kept, 0.011, 0.011, 0.021, 0.001},
        {ProfileReader::Editor, CeilPart::TrimKeel, "DU27", Kept, 0.027, 0.011, 0.017, 0.001},
        {ProfileReader::Generator, CeilPart::TrimKeel, "DU30", Kept, 0.02, 0.02, 0.029, 0.001},
        {ProfileReader::Editor, CeilPart::TrimKeel, "DU30", Kept, 0.03, 0.02, 0.028, 0.001},
        // shared rows
        {ProfileReader::Generator, CeilPart::SideKeel, "W形", 2, 0.03, 0.02, 0.023, 0.0006},
        {ProfileReader::Editor, CeilPart::SideKeel, "W形", 2, 0.03, 0.02, 0.023, 0.0006},
        {ProfileReader::Generator, CeilPart::CrossKeel, "C60x27", 1, 0.05, Kept, 0.027, 0.0006},
        {ProfileReader::Editor, CeilPart::CrossKeel, "C60x27", 1, 0.05, Kept, 0.027, 0.0006},
        {ProfileReader::Editor, CeilPart::Hanger, "CSK60", 2, 0.144, 0.079, 0.032, 0.002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + (c.reader == ProfileReader::Editor ? " editor" : " generator"));
        KEELELEMENTINDEXANDVALUES record;
        // Each size field is preset to Kept through its pointer-to-member in profilefield::Sizes,
        // so a field that is left alone can be told apart from one written as 0.
        for (const ProfileSizeField& size : profilefield::Sizes)
            record.*size.value = Kept;
        record.typePicValue = Kept;
        // No settings are passed here, and typeValue is still expected to take the model text.
        WriteProfileRow(GS::UniString(c.part), GS::UniString(c.model), c.reader, record);
        EXPECT_EQ(record.typePicValue, c.typePic);
        EXPECT_EQ(record.aValue, c.a);
        EXPECT_EQ(record.aSValue, c.aS);
        EXPECT_EQ(record.bValue, c.b);
        EXPECT_EQ(record.thValue, c.th);
        EXPECT_EQ(record.typeValue, GS::UniString(c.model));
    }
}

TEST(ProfileTables, RodSizes)
{
    double radius = -1.0, typePic = -1.0;
    LookupRodSize(GS::UniString(CeilPart::Rod), GS::UniString("M8"), radius, typePic);
    EXPECT_EQ(radius, 0.004);
    EXPECT_EQ(typePic, 2.0);
    // 12mm finds no rod row, and the radius written for M8 is expected to stay because the same
    // variables are reused.
    LookupRodSize(GS::UniString(CeilPart::Rod), GS::UniString("12mm"), radius, typePic);
    EXPECT_EQ(radius, 0.004);
    // typePic already holds 2.0 from the M8 lookup, so this check only shows that the hanger
    // lookup leaves 2.0 there.
    LookupRodSize(GS::UniString(CeilPart::Hanger), GS::UniString("4mm"), radius, typePic);
    EXPECT_EQ(typePic, 2.0);
}

}  // namespace
