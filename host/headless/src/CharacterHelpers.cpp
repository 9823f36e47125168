// Character helpers: the default character code, comparisons and narrow text.
// Narrow text is UTF-8 whatever the code; the code is only recorded.
#include "CH.hpp"

#include <cstring>

#include "HostInternals.hpp"

namespace {

// Only ASCII A to Z are folded; every other character compares by its code value.
int AsciiLower(int c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

template <typename Char>
Int32 Compare(const Char* a, const Char* b, bool ignoreCase)
{
    // Null pointers sort first: two nulls are equal, and a null compares less than any text.
    if (a == nullptr || b == nullptr)
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    for (;; ++a, ++b) {
        // Characters are widened as unsigned, so bytes of 0x80 and above sort after ASCII; a UTF-8
        // lead byte 0xC3 compares above 'z'.
        int ca = int(std::make_unsigned_t<Char>(*a));
        int cb = int(std::make_unsigned_t<Char>(*b));
        if (ignoreCase) {
            ca = AsciiLower(ca);
            cb = AsciiLower(cb);
        }
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // Equal characters that are both zero mean both texts ended. A text that is a prefix of
        // another sorts first, because its 0 is less than the other's character.
        if (ca == 0)
            return 0;
    }
}

}  // namespace

void CHSetDefaultCharCode(Int32 charCode)
{
    // Without a current host the code is not recorded anywhere.
    if (headless::Host* host = headless::CurrentHost())
        host->SetDefaultCharCode(charCode);
}

Int32 CHGetDefaultCharCode()
{
    const headless::Host* host = headless::CurrentHost();
    // Without a current host the result is 0.
    return host != nullptr ? host->DefaultCharCode() : 0;
}

// The fourth argument is ignored.
Int32 CHCompareTexts(const char* a, const char* b, Int32 caseMode, Int32)
{
    return Compare(a, b, caseMode == CS_CaseInsensitive);
}

Int32 CHCompareASCII(const char* a, const char* b, Int32 caseMode) { return Compare(a, b, caseMode == CS_CaseInsensitive); }

Int32 CHCompareUTexts(const UniChar* a, const UniChar* b, Int32 caseMode)
{
    return Compare(a, b, caseMode == CS_CaseInsensitive);
}

void CHTruncate(const char* source, char* target, Int32 targetSize)
{
    if (target == nullptr || targetSize <= 0)
        return;
    // The text is cut to `targetSize - 1` bytes to leave room for the terminator, and a null
    // source is treated as empty. A size of 1 writes only the terminator.
    const std::string cut = GSText::CutUtf8(source != nullptr ? source : "", std::size_t(targetSize - 1));
    std::memcpy(target, cut.c_str(), cut.size() + 1);
}

USize GSUnicodeLength(const UniChar* text)
{
    USize length = 0;
    // A null text has length 0.
    while (text != nullptr && text[length] != 0)
        ++length;
    return length;
}

void GSUnicodeCopy(UniChar* target, const UniChar* source, USize maxUnitsWithTerminator)
{
    if (target == nullptr || maxUnitsWithTerminator == 0)
        return;
    // The source is read up to its terminator and cut to leave one unit for the terminator.
    const std::u16string cut =
        GSText::CutUtf16(source != nullptr ? std::u16string(source) : std::u16string(), maxUnitsWithTerminator - 1);
    std::memcpy(target, cut.c_str(), (cut.size() + 1) * sizeof(UniChar));
}

Int32 Unicode2MBCS(const UniChar* source, char* target, Int32 targetSize)
{
    if (target == nullptr || targetSize <= 0)
        return 0;
    const std::string narrow = GSText::Utf16ToUtf8(source != nullptr ? std::u16string(source) : std::u16string());
    CHTruncate(narrow.c_str(), target, targetSize);
    // Returns the bytes written after truncation, not counting the terminator.
    return Int32(std::strlen(target));
}

Int32 MBCS2Unicode(const char* source, UniChar* target, Int32 targetUnits)
{
    if (target == nullptr || targetUnits <= 0)
        return 0;
    const std::u16string wide = GSText::Utf8ToUtf16(source != nullptr ? source : "");
    GSUnicodeCopy(target, wide.c_str(), USize(targetUnits));
    // Returns the UTF-16 units written after truncation, not counting the terminator.
    return Int32(GSUnicodeLength(target));
}
