// Character helpers of the host's base library.
#pragma once

#include "GSTypes.hpp"
#include "UniString.hpp"

// The default character code. Conversions are UTF-8 whatever it is; it is
// recorded so that a test can see what the add-on set.
void CHSetDefaultCharCode(Int32 charCode);
Int32 CHGetDefaultCharCode();

enum { CS_CaseInsensitive = 1, CS_CaseSensitive = 2 };
// Compare two texts; 0 when equal, -1 / 1 otherwise. Case mode 1 ignores ASCII letter case.
Int32 CHCompareTexts(const char* a, const char* b, Int32 caseMode = 1, Int32 charCode = 0);
Int32 CHCompareASCII(const char* a, const char* b, Int32 caseMode = 1);
Int32 CHCompareUTexts(const UniChar* a, const UniChar* b, Int32 caseMode = 1);

// Copies narrow text with truncation at a character boundary; always terminates.
void CHTruncate(const char* source, char* target, Int32 targetSize);
// UniChar helpers.
USize GSUnicodeLength(const UniChar* text);
void GSUnicodeCopy(UniChar* target, const UniChar* source, USize maxUnitsWithTerminator);
// Narrow <-> Unicode with the default code (UTF-8).
Int32 Unicode2MBCS(const UniChar* source, char* target, Int32 targetSize);
Int32 MBCS2Unicode(const char* source, UniChar* target, Int32 targetUnits);
