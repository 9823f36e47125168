// GS::UniString: the host's Unicode text, held as UTF-16 code units.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "GSTypes.hpp"

namespace GS {

// Character codes. Narrow text is UTF-8 whatever code is asked for; the codes
// are kept so that callers read like they do against the real host.
enum CharCode : Int32 {
    CC_Default = 0,
    CC_System = 1,
    CC_UTF8 = 2,
    CC_WestEuropean = 3,
    CC_SimpChinese = 34,
};

class UniString {
public:
    static constexpr USize MaxIndex = 0xFFFFFFFFu;

    UniString() = default;
    UniString(const char* utf8, CharCode = CC_Default);
    UniString(const std::string& utf8, CharCode = CC_Default);
    UniString(const UniChar* utf16);
    UniString(const UniChar* utf16, USize length);
    explicit UniString(const std::u16string& utf16) : text(utf16) {}

    USize GetLength() const { return USize(text.size()); }
    bool IsEmpty() const { return text.empty(); }
    void Clear() { text.clear(); }

    UniChar operator[](USize i) const { return text[i]; }
    UniChar GetChar(USize i) const { return text[i]; }

    UniString GetSubstring(USize from, USize length) const;
    UniString GetPrefix(USize length) const { return GetSubstring(0, length); }
    UniString GetSuffix(USize length) const;
    void Delete(USize from, USize length);
    void DeleteLast()
    {
        if (!text.empty())
            text.pop_back();
    }
    void Truncate(USize length)
    {
        if (length < text.size())
            text.resize(length);
    }
    void Append(const UniString& other) { text += other.text; }
    void Append(UniChar c) { text.push_back(c); }
    void Insert(USize pos, const UniString& other);
    USize Replace(const UniString& what, const UniString& with);
    USize FindFirst(const UniString& what, USize from = 0) const;
    USize FindFirst(UniChar c, USize from = 0) const;
    USize FindLast(const UniString& what) const;
    USize FindLast(UniChar c) const;
    bool Contains(const UniString& what) const { return FindFirst(what) != MaxIndex; }
    bool BeginsWith(const UniString& what) const;
    bool EndsWith(const UniString& what) const;
    void Trim();
    void TrimRight();

    UniString& operator+=(const UniString& other)
    {
        text += other.text;
        return *this;
    }
    UniString& operator+=(UniChar c)
    {
        text.push_back(c);
        return *this;
    }
    friend UniString operator+(UniString a, const UniString& b)
    {
        a += b;
        return a;
    }

    bool operator==(const UniString& other) const { return text == other.text; }
    bool operator!=(const UniString& other) const { return text != other.text; }
    bool operator<(const UniString& other) const { return text < other.text; }
    bool IsEqual(const UniString& other, bool ignoreCase) const;

    // Narrow text as UTF-8; the object lives until the end of the full expression.
    class CStr {
    public:
        explicit CStr(std::string s) : str(std::move(s)) {}
        const char* Get() const { return str.c_str(); }
        operator const char*() const { return str.c_str(); }

    private:
        std::string str;
    };
    CStr ToCStr(CharCode = CC_Default) const { return CStr(ToUtf8()); }
    CStr ToCStr(USize from, USize length, CharCode = CC_Default) const { return CStr(GetSubstring(from, length).ToUtf8()); }
    std::string ToUtf8() const;
    const UniChar* ToUStr() const { return text.c_str(); }
    // The argument for a "%T" conversion.
    const UniChar* ToPrintf() const { return text.c_str(); }
    const std::u16string& GetUtf16() const { return text; }

    // printf-style formatting: "%s" takes narrow UTF-8 text, "%T" a UniChar text
    // (as the host's UniString formatting does), the rest as in printf.
    static UniString Printf(const char* format, ...);
    static UniString VPrintf(const char* format, va_list args);
    static UniString SPrintf(const UniString& format, ...);
    static UniString VSPrintf(const UniString& format, va_list args);

private:
    std::u16string text;
};

}  // namespace GS

// UTF-8 <-> UTF-16 conversion used throughout the stand-in.
namespace GSText {
std::u16string Utf8ToUtf16(const std::string& utf8);
std::string Utf16ToUtf8(const std::u16string& utf16);
// True when the bytes are UTF-8: no stray or missing continuation byte, no
// overlong form, no surrogate, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text);
// Cuts UTF-8 text to at most maxBytes bytes without splitting a character.
std::string CutUtf8(const std::string& utf8, std::size_t maxBytes);
// Cuts UTF-16 text to at most maxUnits code units without splitting a surrogate pair.
std::u16string CutUtf16(const std::u16string& utf16, std::size_t maxUnits);
// printf-style formatting with the host's rules: "%s" narrow UTF-8 text, "%T"
// a UniChar text, the numeric conversions as in printf; "%n" writes nothing.
std::string VFormat(const char* format, va_list args);
std::string Format(const char* format, ...);
}  // namespace GSText
