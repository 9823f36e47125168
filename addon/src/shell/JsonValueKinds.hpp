// The kinds of JSON values the settings files know, told by the value's type
// and range: a signed integer is a whole number the reader typed as signed
// and that fits 32 bits; a real is a number written with a fraction or an
// exponent; the object and array tests also accept null.
#pragma once

#include <json/value.h>

bool IsSignedInt32(const Json::Value& v);
bool IsReal(const Json::Value& v);
bool IsObjectOrNull(const Json::Value& v);
bool IsArrayOrNull(const Json::Value& v);
