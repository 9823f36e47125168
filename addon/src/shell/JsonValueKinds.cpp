/*
 * Tells kinds by jsoncpp's stored type alone: 2.0 is a real, not an integer, and an intValue
 * outside 32 bits, such as 3000000000, is neither.
 */
#include "shell/JsonValueKinds.hpp"

#include <cstdint>

bool IsSignedInt32(const Json::Value& v)
{
    if (v.type() != Json::intValue)
        return false;
    const Json::LargestInt n = v.asLargestInt();
    return n >= INT32_MIN && n <= INT32_MAX;
}

bool IsReal(const Json::Value& v) { return v.type() == Json::realValue; }
bool IsObjectOrNull(const Json::Value& v) { return v.type() == Json::objectValue || v.type() == Json::nullValue; }
bool IsArrayOrNull(const Json::Value& v) { return v.type() == Json::arrayValue || v.type() == Json::nullValue; }
