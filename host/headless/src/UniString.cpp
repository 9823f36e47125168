// GS::UniString and the UTF-8 / UTF-16 conversions behind it.
#include "UniString.hpp"

#include <algorithm>
#include <string_view>

namespace GSText {
namespace {

// Converts between UTF-8 and UTF-16 and implements GS::UniString over a std::u16string. DecodeUtf8
// reads one code point; on any malformed sequence it returns Invalid and consumes a single byte.
// Utf8ToUtf16 turns those into U+FFFD and splits code points above U+FFFF into surrogate pairs,
// while Utf16ToUtf8 rejoins valid pairs and replaces unpaired surrogates. The cut functions
// shorten text without splitting a character. UniString keeps UTF-16 inside, takes and gives UTF-8
// at its edges, and formats through GSText::VFormat.
constexpr char32_t Replacement = 0xFFFD;

// Continuation bytes have the form 10xxxxxx.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Lies above U+10FFFF, so no decoded code point can equal it.
constexpr char32_t Invalid = 0xFFFFFFFF;

// Decodes the character at `at`; advances `at` past it. An invalid sequence
// (a stray or missing continuation byte, an overlong form, a surrogate, a
// code past U+10FFFF) gives Invalid and consumes one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& at)
{
    // The caller must pass at < text.size().
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80, and is refused.
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        // A lone continuation byte, or a lead of 0xF8 or above.
        ++at;
        return Invalid;
    }
    // A sequence cut short by the end of the text.
    if (at + length > text.size()) {
        ++at;
        return Invalid;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            // Only the lead byte is consumed, so the byte that broke the sequence is decoded next,
            // as a lead of its own.
            ++at;
            return Invalid;
        }
        cp = (cp << 6) | (byte & 0x3F);
    }
    // F4 90 80 80 decodes to 0x110000 and ED A0 80 to the surrogate 0xD800; both are rejected.
    if (cp < minimum || cp > 0x10FFFF || IsHighSurrogate(cp) || IsLowSurrogate(cp)) {
        ++at;
        return Invalid;
    }
    at += length;
    return cp;
}

void EncodeUtf8(char32_t cp, std::string& out)
{
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        // Example: U+00E9 becomes C3 A9.
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        // Four bytes hold 21 bits. The callers here only pass code points up to U+10FFFF.
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(const std::string& utf8)
{
    std::u16string out;
    // UTF-16 never needs more units than UTF-8 has bytes; a four-byte character becomes two units.
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        char32_t cp = DecodeUtf8(utf8, at);
        if (cp == Invalid)
            cp = Replacement;
        if (cp >= 0x10000) {
            // Example: U+1F600 minus 0x10000 is 0xF600, which gives the pair D83D DE00.
            out.push_back(char16_t(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
    }
    return out;
}

std::string Utf16ToUtf8(const std::u16string& utf16)
{
    std::string out;
    // One unit becomes at most three bytes; a pair of two units becomes four.
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            unit = Replacement;
        }
        EncodeUtf8(unit, out);
    }
    return out;
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        // ASCII bytes skip the decoder.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
        } else if (DecodeUtf8(text, at) == Invalid) {
            return false;
        }
    }
    return true;
}

std::string CutUtf8(const std::string& utf8, std::size_t maxBytes)
{
    if (utf8.size() <= maxBytes)
        return utf8;
    std::size_t cut = maxBytes;
    // The loop steps back until cut is on a lead byte, and the character starting there is dropped
    // whole. Example: "aé" (61 C3 A9) cut to 2 bytes gives "a".
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(utf8[cut])))
        --cut;
    return utf8.substr(0, cut);
}

std::u16string CutUtf16(const std::u16string& utf16, std::size_t maxUnits)
{
    if (utf16.size() <= maxUnits)
        return utf16;
    std::size_t cut = maxUnits;
    // A high surrogate as the last kept unit is dropped, so a pair is never split.
    if (cut > 0 && IsHighSurrogate(utf16[cut - 1]))
        --cut;
    return utf16.substr(0, cut);
}

}  // namespace GSText

