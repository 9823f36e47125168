// Checked reading of JSON input. Every value knows its path in the document
// ("elements[3].begC"), so that a bad value is reported where it stands;
// objects remember which keys were read, so that an unknown key is reported
// instead of being ignored.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ACAPinc.h"
#include "InputError.hpp"

namespace Json {
class Value;
}

namespace driver {

class JsonObject;

class JsonValue {
public:
    JsonValue(const Json::Value& value, std::string path) : value(&value), path(std::move(path)) {}

    const std::string& Path() const { return path; }
    const Json::Value& Raw() const { return *value; }
    [[noreturn]] void Fail(const std::string& message) const;

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsBool() const;
    bool IsArray() const;
    bool IsObject() const;

    double Number() const;
    // An integral number within [min, max].
    Int64 Integer(Int64 min, Int64 max) const;
    Int32 Int() const { return Int32(Integer(INT32_MIN, INT32_MAX)); }
    short Short() const { return short(Integer(INT16_MIN, INT16_MAX)); }
    bool Bool() const;
    std::string String() const;
    // A text of at most maxUnits UTF-16 code units.
    std::u16string Text(std::size_t maxUnits) const;
    // [x, y]; a third number is allowed only where noted.
    API_Coord Coord() const;
    // [x, y] or [x, y, z].
    API_Coord3D Coord3D() const;

    std::vector<JsonValue> Items() const;     // the items of an array
    std::vector<JsonValue> Numbers(std::size_t minCount, std::size_t maxCount) const;
    JsonObject Object() const;

private:
    const Json::Value* value;
    std::string path;
};

class JsonObject {
public:
    explicit JsonObject(const JsonValue& value);

    const std::string& Path() const { return value.Path(); }
    [[noreturn]] void Fail(const std::string& message) const { value.Fail(message); }
    bool Has(const std::string& key) const;
    // The member, marked as read; nothing when it is absent.
    std::optional<JsonValue> Get(const std::string& key);
    // The member, marked as read; an error when it is absent.
    JsonValue Need(const std::string& key);
    // Marks a member as read without reading it (a comment, say).
    void Skip(const std::string& key) { used.push_back(key); }
    // An error naming the first member that was never read.
    void Finish() const;

private:
    const Json::Value* Find(std::string_view key) const;

    JsonValue value;
    // The members in the document's key order (byte order), looked up here
    // rather than in the document's own tree.
    std::vector<std::pair<std::string_view, const Json::Value*>> members;
    std::vector<std::string> used;  // the keys read, in reading order, repeats kept
};

// The deepest nesting of lists and objects a document may have.
constexpr int MaxJsonDepth = 1000;

// Parses a JSON document; `what` names it in messages ("model", "script").
// Duplicate keys, trailing text and nesting deeper than MaxJsonDepth are
// errors; a leading UTF-8 byte-order mark is passed over.
Json::Value ParseJson(const std::string& text, const std::string& what);

}  // namespace driver
