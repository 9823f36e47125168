// Configuration names that become file names in the "Add-Ons" folder.
#include <gtest/gtest.h>

#include <string>

#include "rebuild/ConfigurationNames.hpp"

namespace {

// Checks CheckConfigurationName on a table of names. Empty and unnamed names get their own codes,
// and 65 characters are too long while 64 pass. Path parts, reserved or control characters,
// leading spaces, trailing dots and device names, even with an extension, are unsafe, while
// CONSOLE passes.
TEST(CheckConfigurationName, RefusesNamesUnsafeForAFileName)
{
    struct Case {
        std::string name;
        NameCheck check;
    };
    const Case cases[] = {
        {"配置", NameCheck::Fine},
        {"户型A 2F", NameCheck::Fine},
        {"", NameCheck::Empty},
        {"未命名", NameCheck::Unnamed},
        {std::string(65, 'a'), NameCheck::TooLong},
        {std::string(64, 'a'), NameCheck::Fine},
        {"x\\..\\..\\Temp\\y", NameCheck::Unsafe},
        {"a/b", NameCheck::Unsafe},
        {"C:x", NameCheck::Unsafe},
        {"..", NameCheck::Unsafe},
        {"a..b", NameCheck::Unsafe},
        {"say \"hi\"", NameCheck::Unsafe},
        {"tab\there", NameCheck::Unsafe},
        {"what?", NameCheck::Unsafe},
        {" lead", NameCheck::Unsafe},
        {"trail.", NameCheck::Unsafe},
        {"CON", NameCheck::Unsafe},
        {"com1.txt", NameCheck::Unsafe},
        {"lpt9", NameCheck::Unsafe},
        {"CONSOLE", NameCheck::Fine},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckConfigurationName(GS::UniString(c.name.c_str())), c.check) << c.name;
}

}  // namespace
