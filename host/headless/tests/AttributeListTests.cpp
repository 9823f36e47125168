// The attribute list's look-ups answer as a scan from the front would, after
// any additions, erasures and changes; undo puts the attributes a step
// touched back after the others, in the order of their types and indices.
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HostFixture.hpp"

#include "ACAPinc.h"
#include "AttributeList.hpp"

namespace {

using headless::AttributeList;
using headless::AttributeRecord;

// Only the type, index and name are set; the look-ups under test read nothing else.
AttributeRecord Record(API_AttrTypeID type, API_AttributeIndex index, const std::string& name)
{
    AttributeRecord record;
    record.attr.header.typeID = type;
    record.attr.header.index = index;
    record.name = GS::UniString(name);
    return record;
}

// ScanByIndex, ScanByName and ScanHighest are the reference answers: each walks the list from the
// front and returns the first match. Find and FindByName must return the very same record pointer,
// not just an equal record.
const AttributeRecord* ScanByIndex(const AttributeList& list, API_AttrTypeID type, API_AttributeIndex index)
{
    for (const AttributeRecord& record : list)
        if (record.attr.header.typeID == type && record.attr.header.index == index)
            return &record;
    return nullptr;
}

const AttributeRecord* ScanByName(const AttributeList& list, API_AttrTypeID type, const GS::UniString& name)
{
    for (const AttributeRecord& record : list)
        if (record.attr.header.typeID == type && record.name == name)
            return &record;
    return nullptr;
}

API_AttributeIndex ScanHighest(const AttributeList& list, API_AttrTypeID type)
{
    // Starting at 0 means a type with no records, or only negative indices such as -3 and -1,
    // gives 0. HighestIndex must answer 0 for these cases too.
    API_AttributeIndex highest = 0;
    for (const AttributeRecord& record : list)
        if (record.attr.header.typeID == type)
            highest = std::max(highest, record.attr.header.index);
    return highest;
}

// Repeated keys and names, negative indices, names that differ only past
// the narrow name's length or in a letter outside ASCII.
TEST(AttributeList, LooksUpAsAScanFromTheFrontAfterAnyChanges)
{
    const std::vector<API_AttrTypeID> types{API_LayerID, API_ProfileID, API_BuildingMaterialID};
    const std::vector<std::string> names{"", "a", "A", "墙", "墙 ", std::string(300, 'x'), std::string(300, 'x') + "y"};
    // The fixed seed makes a failing "step" number reproducible.
    std::mt19937 random(7);
    auto pick = [&](int count) { return int(random() % unsigned(count)); };
    AttributeList list;
    for (int step = 0; step < 4000; ++step) {
        // pick(20) splits the steps: 0 to 13 append (70%), 14 erases, and 15 to 19 change a
        // record. Only 19 also moves the record to another index.
        const int what = pick(20);
        if (what < 14) {
            // Indices run from -5 to 34 and names repeat, so duplicate keys are common. The checks
            // below probe -6 to 36, so misses at both ends are tested too.
            list.push_back(Record(types[std::size_t(pick(3))], API_AttributeIndex(pick(40) - 5), names[std::size_t(pick(7))]));
        } else if (what < 15) {
            const API_AttrTypeID type = types[std::size_t(pick(3))];
            const API_AttributeIndex below = API_AttributeIndex(pick(40) - 5);
            list.EraseIf([&](const AttributeRecord& r) { return r.attr.header.typeID == type && r.attr.header.index < below; });
        } else {
            const API_AttrTypeID type = types[std::size_t(pick(3))];
            const API_AttributeIndex index = API_AttributeIndex(pick(40) - 5);
            const std::string name = names[std::size_t(pick(7))];
            const API_AttributeIndex moved = what == 19 ? API_AttributeIndex(pick(40) - 5) : index;
            const bool existed = ScanByIndex(list, type, index) != nullptr;
            // Change must hand its callback the record a front scan finds first, and return
            // whether such a record existed. Renaming it and changing its index inside the
            // callback checks that the look-ups follow changes made in place.
            const bool found = list.Change(type, index, [&](AttributeRecord& record) {
                ASSERT_EQ(&record, ScanByIndex(list, type, index));
                record.name = GS::UniString(name);
                record.attr.header.index = moved;
            });
            ASSERT_EQ(found, existed);
        }
        // After every step, all three look-ups are compared with the scans for each type, each
        // index in range and each name.
        for (API_AttrTypeID type : types) {
            ASSERT_EQ(list.HighestIndex(type), ScanHighest(list, type)) << "step " << step;
            for (API_AttributeIndex index = -6; index <= 36; ++index)
                ASSERT_EQ(list.Find(type, index), ScanByIndex(list, type, index)) << "step " << step;
            for (const std::string& name : names)
                ASSERT_EQ(list.FindByName(type, GS::UniString(name)), ScanByName(list, type, GS::UniString(name)))
                    << "step " << step;
        }
    }
}

class AttributeUndo : public hosttest::HostTest {
protected:
    // The names, a line each.
    std::string Names()
    {
        std::string names;
        for (const AttributeRecord& record : Model().attributes)
            names += record.name.ToUtf8() + "\n";
        return names;
    }

