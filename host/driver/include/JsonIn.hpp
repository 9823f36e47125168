// Checked reading of JSON input. Every value knows its place in the document
// ("elements[3].begC"), so that a bad value is reported where it stands;
// objects remember which keys were read, so that an unknown key is reported
// instead of being ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ACAPinc.h"
#include "InputError.hpp"

namespace driver {

class JsonDocument;
class JsonObject;

// A value of a parsed document; the document must outlive it.
class JsonValue {
public:
    JsonValue(const JsonDocument& document, std::uint32_t node) : document(&document), node(node) {}

    // The value's place: "elements[3].begC"; empty for the document itself.
    std::string Path() const;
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

    std::vector<JsonValue> Items() const;  // the items of an array
    std::vector<JsonValue> Numbers(std::size_t minCount, std::size_t maxCount) const;
    JsonObject Object() const;

    // The value as compact JSON text that reads back as the same value.
    std::string ToJson() const;

private:
    friend class JsonObject;
    const JsonDocument* document;
    std::uint32_t node;
};

class JsonObject {
public:
    explicit JsonObject(const JsonValue& value);

    std::string Path() const { return value.Path(); }
    [[noreturn]] void Fail(const std::string& message) const { value.Fail(message); }
    bool Has(std::string_view key) const;
    // The member, marked as read; nothing when it is absent.
    std::optional<JsonValue> Get(std::string_view key);
    // The member, marked as read; an error when it is absent.
    JsonValue Need(std::string_view key);
    // Marks a member as read without reading it (a comment, say).
    void Skip(std::string_view key);
    // An error naming the first member (in byte order) that was never read.
    void Finish() const;
    // The member names in byte order.
    std::vector<std::string> Keys() const;

private:
    static constexpr std::size_t None = std::size_t(-1);
    std::string_view KeyAt(std::size_t member) const;
    std::size_t IndexOf(std::string_view key) const;  // None when absent
    void MarkRead(std::size_t member);
    bool WasRead(std::size_t member) const;
    std::vector<std::size_t> InKeyOrder() const;

    JsonValue value;
    std::size_t count = 0;
    // Larger objects are searched through their members sorted by key.
    std::vector<std::uint32_t> sorted;
    std::uint64_t readBits = 0;  // the first 64 members
    std::vector<bool> readMore;  // the others
};

// The deepest nesting of lists and objects a document may have.
constexpr int MaxJsonDepth = 1000;

// A parsed JSON document, read strictly: only an object or a list at the
// top, nothing after it, no comments, no trailing commas, no repeated keys,
// nesting at most MaxJsonDepth deep. A leading UTF-8 byte-order mark is
// passed over. `what` names the document in messages ("model", "script").
class JsonDocument {
public:
    JsonDocument(std::string_view text, const std::string& what);
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    JsonValue Root() const { return JsonValue(*this, 0); }

    enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
    static constexpr std::uint32_t NoParent = UINT32_MAX;

    // Each list's items, and each object's members as key and value, stand
    // side by side; a value knows its parent, so that its place is found
    // only when it is reported.
    struct Span {
        std::uint32_t first;  // lists and objects: the first child; texts: the offset in `texts`
        std::uint32_t count;  // lists: items; objects: members; texts: bytes
    };
    struct Node {
        Kind kind = Kind::Null;
        bool flag = false;
        std::uint32_t parent = NoParent;
        union {
            Span span{0, 0};  // lists, objects and texts
            double number;    // numbers
        };
    };

private:
    friend class JsonValue;
    friend class JsonObject;
    friend class JsonParser;

    std::string_view TextOf(const Node& n) const { return std::string_view(texts).substr(n.span.first, n.span.count); }

    std::vector<Node> nodes;
    std::string texts;
};

}  // namespace driver
