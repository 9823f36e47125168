// Checked reading of JSON input.
#include "JsonIn.hpp"

#include <cmath>
#include <memory>
#include <sstream>

#include <json/reader.h>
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
}

bool JsonObject::Has(const std::string& key) const
{
    return value.Raw().isMember(key);
}

std::optional<JsonValue> JsonObject::Get(const std::string& key)
{
    used.insert(key);
    const Json::Value* member = value.Raw().find(key.data(), key.data() + key.size());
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
    for (const std::string& key : value.Raw().getMemberNames()) {
        if (used.count(key) == 0) Fail("unknown member \"" + key + "\"");
    }
}

Json::Value ParseJson(const std::string& text, const std::string& what)
{
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder.settings_["rejectDupKeys"] = true;
    builder.settings_["failIfExtra"] = true;
    builder.settings_["allowComments"] = false;
    builder.settings_["stackLimit"] = MaxJsonDepth;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // A UTF-8 byte-order mark (as some editors save) is not part of the text.
    const std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    Json::Value root;
    std::string errors;
    bool parsed = false;
    try {
        parsed = reader->parse(text.data() + start, text.data() + text.size(), &root, &errors);
    } catch (const std::exception&) {
        // The reader throws when the document is nested deeper than its limit.
        throw InputError(what + ": nested too deep (more than " + std::to_string(MaxJsonDepth) + " levels)");
    }
    if (!parsed) {
        while (!errors.empty() && (errors.back() == '\n' || errors.back() == ' ')) errors.pop_back();
        throw InputError(what + ": not valid JSON: " + errors);
    }
    return root;
}

}  // namespace driver
