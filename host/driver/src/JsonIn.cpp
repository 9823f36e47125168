// Checked reading of JSON input.
#include "JsonIn.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <memory>
#include <sstream>

#include <json/value.h>

namespace driver {

namespace {

std::string Describe(const Json::Value& v)
{
    switch (v.type()) {
        case Json::nullValue: return "null";
        case Json::intValue:
        case Json::uintValue:
        case Json::realValue: return "a number";
        case Json::stringValue: return "a text";
        case Json::booleanValue: return "a boolean";
        case Json::arrayValue: return "a list";
        case Json::objectValue: return "an object";
    }
    return "a value";
}

std::string MemberPath(const std::string& path, const std::string& key)
{
    return path.empty() ? key : path + "." + key;
}

}  // namespace

void JsonValue::Fail(const std::string& message) const
{
    throw InputError((path.empty() ? std::string("document") : path) + ": " + message);
}

bool JsonValue::IsNull() const { return value->isNull(); }
bool JsonValue::IsString() const { return value->isString(); }
bool JsonValue::IsBool() const { return value->isBool(); }
bool JsonValue::IsArray() const { return value->isArray(); }
bool JsonValue::IsObject() const { return value->isObject(); }

bool JsonValue::IsNumber() const
{
    return value->isNumeric() && !value->isBool();
}

double JsonValue::Number() const
{
    if (!IsNumber()) Fail("expected a number, found " + Describe(*value));
    const double d = value->asDouble();
    if (!std::isfinite(d)) Fail("the number is not finite");
    return d;
}

Int64 JsonValue::Integer(Int64 min, Int64 max) const
{
    const double d = Number();
    if (d != std::floor(d)) Fail("expected a whole number, found " + value->toStyledString().substr(0, 40));
    if (d < double(min) || d > double(max))
        Fail("the number is out of range " + std::to_string(min) + " to " + std::to_string(max));
    return Int64(d);
}

bool JsonValue::Bool() const
{
    if (!value->isBool()) Fail("expected true or false, found " + Describe(*value));
    return value->asBool();
}

std::string JsonValue::String() const
{
    if (!value->isString()) Fail("expected a text, found " + Describe(*value));
    return value->asString();
}

std::u16string JsonValue::Text(std::size_t maxUnits) const
{
    std::u16string text = GSText::Utf8ToUtf16(String());
    if (text.size() > maxUnits) Fail("the text is longer than " + std::to_string(maxUnits) + " characters");
    return text;
}

std::vector<JsonValue> JsonValue::Items() const
{
    if (!value->isArray()) Fail("expected a list, found " + Describe(*value));
    std::vector<JsonValue> items;
    items.reserve(value->size());
    for (Json::ArrayIndex i = 0; i < value->size(); ++i)
        items.emplace_back((*value)[i], path + "[" + std::to_string(i) + "]");
    return items;
}

std::vector<JsonValue> JsonValue::Numbers(std::size_t minCount, std::size_t maxCount) const
{
    std::vector<JsonValue> items = Items();
    if (items.size() < minCount || items.size() > maxCount) {
        Fail(minCount == maxCount ? "expected a list of " + std::to_string(minCount) + " numbers"
                                  : "expected a list of " + std::to_string(minCount) + " to " + std::to_string(maxCount) +
                                        " numbers");
    }
    for (const JsonValue& item : items) item.Number();
    return items;
}

API_Coord JsonValue::Coord() const
{
    std::vector<JsonValue> n = Numbers(2, 2);
    return API_Coord{n[0].Number(), n[1].Number()};
}

API_Coord3D JsonValue::Coord3D() const
{
    std::vector<JsonValue> n = Numbers(2, 3);
    return API_Coord3D{n[0].Number(), n[1].Number(), n.size() > 2 ? n[2].Number() : 0.0};
}

JsonObject JsonValue::Object() const
{
    return JsonObject(*this);
}

JsonObject::JsonObject(const JsonValue& value) : value(value)
{
    if (!value.IsObject()) value.Fail("expected an object, found " + Describe(value.Raw()));
    const Json::Value& raw = value.Raw();
    members.reserve(raw.size());
    for (auto it = raw.begin(); it != raw.end(); ++it) {
        const char* end = nullptr;
        const char* name = it.memberName(&end);
        members.emplace_back(std::string_view(name, std::size_t(end - name)), &*it);
    }
}

const Json::Value* JsonObject::Find(std::string_view key) const
{
    if (members.size() <= 16) {
        for (const auto& member : members) {
            if (member.first == key) return member.second;
        }
        return nullptr;
    }
    auto it = std::lower_bound(members.begin(), members.end(), key,
                               [](const auto& member, std::string_view k) { return member.first < k; });
    return it != members.end() && it->first == key ? it->second : nullptr;
}

bool JsonObject::Has(const std::string& key) const
{
    return Find(key) != nullptr;
}

std::optional<JsonValue> JsonObject::Get(const std::string& key)
{
    used.push_back(key);
    const Json::Value* member = Find(key);
    if (member == nullptr) return std::nullopt;
    return JsonValue(*member, MemberPath(value.Path(), key));
}

JsonValue JsonObject::Need(const std::string& key)
{
    std::optional<JsonValue> member = Get(key);
    if (!member) Fail("the member \"" + key + "\" is missing");
    return *member;
}

void JsonObject::Finish() const
{
    // Most objects read a handful of keys; many are looked up sorted.
    std::vector<std::string_view> sorted;
    const bool many = used.size() > 16;
    if (many) {
        sorted.assign(used.begin(), used.end());
        std::sort(sorted.begin(), sorted.end());
    }
    for (const auto& member : members) {
        const bool read = many ? std::binary_search(sorted.begin(), sorted.end(), member.first)
                               : std::find(used.begin(), used.end(), member.first) != used.end();
        if (!read) Fail("unknown member \"" + std::string(member.first) + "\"");
    }
}

namespace {

// A strict JSON reader straight into Json::Value: only an object or a list
// at the top, nothing after it, no comments, no trailing commas, no repeated
// keys, nesting at most MaxJsonDepth deep. Numbers are read with from_chars.
class StrictReader {
public:
    StrictReader(const char* begin, const char* end, std::string what) : start(begin), at(begin), end(end), what(std::move(what)) {}