namespace GS {
namespace {

bool IsBlank(UniChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

UniChar AsciiLower(UniChar c) { return (c >= u'A' && c <= u'Z') ? UniChar(c - u'A' + u'a') : c; }

// A failed search becomes UniString::MaxIndex.
USize Found(std::size_t position) { return position == std::u16string::npos ? UniString::MaxIndex : USize(position); }

}  // namespace

// A null pointer gives an empty string.
UniString::UniString(const char* utf8, CharCode) : text(utf8 != nullptr ? GSText::Utf8ToUtf16(utf8) : std::u16string()) {}

UniString::UniString(const std::string& utf8, CharCode) : text(GSText::Utf8ToUtf16(utf8)) {}

UniString::UniString(const UniChar* utf16) : text(utf16 != nullptr ? std::u16string(utf16) : std::u16string()) {}

UniString::UniString(const UniChar* utf16, USize length)
    : text(utf16 != nullptr ? std::u16string(utf16, length) : std::u16string())
{
}

UniString UniString::GetSubstring(USize from, USize length) const
{
    // A start past the end gives an empty string; substr clamps the length.
    if (from >= text.size())
        return UniString();
    return UniString(text.substr(from, length));
}

UniString UniString::GetSuffix(USize length) const
{
    // A length of at least the size returns the whole text.
    if (length >= text.size())
        return *this;
    return UniString(text.substr(text.size() - length));
}

void UniString::Delete(USize from, USize length)
{
    // A start past the end changes nothing; erase clamps the length.
    if (from < text.size())
        text.erase(from, length);
}

// A position past the end appends.
void UniString::Insert(USize pos, const UniString& other) { text.insert(std::min<std::size_t>(pos, text.size()), other.text); }

USize UniString::Replace(const UniString& what, const UniString& with)
{
    // An empty pattern would match at every position, so the method replaces nothing and returns
    // 0.
    if (what.text.empty())
        return 0;
    USize count = 0;
    std::size_t at = 0;
    while ((at = text.find(what.text, at)) != std::u16string::npos) {
        text.replace(at, what.text.size(), with.text);
        // The search resumes after the inserted text, so it is never matched again: replacing "a"
        // with "aa" in "aa" gives "aaaa" and returns 2.
        at += with.text.size();
        ++count;
    }
    return count;
}

USize UniString::FindFirst(const UniString& what, USize from) const { return Found(text.find(what.text, from)); }

USize UniString::FindFirst(UniChar c, USize from) const { return Found(text.find(c, from)); }

USize UniString::FindLast(const UniString& what) const { return Found(text.rfind(what.text)); }

USize UniString::FindLast(UniChar c) const { return Found(text.rfind(c)); }

bool UniString::BeginsWith(const UniString& what) const
{
    // compare clamps to the text's length, and the size check then rejects a text that is shorter
    // than the prefix.
    return text.compare(0, what.text.size(), what.text) == 0 && text.size() >= what.text.size();
}

bool UniString::EndsWith(const UniString& what) const
{
    return text.size() >= what.text.size() && text.compare(text.size() - what.text.size(), what.text.size(), what.text) == 0;
}

void UniString::Trim()
{
    TrimRight();
    std::size_t first = 0;
    // Only space, tab, CR and LF count as blanks.
    while (first < text.size() && IsBlank(text[first]))
        ++first;
    text.erase(0, first);
}

void UniString::TrimRight()
{
    while (!text.empty() && IsBlank(text.back()))
        text.pop_back();
}

bool UniString::IsEqual(const UniString& other, bool ignoreCase) const
{
    if (!ignoreCase)
        return text == other.text;
    // Only ASCII A–Z fold; all other characters must match exactly.
    return text.size() == other.text.size() && std::equal(text.begin(), text.end(), other.text.begin(),
                                                          [](UniChar a, UniChar b) { return AsciiLower(a) == AsciiLower(b); });
}

std::string UniString::ToUtf8() const { return GSText::Utf16ToUtf8(text); }

UniString UniString::Printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    UniString result = VPrintf(format, args);
    va_end(args);
    return result;
}

UniString UniString::VPrintf(const char* format, va_list args) { return UniString(GSText::VFormat(format, args)); }

UniString UniString::SPrintf(const UniString& format, ...)
{
    va_list args;
    va_start(args, format);
    UniString result = VSPrintf(format, args);
    va_end(args);
    return result;
}

UniString UniString::VSPrintf(const UniString& format, va_list args)
{
    // The format is converted to UTF-8 first, since VFormat parses narrow text.
    return UniString(GSText::VFormat(format.ToUtf8().c_str(), args));
}

}  // namespace GS
