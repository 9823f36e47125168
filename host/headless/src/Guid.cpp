// GUIDs: GS::Guid in the Windows layout, API_Guid and their text form.
#include "Guid.hpp"

#include <cstdio>
#include <random>

#include "HostInternals.hpp"

namespace GS {
namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // -1 marks a character that is not a hex digit, and ParseDigits rejects the text on it.
    return -1;
}

// The 32 hex digits of "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", braces allowed.
bool ParseDigits(const char* text, UInt8 digits[16])
{
    if (text == nullptr)
        return false;
    std::string s(text);
    // Braces are stripped only when both are present and the length is exactly 38.
    if (s.size() == 38 && s.front() == '{' && s.back() == '}')
        s = s.substr(1, 36);
    if (s.size() != 36 || s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-')
        return false;
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            continue;
        // Each pair of characters forms one byte as hi*16+lo, so "0A" gives 10.
        const int hi = HexValue(s[i]);
        const int lo = HexValue(s[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        digits[n++] = UInt8(hi * 16 + lo);
        // This extra step, together with the loop's own, advances two characters per byte. The
        // dashes sit at 8, 13, 18 and 23, exactly where a pair would begin, so no pair ever
        // straddles a dash.
        ++i;
    }
    return n == 16;
}

}  // namespace

const Guid NULLGuid;

Guid::Guid(const char* text)
{
    // The bytes are zeroed first, so text that fails to parse gives the null GUID.
    bytes.fill(0);
    UInt8 d[16];
    if (!ParseDigits(text, d))
        return;
    // Data1, Data2 and Data3 are kept little-endian; Data4 as written.
    const UInt8 order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    // For text starting "01020304-", the digits d[0..3] are 01 02 03 04 and bytes[0] takes d[3],
    // which is 0x04. Data1 is thus stored low byte first.
    for (int i = 0; i < 16; ++i)
        bytes[std::size_t(i)] = d[order[i]];
}

Guid Guid::Generate()
{
    // With a host, GUIDs come from the host's NewGuid. Without one, a per-thread mt19937_64 seeded
    // once from random_device fills all 16 bytes.
    if (headless::Host* host = headless::CurrentHost())
        return APIGuid2GSGuid(headless::NewGuid(*host));
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    Guid guid;
    for (auto& b : guid.bytes)
        b = UInt8(generator());
    // bytes[7] is the high byte of Data3 in this layout, so its top nibble is set to version 4.
    // bytes[8] then gets the variant bits 10.
    guid.bytes[7] = UInt8((guid.bytes[7] & 0x0F) | 0x40);
    guid.bytes[8] = UInt8((guid.bytes[8] & 0x3F) | 0x80);
    return guid;
}

bool Guid::IsNull() const { return *this == NULLGuid; }

UniString Guid::ToUniString() const
{
    const auto& b = bytes;
    char text[40];
    // Each field is printed in reverse byte order, undoing the constructor's reordering. The text
    // comes out uppercase.
    std::snprintf(text, sizeof(text), "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[3], b[2], b[1],
                  b[0], b[5], b[4], b[7], b[6], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return UniString(text);
}

UInt32 Guid::GetWord(int i) const
{
    // Only words 0 to 3 exist, and any other index gives 0. Word i is bytes 4i to 4i+3, read
    // little-endian, so word 0 is Data1.
    if (i < 0 || i > 3)
        return 0;
    const std::size_t at = std::size_t(i) * 4;
    return UInt32(bytes[at]) | (UInt32(bytes[at + 1]) << 8) | (UInt32(bytes[at + 2]) << 16) | (UInt32(bytes[at + 3]) << 24);
}

}  // namespace GS

const API_Guid APINULLGuid = {0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}};

// Each multi-byte field is written low byte first, matching the layout the text constructor
// produces.
GS::Guid APIGuid2GSGuid(const API_Guid& guid)
{
    GS::Guid result;
    auto& b = result.GetBytes();
    for (int i = 0; i < 4; ++i)
        b[std::size_t(i)] = UInt8(guid.time_low >> (8 * i));
    b[4] = UInt8(guid.time_mid);
    b[5] = UInt8(guid.time_mid >> 8);
    b[6] = UInt8(guid.time_hi_and_version);
    b[7] = UInt8(guid.time_hi_and_version >> 8);
    b[8] = guid.clock_seq_hi_and_reserved;
    b[9] = guid.clock_seq_low;
    for (int i = 0; i < 6; ++i)
        b[std::size_t(10 + i)] = guid.node[i];
    return result;
}

API_Guid GSGuid2APIGuid(const GS::Guid& guid)
{
    const auto& b = guid.GetBytes();
    API_Guid result;
    result.time_low = guid.GetWord(0);
    result.time_mid = UInt16(b[4] | (b[5] << 8));
    result.time_hi_and_version = UInt16(b[6] | (b[7] << 8));
    result.clock_seq_hi_and_reserved = b[8];
    result.clock_seq_low = b[9];
    for (int i = 0; i < 6; ++i)
        result.node[i] = b[std::size_t(10 + i)];
    return result;
}

GS::UniString APIGuidToString(const API_Guid& guid) { return APIGuid2GSGuid(guid).ToUniString(); }

// Text that cannot be parsed gives the null API_Guid.
API_Guid APIGuidFromString(const char* text) { return GSGuid2APIGuid(GS::Guid(text)); }
