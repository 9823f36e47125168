// The driver's JSON reader against jsoncpp's strict reader, which it
// replaced: the same documents accepted, read as the same values, and the
// same refused; and GUID texts as the host writes them.
#include <gmock/gmock.h>

#include <json/reader.h>
#include <json/value.h>

#include <memory>
#include <random>

#include "ElementRefs.hpp"
#include "InputError.hpp"
#include "JsonIn.hpp"

namespace {

// jsoncpp in the strict settings the driver used to read with.
bool StrictJsoncpp(const std::string& text, Json::Value* root)
{
    // jsoncpp's strict mode, tightened further: duplicate keys and trailing text fail, comments
    // are refused, and the stack limit equals the driver's own depth limit so that both refuse the
    // same deep documents.
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder.settings_["rejectDupKeys"] = true;
    builder.settings_["failIfExtra"] = true;
    builder.settings_["allowComments"] = false;
    builder.settings_["stackLimit"] = driver::MaxJsonDepth;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        // A throw from the parser counts as a refusal, just as a false return does.
        return reader->parse(text.data(), text.data() + text.size(), root, &errors);
    } catch (const std::exception&) {
        return false;
    }
}

// Where the driver's reading of a value differs from jsoncpp's; empty when
// they agree on kind, number, text, items and members, and each value knows
// its place.
std::string Difference(const driver::JsonValue& read, const Json::Value& expected, const std::string& path = "")
{
    // The root's path is the empty text, so messages call it "document".
    const std::string where = path.empty() ? "document" : path;
    // Every value carries its own path, built below as "key", "path.key" or "path[i]"; a value
    // with the wrong path is a difference even when its content agrees.
    if (read.Path() != path)
        return where + ": read as standing at " + read.Path();
    if (expected.isNull())
        return read.IsNull() ? "" : where + ": not null";
    if (expected.isBool())
        return read.IsBool() && read.Bool() == expected.asBool() ? "" : where + ": not the boolean";
    // Both numbers are compared as doubles; for example, 18446744073709551616 agrees with jsoncpp
    // as long as both read it to the same double.
    if (expected.isNumeric())
        return read.IsNumber() && read.Number() == expected.asDouble() ? "" : where + ": not the number";
    if (expected.isString())
        return read.IsString() && read.String() == expected.asString() ? "" : where + ": not the text";
    if (expected.isArray()) {
        if (!read.IsArray() || read.Items().size() != expected.size())
            return where + ": not the list";
        for (Json::ArrayIndex i = 0; i < expected.size(); ++i) {
            const std::string d = Difference(read.Items()[i], expected[i], path + "[" + std::to_string(i) + "]");
            if (!d.empty())
                return d;
        }
        return "";
    }
    // The member names are compared as whole lists, so the driver must give the same names in the
    // same order as getMemberNames.
    if (!read.IsObject() || read.Object().Keys() != expected.getMemberNames())
        return where + ": not the object";
    // A copy of the object on which every member jsoncpp has is asked for by Need, before Finish
    // is called once all of them have been taken.
    driver::JsonObject members = read.Object();
    for (const std::string& key : expected.getMemberNames()) {
        const std::string d = Difference(members.Need(key), expected[key], path.empty() ? key : path + "." + key);
        if (!d.empty())
            return d;
    }
    members.Finish();
    return "";
}

}  // namespace

