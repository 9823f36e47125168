/*
 * Sorts a configuration name into Fine or one reason for refusal. The checks run in this order:
 * empty, the unnamed default, too long, refused characters, a space or dot at either end, a double
 * dot, then a device name.
 */
#include "rebuild/ConfigurationNames.hpp"

#include <cctype>
#include <string>

namespace {

const char* const DeviceNames[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
                                   "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

bool IsDeviceName(const GS::UniString& name)
{
    // "CON" and "con.txt" alike: the part before the first dot, any case.
    std::string stem = name.ToCStr().Get();
    // npos keeps the whole name when it has no dot. Trailing spaces are then dropped, so "com1
    // .txt" still matches COM1.
    stem = stem.substr(0, stem.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    for (char& c : stem)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    for (const char* device : DeviceNames)
        if (stem == device)
            return true;
    return false;
}

bool IsRefusedUnit(UniChar c)
{
    // Refuses control characters and DEL, then path separators, the colon, wildcards, both quote
    // marks and the redirection signs.
    if (c < 0x20 || c == 0x7F)
        return true;
    switch (c) {
        case '\\':
        case '/':
        case ':':
        case '*':
        case '?':
        case '"':
        case '\'':
        case '<':
        case '>':
        case '|': return true;
        default: return false;
    }
}

}  // namespace

NameCheck CheckConfigurationName(const GS::UniString& name)
{
    if (name.IsEmpty())
        return NameCheck::Empty;
    if (name == GS::UniString(UnnamedConfiguration))
        return NameCheck::Unnamed;
    // Length counts UniChar units, so a name may have at most 64 of them.
    if (name.GetLength() > LongestConfigurationName)
        return NameCheck::TooLong;
    for (USize i = 0; i < name.GetLength(); ++i)
        if (IsRefusedUnit(name[i]))
            return NameCheck::Unsafe;
    const UniChar first = name[0], last = name[name.GetLength() - 1];
    if (first == ' ' || first == '.' || last == ' ' || last == '.')
        return NameCheck::Unsafe;
    if (name.Contains(GS::UniString("..")))
        return NameCheck::Unsafe;
    if (IsDeviceName(name))
        return NameCheck::Unsafe;
    return NameCheck::Fine;
}
