/*
 * Reads a settings file into the caller's tables: each member of the parsed root object goes to
 * the table of the first kind it fits, and arrays go to the array tables by their elements' kinds.
 * With a group name, that root array's objects are the only arrays read, each read as the root is.
 * A key keeps its first value, so a root member and a group object's member of the same name
 * resolve by the order the members are reached.
 */
#include "shell/JsonSettings.hpp"

#include "shell/JsonSettingsFiles.hpp"
#include "shell/JsonValueKinds.hpp"

namespace {

struct Tables {
    JsonIntTable* ints;
    JsonTextTable* texts;
    JsonDoubleTable* doubles;
    JsonBoolTable* bools;
    JsonShortArrayTable* shortArrays;
    JsonDoubleArrayTable* doubleArrays;
    JsonTextArrayTable* textArrays;
};

template <typename V>
void AddTo(GS::HashTable<GS::UniString, V>* table, const GS::UniString& key, const V& value)
{
    if (table != nullptr)
        table->Add(key, value);
}

GS::UniString Text(const Json::Value& v) { return GS::UniString(v.asString()); }

// An array member: its integers (cut to 16 bits), reals and strings, each
// kind added under the member's name when it has any.
void ReadArray(const GS::UniString& name, const Json::Value& array, const Tables& t)
{
    // Each kind collects apart: [1, 2.5, "a"] adds [1], [2.5] and ["a"] under the same name to
    // three tables.
    GS::Array<short> shorts;
    GS::Array<double> reals;
    GS::Array<GS::UniString> strings;
    for (const Json::Value& element : array) {
        // An integer is cut to its low 16 bits: 70000 becomes 4464, and -1 stays -1.
        if (IsSignedInt32(element))
            shorts.Push(static_cast<short>(static_cast<UInt16>(element.asInt())));
        else if (IsReal(element))
            reals.Push(element.asDouble());
        else if (element.isString())
            strings.Push(Text(element));
    }
    // An empty array, or one of only booleans, objects or nulls, adds nothing.
    if (!shorts.IsEmpty())
        AddTo(t.shortArrays, name, shorts);
    if (!reals.IsEmpty())
        AddTo(t.doubleArrays, name, reals);
    if (!strings.IsEmpty())
        AddTo(t.textArrays, name, strings);
}

// The recursion stops at one level: ReadGroup passes no group name, so arrays inside group objects
// are read as plain arrays.
void ReadMembers(const Json::Value& object, const Tables& t, const std::string& groupName);

// The group's array: each object in it is read as the root is; other
// elements are passed over.
void ReadGroup(const Json::Value& group, const Tables& t)
{
    for (const Json::Value& element : group)
        if (IsObjectOrNull(element))
            ReadMembers(element, t, std::string());
}

// The members of an object, by the first kind that fits each.
void ReadMembers(const Json::Value& object, const Tables& t, const std::string& groupName)
{
    if (object.isNull())
        return;
    for (const std::string& memberName : object.getMemberNames()) {
        const Json::Value& v = object[memberName];
        const GS::UniString name(memberName);
        // An intValue outside 32 bits is neither IsSignedInt32 nor IsReal, and it lands in no
        // table.
        if (IsSignedInt32(v))
            AddTo(t.ints, name, Int32(v.asInt()));
        else if (v.isString())
            AddTo(t.texts, name, Text(v));
        else if (IsReal(v))
            AddTo(t.doubles, name, v.asDouble());
        else if (v.isBool())
            AddTo(t.bools, name, v.asBool());
        else if (IsArrayOrNull(v)) {
            if (groupName.empty())
                ReadArray(name, v, t);
            else if (memberName == groupName)
                ReadGroup(v, t);
        }
    }
}

}  // namespace

bool ReadJsonSettings(std::string path, JsonIntTable* ints, JsonTextTable* texts, JsonDoubleTable* doubles, JsonBoolTable* bools,
                      JsonShortArrayTable* shortArrays, JsonDoubleArrayTable* doubleArrays, JsonTextArrayTable* textArrays,
                      GS::UniString groupName)
{
    const std::optional<std::string> text = ReadSettingsFile(path);
    if (!text) {
        ReportSettingsFileNotOpened();
        return false;
    }
    const std::optional<Json::Value> root = ParseSettingsText(*text);
    // An array or scalar root gives true with no values, as text that is not JSON does.
    if (!root || !IsObjectOrNull(*root))
        return true;
    // An empty group name narrows to an empty string, which ReadMembers takes as no group.
    ReadMembers(*root, Tables{ints, texts, doubles, bools, shortArrays, doubleArrays, textArrays}, NarrowText(groupName));
    return true;
}