TEST(JsonReading, ReadsAndRefusesAsTheStrictJsoncppReaderDid)
{
    // Accepted and refused documents together, each checked against jsoncpp's verdict rather than
    // against a stated outcome: numbers at the edges of the integer and double ranges, escapes,
    // whitespace, and common faults.
    const char* const documents[] = {
        R"({"a": 1})",
        R"( [1, -2, 3.5, -0.0, -0, 0, 1e3, 1E-3, 2.5e+2, 123456789012345678901234567890])",
        R"([1e400])",
        R"([-1e400])",
        R"([1e-400])",
        R"([9223372036854775807, 9223372036854775808, 18446744073709551615, 18446744073709551616])",
        R"([-9223372036854775808, -9223372036854775809, 0.1, 0.30000000000000004, 5e-324])",
        R"({"s": "a\"b\\c\/d\b\f\n\r\t\u0041\u4e2d\ud83d\ude00 中文", "": "", "k": ""})",
        R"([true, false, null, [], {}, [[]], {"x": {"y": [{}]}}])",
        "\t\r\n{\"a\"\t:\n[1 ,2 ]\r}\n ",
        R"({"a": 1, "b": {"a": 2}})",
        R"({"a": 1,})",
        R"([1,])",
        R"({"a" 1})",
        R"({"a": 1}{)",
        R"({"a": 1} x)",
        R"("text")",
        R"(1)",
        R"(null)",
        R"({'a': 1})",
        R"([tru])",
        R"([1 2])",
        R"({"a": 1, "a": 2})",
        R"(["\x"])",
        R"(["\ud800"])",
        R"(["\u12"])",
        R"([)",
        R"({"a": )",
        R"(["open)",
        "// comment\n{}",
        R"([1e])",
        R"([.5])",
        R"([NaN])",
        R"([Infinity])",
        R"({1: 2})",
        R"([,1])",
        "",
        "   ",
    };
    for (const char* document : documents) {
        Json::Value expected;
        // jsoncpp's verdict is the oracle for each document.
        const bool accepted = StrictJsoncpp(document, &expected);
        try {
            // The second argument names the document, and every error message starts with it.
            const driver::JsonDocument read(document, "model");
            EXPECT_TRUE(accepted) << "accepted: " << document;
            // An accepted document passes only if jsoncpp accepted it too and the two readings
            // agree value by value.
            EXPECT_EQ(Difference(read.Root(), expected), "") << document;
            // Written compactly, it reads back as the same document.
            const driver::JsonDocument again(read.Root().ToJson(), "again");
            // Written compactly and read again, the text must still match jsoncpp's first reading
            // of the original.
            EXPECT_EQ(Difference(again.Root(), expected), "") << read.Root().ToJson();
        } catch (const driver::InputError& e) {
            EXPECT_FALSE(accepted) << "refused: " << document << ": " << e.what();
            EXPECT_THAT(e.what(), testing::StartsWith("model: not valid JSON: line 1, column ")) << document;
        }
    }
    // What jsoncpp let pass though it is no JSON: a sign alone, a plus sign, a
    // bare decimal point, half a surrogate pair with another character.
    for (const char* document : {R"([-])", R"([+1])", R"([1.])", R"(["\ud800\u0041"])"}) {
        try {
            // Built only for its throw; nothing is kept.
            driver::JsonDocument(document, "model");
            ADD_FAILURE() << "accepted: " << document;
        } catch (const driver::InputError& e) {
            EXPECT_THAT(e.what(), testing::StartsWith("model: not valid JSON: line 1, column ")) << document;
        }
    }
}

TEST(JsonReading, GuidTextsAreTheHostsOwn)
{
    // A fixed seed, so every run tries the same 2000 GUIDs.
    std::mt19937 random(10);
    for (int i = 0; i < 2000; ++i) {
        API_Guid guid{};
        unsigned char* bytes = reinterpret_cast<unsigned char*>(&guid);
        // Every byte of the GUID is filled at random, so no part of its text form goes untried.
        for (std::size_t b = 0; b < sizeof guid; ++b)
            bytes[b] = static_cast<unsigned char>(random());
        const std::string text = driver::GuidToText(guid);
        // The driver's text must equal the host's own text for the same GUID, and reading that
        // text back must return the same bytes.
        EXPECT_EQ(text, APIGuidToString(guid).ToUtf8());
        EXPECT_EQ(driver::GuidFromText(text), std::optional<API_Guid>(guid));
    }
}
