// Binding a part's profile parameters by name, on a library made for the test.
#include "CeilingFixture.hpp"

#include <filesystem>
#include <fstream>

#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"

namespace ceilingtest {
namespace {

// A container with a part whose names differ in case, repeat, or are missing.
std::string TestLibrary()
{
    const std::string path = (std::filesystem::temp_directory_path() / "ceil_binding_test.lcf").string();
    std::ofstream(path) << R"({"container": "ZARVO library container", "version": 1, "settings": {}, "parts": [
        {"name": "Ceil_测试", "type": "object", "ownUnID": "{11111111-1111-4111-8111-111111111111}-{22222222-2222-4222-8222-222222222222}",
         "params": [{"name": "A", "type": "length", "value": 1}, {"name": "B", "type": "length", "value": 1},
                    {"name": "ZZYZX", "type": "length", "value": 1},
                    {"name": "_A", "type": "length", "value": 0},
                    {"name": "length", "type": "length", "value": 0},
                    {"name": "LENGTH", "type": "length", "value": 0},
                    {"name": "Ceil_Values", "type": "realnum", "value": 0}]},
        {"name": "Ceil_无参数", "type": "object", "ownUnID": "{33333333-3333-4333-8333-333333333333}-{44444444-4444-4444-8444-444444444444}",
         "params": [{"name": "other", "type": "length", "value": 0}]}]})";
    return path;
}

TEST_F(CeilingRun, KeelParamsBindByNameWithTheCaseRule)
{
    Start(R"({"libraries": [")" + TestLibrary() + R"("]})", false);

    KEELELEMENTINDEXANDVALUES record;
    ASSERT_TRUE(BindKeelParams(GS::UniString("Ceil_测试"), record));
    EXPECT_GT(record.libPartIndex, 0);
    // A, B and ZZYZX lead the list: the part's own parameters start at 3.
    EXPECT_EQ(record.Position(KeelParam_A), 3);
    EXPECT_EQ(record.Position(KeelParam_Length), 4);  // the first of two that match
    EXPECT_EQ(record.Position(KeelParam_CeilValues), 6);
    EXPECT_EQ(record.Position(KeelParam_Type), -1);
    EXPECT_EQ(record.Position(KeelParam_B), -1);

    KEELELEMENTINDEXANDVALUES none;
    EXPECT_FALSE(BindKeelParams(GS::UniString("Ceil_无参数"), none));
    EXPECT_EQ(none.Position(KeelParam_A), -1);

    KEELELEMENTINDEXANDVALUES missing;
    EXPECT_FALSE(BindKeelParams(GS::UniString("Ceil_不存在"), missing));
    EXPECT_EQ(missing.libPartIndex, -1);
    EXPECT_EQ(missing.extraValue, 1.0);
}

}  // namespace
}  // namespace ceilingtest
