// Base integer and pointer types of the host's base library.
#pragma once

#include <cstddef>
#include <cstdint>

using Int8 = std::int8_t;
using UInt8 = std::uint8_t;
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using UChar = unsigned char;
using UniChar = char16_t;
using GSErrCode = Int32;
using GSSize = Int64;
using USize = UInt32;
using GSFlags = UInt32;
using GSType = UInt32;
using GSPtr = char*;
using GSConstPtr = const char*;
using GSHandle = char**;
using GSConstHandle = const char* const*;

constexpr GSErrCode NoError = 0;
constexpr GSErrCode ErrParam = -50;
constexpr GSErrCode ErrMemoryFull = -108;
constexpr GSErrCode ErrIO = -36;

namespace GS {
using IntPtr = std::intptr_t;
using UIntPtr = std::uintptr_t;
}  // namespace GS

// Four-character codes as the host writes them: 'ALIB', 'SUCC', ...
#define GS_FOURCC(a, b, c, d) ((UInt32(a) << 24) | (UInt32(b) << 16) | (UInt32(c) << 8) | UInt32(d))
