#include "shell/JsonSettings.hpp"

#include <cmath>

#include "shell/JsonSettingsFiles.hpp"
#include "shell/JsonValueKinds.hpp"

namespace {

Json::Value JsonText(const GS::UniString& text) { return Json::Value(text.ToCStr().Get()); }

template <typename V, typename Convert>
void PutScalars(Json::Value& object, const GS::HashTable<GS::UniString, V>* table, Convert convert)
{
    if (table == nullptr) return;
    for (const auto& pair : *table) object[pair.key.ToCStr().Get()] = convert(pair.value);
}

template <typename V, typename Convert>
void PutArrays(Json::Value& object, const GS::HashTable<GS::UniString, GS::Array<V>>* table, Convert convert)
{
    if (table == nullptr) return;
    for (const auto& pair : *table) {
        if (pair.value.IsEmpty()) continue;
        Json::Value array(Json::arrayValue);
        for (const V& v : pair.value) array.append(convert(v));
        object[pair.key.ToCStr().Get()] = array;
    }
}

// True when every real of the tables can be written so that it reads back:
// JSON has no NaN or infinities.
bool AllFinite(const JsonDoubleTable* doubles, const JsonDoubleArrayTable* doubleArrays)
{
    if (doubles != nullptr)
        for (const auto& pair : *doubles)
            if (!std::isfinite(pair.value)) return false;
    if (doubleArrays != nullptr)
        for (const auto& pair : *doubleArrays)
            for (double v : pair.value)
                if (!std::isfinite(v)) return false;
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
    if (!root) return Json::Value();
    if (!IsObjectOrNull(*root)) return std::nullopt;
    return root;
}

}  // namespace

bool WriteJsonSettings(std::string path, const GS::UniString* groupName, const JsonIntTable* ints, const JsonTextTable* texts,
                       const JsonDoubleTable* doubles, const JsonBoolTable* bools, const JsonShortArrayTable* shortArrays,
                       const JsonDoubleArrayTable* doubleArrays, const JsonTextArrayTable* textArrays, bool merge)
{
    if (!AllFinite(doubles, doubleArrays)) return false;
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
        if (!root) return false;
        Json::Value group(Json::arrayValue);
        group.append(object);
        (*root)[groupName->ToCStr().Get()] = group;
        document = *root;
    } else if (merge) {
        MergeBase(path);
    }
    return WriteSettingsFile(path, StyledSettingsText(document));
}