    // The attribute is read first so the modification changes only its name. The name pointer
    // refers to a local string that lives only for this call.
    static GSErrCode Rename(API_AttrTypeID type, API_AttributeIndex index, const char* name)
    {
        API_Attribute attribute{};
        attribute.header.typeID = type;
        attribute.header.index = index;
        ACAPI_Attribute_Get(&attribute);
        GS::UniString text(name);
        attribute.header.uniStringNamePtr = &text;
        return ACAPI_Attribute_Modify(&attribute, nullptr);
    }

    // Any error from the search, including "not found", becomes nullopt.
    static std::optional<API_AttributeIndex> Search(API_AttrTypeID type, const char* name)
    {
        API_Attr_Head head{};
        head.typeID = type;
        GS::UniString text(name);
        head.uniStringNamePtr = &text;
        if (ACAPI_Attribute_Search(&head) != NoError)
            return std::nullopt;
        return head.index;
    }
};

TEST_F(AttributeUndo, UndoAndRedoPutTheTouchedAttributesAfterTheOthersAndFindThemByTheirNames)
{
    std::vector<std::string> before;
    for (const AttributeRecord& record : Model().attributes)
        before.push_back(record.name.ToUtf8());
    // A single undoable step renames materials 5 and 2, in that order, and creates profile "P".
    ASSERT_EQ(ACAPI_CallUndoableCommand("rename",
                                        [&] {
                                            EXPECT_EQ(Rename(API_BuildingMaterialID, 5, "Five"), NoError);
                                            EXPECT_EQ(Rename(API_BuildingMaterialID, 2, "Two"), NoError);
                                            API_Attribute profile{};
                                            profile.header.typeID = API_ProfileID;
                                            GS::UniString name("P");
                                            profile.header.uniStringNamePtr = &name;
                                            EXPECT_EQ(ACAPI_Attribute_Create(&profile, nullptr), NoError);
                                            return NoError;
                                        }),
              NoError);
    EXPECT_EQ(Search(API_BuildingMaterialID, "Two"), API_AttributeIndex(2));
    EXPECT_EQ(Search(API_BuildingMaterialID, "Building Material 2"), std::nullopt);

    // Undo brings back the old names of materials 2 and 5, but after all the untouched attributes
    // and in index order (2 before 5). The created profile disappears.
    ASSERT_EQ(host->Undo(), NoError);
    std::string kept;
    for (const std::string& name : before)
        if (name != "Building Material 2" && name != "Building Material 5")
            kept += name + "\n";
    EXPECT_EQ(Names(), kept + "Building Material 2\nBuilding Material 5\n");
    EXPECT_EQ(Search(API_BuildingMaterialID, "Building Material 5"), API_AttributeIndex(5));
    EXPECT_EQ(Search(API_BuildingMaterialID, "Five"), std::nullopt);
    EXPECT_EQ(Search(API_ProfileID, "P"), std::nullopt);

    ASSERT_EQ(host->Redo(), NoError);
    // Although it was created last, "P" comes before the materials, and "Two" comes before "Five"
    // although it was renamed after it.
    EXPECT_EQ(Names(), kept + "P\nTwo\nFive\n");  // by type, then index
    // The redone profile gets index 1 back.
    EXPECT_EQ(Search(API_ProfileID, "P"), API_AttributeIndex(1));
}

}  // namespace
