// Writing JSON output: an ordered value (members keep the order they were
// set in) and a writer with a stable layout. Numbers are written in their
// shortest form that reads back exactly; short arrays and objects of plain
// values, points and flat objects stay on one line.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ACAPinc.h"
#include "TextSink.hpp"

namespace driver {

class JsonOut {
public:
    JsonOut() = default;  // null
    JsonOut(double number) : kind(Kind::Number), number(number) {}
    JsonOut(int number) : JsonOut(double(number)) {}
    JsonOut(long number) : JsonOut(double(number)) {}
    JsonOut(long long number) : JsonOut(double(number)) {}
    JsonOut(unsigned number) : JsonOut(double(number)) {}
    JsonOut(unsigned long number) : JsonOut(double(number)) {}
    JsonOut(short number) : JsonOut(double(number)) {}
    JsonOut(bool flag) : kind(Kind::Bool), flag(flag) {}
    JsonOut(std::string text) : kind(Kind::String), text(std::move(text)) {}
    JsonOut(const char* text) : JsonOut(std::string(text)) {}

    static JsonOut Object();
    static JsonOut Array();
    static JsonOut Point(const API_Coord& c);
    static JsonOut Point(const API_Coord3D& c);
    // A list whose items are made one at a time as it is written, so that a
    // long list never stands whole in memory. It is written as the list of
    // the same items would be.
    static JsonOut Generated(std::size_t count, std::function<JsonOut(std::size_t)> item);

    // Objects: sets a member (replacing one of the same key in place).
    JsonOut& Set(const std::string& key, JsonOut value);
    // Arrays: appends an item.
    JsonOut& Push(JsonOut value);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsEmpty() const { return Size() == 0; }
    std::size_t Size() const { return kind == Kind::Object ? members.size() : generator ? generator->count : items.size(); }

    // The document text, ending with a line break.
    std::string Write() const;
    // The same text, handed to the sink as it is made.
    void Write(TextSink& sink) const;

private:
    enum class Kind { Null, Number, Bool, String, Array, Object };
    bool IsPlain() const { return kind != Kind::Array && kind != Kind::Object; }
    bool IsPlainOrPoint() const;  // a plain value, a point, or an object of plain values
    // `sink`, when given, receives `out` in pieces between a generated list's items.
    void WriteTo(std::string& out, int indent, TextSink* sink) const;
    void WriteGeneratedTo(std::string& out, int indent, TextSink* sink) const;
    // Calls `each` with every item of a list, stored or generated, until it returns false.
    bool EveryItem(const std::function<bool(const JsonOut&)>& each) const;
    // No shorter than the value on one line (a generated list counts as empty).
    std::size_t ShortestInline() const;
    // Appends the value on one line; false once the text is longer than `limit`.
    bool InlineTo(std::string& out, std::size_t limit) const;

    Kind kind = Kind::Null;
    double number = 0.0;
    bool flag = false;
    std::string text;
    std::vector<std::pair<std::string, JsonOut>> members;
    std::vector<JsonOut> items;
    struct Generator {
        std::size_t count;
        std::function<JsonOut(std::size_t)> item;
    };
    std::shared_ptr<const Generator> generator;
};

// A number in its shortest form that reads back to the same double.
std::string FormatNumber(double value);
// A JSON string literal, quotes included.
std::string QuoteJson(const std::string& utf8);

}  // namespace driver