    Json::Value Document()
    {
        Json::Value root;
        SkipSpace();
        if (at == end || (*at != '{' && *at != '[')) Error("a document starts with an object or a list");
        Value(root, 1);
        SkipSpace();
        if (at != end) Error("extra text after the document");
        return root;
    }

private:
    [[noreturn]] void Error(const std::string& message) const
    {
        int line = 1;
        const char* lineStart = start;
        for (const char* c = start; c < at && c < end; ++c) {
            if (*c == '\n') {
                ++line;
                lineStart = c + 1;
            }
        }
        throw InputError(what + ": not valid JSON: line " + std::to_string(line) + ", column " +
                         std::to_string(at - lineStart + 1) + ": " + message);
    }

    void SkipSpace()
    {
        while (at != end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r')) ++at;
    }

    void Expect(const char* word)
    {
        for (const char* w = word; *w != '\0'; ++w, ++at) {
            if (at == end || *at != *w) Error(std::string("expected ") + word);
        }
    }

    void Value(Json::Value& out, int depth)
    {
        if (depth > MaxJsonDepth)
            throw InputError(what + ": nested too deep (more than " + std::to_string(MaxJsonDepth) + " levels)");
        SkipSpace();
        if (at == end) Error("the document ends too early");
        switch (*at) {
            case '{': Object(out, depth); return;
            case '[': Array(out, depth); return;
            case '"': {
                std::string text;
                String(text);
                out = Json::Value(text.data(), text.data() + text.size());
                return;
            }
            case 't': Expect("true"); out = true; return;
            case 'f': Expect("false"); out = false; return;
            case 'n': Expect("null"); out = Json::Value(); return;
            default: Number(out); return;
        }
    }

    void Object(Json::Value& out, int depth)
    {
        ++at;
        out = Json::Value(Json::objectValue);
        SkipSpace();
        if (at != end && *at == '}') {
            ++at;
            return;
        }
        std::string key;
        for (;;) {
            SkipSpace();
            if (at == end || *at != '"') Error("expected a member name in quotes");
            key.clear();
            String(key);
            SkipSpace();
            if (at == end || *at != ':') Error("expected ':' after a member name");
            ++at;
            const Json::ArrayIndex before = out.size();
            Json::Value& member = *out.demand(key.data(), key.data() + key.size());
            if (out.size() == before) Error("the member \"" + key + "\" is repeated");
            Value(member, depth + 1);
            SkipSpace();
            if (at != end && *at == ',') {
                ++at;
                continue;
            }
            if (at != end && *at == '}') {
                ++at;
                return;
            }
            Error("expected ',' or '}'");
        }
    }

    void Array(Json::Value& out, int depth)
    {
        ++at;
        out = Json::Value(Json::arrayValue);
        SkipSpace();
        if (at != end && *at == ']') {
            ++at;
            return;
        }
        for (Json::ArrayIndex index = 0;; ++index) {
            Value(out[index], depth + 1);
            SkipSpace();
            if (at != end && *at == ',') {
                ++at;
                continue;
            }
            if (at != end && *at == ']') {
                ++at;
                return;
            }
            Error("expected ',' or ']'");
        }
    }

    static void PutUtf8(std::string& text, unsigned code)
    {
        if (code < 0x80) {
            text += char(code);
        } else if (code < 0x800) {
            text += char(0xC0 | (code >> 6));
            text += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += char(0xE0 | (code >> 12));
            text += char(0x80 | ((code >> 6) & 0x3F));
            text += char(0x80 | (code & 0x3F));
        } else {
            text += char(0xF0 | (code >> 18));
            text += char(0x80 | ((code >> 12) & 0x3F));
            text += char(0x80 | ((code >> 6) & 0x3F));
            text += char(0x80 | (code & 0x3F));
        }
    }

    unsigned Hex4()
    {
        if (end - at < 4) Error("expected four hexadecimal digits after \\u");
        unsigned code = 0;
        for (int i = 0; i < 4; ++i, ++at) {
            const char c = *at;
            code <<= 4;
            if (c >= '0' && c <= '9') code |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f') code |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') code |= unsigned(c - 'A' + 10);
            else Error("expected four hexadecimal digits after \\u");
        }
        return code;
    }

