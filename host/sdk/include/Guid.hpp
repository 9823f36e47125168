// GS::Guid: 128 bits in the Windows GUID layout.
#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "GSTypes.hpp"
#include "UniString.hpp"

namespace GS {

class Guid {
public:
    Guid() { bytes.fill(0); }
    explicit Guid(const char* text);  // "A367E038-07DF-4BEE-BBFF-E94FE78DB3E9"; null GUID when malformed
    explicit Guid(const UniString& text) : Guid(text.ToCStr().Get()) {}

    static Guid Generate();
    bool IsNull() const;
    void SetNull() { bytes.fill(0); }
    UniString ToUniString() const;

    // The bytes as the host keeps them: Data1, Data2 and Data3 little-endian, then Data4.
    const std::array<UInt8, 16>& GetBytes() const { return bytes; }
    std::array<UInt8, 16>& GetBytes() { return bytes; }
    // The four 32-bit words: the bytes read as four little-endian words.
    UInt32 GetWord(int i) const;

    bool operator==(const Guid& o) const { return bytes == o.bytes; }
    bool operator!=(const Guid& o) const { return bytes != o.bytes; }
    bool operator<(const Guid& o) const { return bytes < o.bytes; }

private:
    std::array<UInt8, 16> bytes;
};

extern const Guid NULLGuid;

}  // namespace GS

template <>
struct std::hash<GS::Guid> {
    std::size_t operator()(const GS::Guid& g) const
    {
        std::size_t h = 1469598103934665603ull;
        for (auto b : g.GetBytes())
            h = (h ^ b) * 1099511628211ull;
        return h;
    }
};
