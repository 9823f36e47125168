#include "shell/JsonSettings.hpp"

#include <cmath>

#include "shell/JsonSettingsFiles.hpp"
#include "shell/JsonValueKinds.hpp"

namespace {

Json::Value JsonText(const GS::UniString& text) { return Json::Value(NarrowText(text)); }

// True when the text holds half a surrogate pair, which UTF-8 cannot hold.
bool HasLoneSurrogate(const GS::UniString& text)
{
    const USize length = text.GetLength();
    for (USize i = 0; i < length; ++i) {
        const UniChar c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            ++i;
        else if (c >= 0xD800 && c <= 0xDFFF)
            return true;
    }
    return false;
}

// True when the text can be a member name: the styled form ends a name at a NUL.
bool IsMemberName(const GS::UniString& name)
{
    return !HasLoneSurrogate(name) && name.FindFirst(UniChar(0)) == GS::UniString::MaxIndex;
}

template <typename V>
bool KeysWhole(const GS::HashTable<GS::UniString, V>* table)
{
    if (table != nullptr)
        for (const auto& pair : *table)
            if (!IsMemberName(pair.key))
                return false;
    return true;
}

// True when every key and text of the tables is written so that it reads back.
bool AllTextsWhole(const JsonIntTable* ints, const JsonTextTable* texts, const JsonDoubleTable* doubles,
                   const JsonBoolTable* bools, const JsonShortArrayTable* shortArrays, const JsonDoubleArrayTable* doubleArrays,
                   const JsonTextArrayTable* textArrays)
{
    if (texts != nullptr)
        for (const auto& pair : *texts)
            if (HasLoneSurrogate(pair.value))
                return false;
    if (textArrays != nullptr)
        for (const auto& pair : *textArrays)
            for (const GS::UniString& text : pair.value)
                if (HasLoneSurrogate(text))
                    return false;
    return KeysWhole(ints) && KeysWhole(texts) && KeysWhole(doubles) && KeysWhole(bools) && KeysWhole(shortArrays) &&
           KeysWhole(doubleArrays) && KeysWhole(textArrays);
}

template <typename V, typename Convert>
void PutScalars(Json::Value& object, const GS::HashTable<GS::UniString, V>* table, Convert convert)
{
    if (table == nullptr)
        return;
    for (const auto& pair : *table)
        object[NarrowText(pair.key)] = convert(pair.value);
}

template <typename V, typename Convert>
void PutArrays(Json::Value& object, const GS::HashTable<GS::UniString, GS::Array<V>>* table, Convert convert)
{
    if (table == nullptr)
        return;
    for (const auto& pair : *table) {
        if (pair.value.IsEmpty())
            continue;
        Json::Value array(Json::arrayValue);
        for (const V& v : pair.value)
            array.append(convert(v));
        object[NarrowText(pair.key)] = array;
    }
}

// True when every real of the tables can be written so that it reads back:
// JSON has no NaN or infinities.
bool AllFinite(const JsonDoubleTable* doubles, const JsonDoubleArrayTable* doubleArrays)
{
    if (doubles != nullptr)
        for (const auto& pair : *doubles)
            if (!std::isfinite(pair.value))
                return false;
    if (doubleArrays != nullptr)
        for (const auto& pair : *doubleArrays)
            for (double v : pair.value)
                if (!std::isfinite(v))
                    return false;
    return true;
}

// The file's document to merge into: empty when the file is missing or not
// JSON; none when its root is JSON but no object, which a group cannot join.
std::optional<Json::Value> MergeBase(const std::string& path)
{
    const std::optional<std::string> text = ReadSettingsFile(path);
    if (!text) {
        ReportSettingsFileNotOpened();
        return Json::Value();
    }
    const std::optional<Json::Value> root = ParseSettingsText(*text);
    if (!root)
        return Json::Value();
    if (!IsObjectOrNull(*root))
        return std::nullopt;
    return root;
}

}  // namespace

bool WriteJsonSettings(std::string path, const GS::UniString* groupName, const JsonIntTable* ints, const JsonTextTable* texts,
                       const JsonDoubleTable* doubles, const JsonBoolTable* bools, const JsonShortArrayTable* shortArrays,
                       const JsonDoubleArrayTable* doubleArrays, const JsonTextArrayTable* textArrays, bool merge)
{
    if (!AllFinite(doubles, doubleArrays) || !AllTextsWhole(ints, texts, doubles, bools, shortArrays, doubleArrays, textArrays) ||
        (groupName != nullptr && !IsMemberName(*groupName)))
        return false;
    Json::Value object;
    PutScalars(object, ints, [](Int32 v) { return Json::Value(v); });
    PutScalars(object, texts, JsonText);
    PutScalars(object, doubles, [](double v) { return Json::Value(v); });
    PutScalars(object, bools, [](bool v) { return Json::Value(v); });
    PutArrays(object, shortArrays, [](short v) { return Json::Value(Int32(v)); });
    PutArrays(object, doubleArrays, [](double v) { return Json::Value(v); });
    PutArrays(object, textArrays, JsonText);

    Json::Value document = object;
    if (groupName != nullptr) {
        std::optional<Json::Value> root = merge ? MergeBase(path) : Json::Value();
        if (!root)
            return false;
        Json::Value group(Json::arrayValue);
        group.append(object);
        (*root)[NarrowText(*groupName)] = group;
        document = *root;
    } else if (merge) {
        MergeBase(path);
    }
    return WriteSettingsFile(path, StyledSettingsText(document));
}