    void String(std::string& text)
    {
        ++at;
        for (;;) {
            const char* plain = at;
            while (at != end && *at != '"' && *at != '\\') ++at;
            text.append(plain, at);
            if (at == end) Error("a text is not closed");
            if (*at == '"') {
                ++at;
                return;
            }
            ++at;  // the backslash
            if (at == end) Error("a text is not closed");
            const char escape = *at++;
            switch (escape) {
                case '"': text += '"'; break;
                case '\\': text += '\\'; break;
                case '/': text += '/'; break;
                case 'b': text += '\b'; break;
                case 'f': text += '\f'; break;
                case 'n': text += '\n'; break;
                case 'r': text += '\r'; break;
                case 't': text += '\t'; break;
                case 'u': {
                    unsigned code = Hex4();
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        if (end - at < 2 || at[0] != '\\' || at[1] != 'u')
                            Error("expected the second half of a surrogate pair");
                        at += 2;
                        const unsigned low = Hex4();
                        if (low < 0xDC00 || low > 0xDFFF) Error("expected the second half of a surrogate pair");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    PutUtf8(text, code);
                    break;
                }
                default: --at; Error("unknown escape in a text");
            }
        }
    }

    void Number(Json::Value& out)
    {
        const char* first = at;
        if (at != end && *at == '-') ++at;
        const char* digits = at;
        while (at != end && *at >= '0' && *at <= '9') ++at;
        if (at == digits) {
            at = first;
            Error("expected a value");
        }
        bool integral = true;
        if (at != end && *at == '.') {
            integral = false;
            const char* fraction = ++at;
            while (at != end && *at >= '0' && *at <= '9') ++at;
            if (at == fraction) Error("expected digits after the decimal point");
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            integral = false;
            ++at;
            if (at != end && (*at == '+' || *at == '-')) ++at;
            const char* exponent = at;
            while (at != end && *at >= '0' && *at <= '9') ++at;
            if (at == exponent) Error("expected digits in the exponent");
        }
        if (integral) {
            // Whole numbers keep their integer kind, as far as they fit.
            Json::Int64 signedValue = 0;
            if (std::from_chars(first, at, signedValue).ec == std::errc()) {
                out = Json::Value(signedValue);
                return;
            }
            Json::UInt64 unsignedValue = 0;
            if (*first != '-' && std::from_chars(first, at, unsignedValue).ec == std::errc()) {
                out = Json::Value(unsignedValue);
                return;
            }
        }
        double number = 0.0;
        if (std::from_chars(first, at, number).ec != std::errc()) {
            // Too small reads as the C library reads it (zero); too large is refused.
            number = std::strtod(std::string(first, at).c_str(), nullptr);
            if (!std::isfinite(number)) {
                at = first;
                Error("the number is out of range");
            }
        }
        out = Json::Value(number);
    }

    const char* start;
    const char* at;
    const char* end;
    std::string what;
};

}  // namespace

Json::Value ParseJson(const std::string& text, const std::string& what)
{
    // A UTF-8 byte-order mark (as some editors save) is not part of the text.
    const std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    return StrictReader(text.data() + start, text.data() + text.size(), what).Document();
}

}  // namespace driver
