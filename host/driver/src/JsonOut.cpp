// Writing JSON output with a stable layout.
#include "JsonOut.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace driver {

namespace {

constexpr std::size_t InlineWidth = 100;

}  // namespace

std::string FormatNumber(double value)
{
    if (!std::isfinite(value)) return "null";
    if (value == 0.0) return "0";
    // As "%.15g", or "%.16g" or "%.17g" when fewer digits do not read back as
    // the same number: the shortest digits that read back, counted first,
    // say which precision that is.
    char buffer[40];
    const std::to_chars_result shortest = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    int digits = 0;
    for (const char* c = buffer; c != shortest.ptr && *c != 'e'; ++c) digits += (*c >= '0' && *c <= '9') ? 1 : 0;
    const std::to_chars_result text =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, std::max(digits, 15));
    return std::string(buffer, text.ptr);
}

std::string QuoteJson(const std::string& utf8)
{
    std::string out = "\"";
    for (unsigned char c : utf8) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += char(c);
                }
        }
    }
    return out + "\"";
}

bool JsonOut::IsPlainOrPoint() const
{
    const auto plain = [](const JsonOut& x) { return x.IsPlain(); };
    return IsPlain() || (kind == Kind::Array && items.size() <= 3 && std::all_of(items.begin(), items.end(), plain)) ||
           (kind == Kind::Object && std::all_of(members.begin(), members.end(), [&](const auto& m) { return plain(m.second); }));
}

JsonOut JsonOut::Object()
{
    JsonOut v;
    v.kind = Kind::Object;
    return v;
}

JsonOut JsonOut::Array()
{
    JsonOut v;
    v.kind = Kind::Array;
    return v;
}

JsonOut JsonOut::Point(const API_Coord& c)
{
    JsonOut v = Array();
    v.Push(c.x).Push(c.y);
    return v;
}

JsonOut JsonOut::Point(const API_Coord3D& c)
{
    JsonOut v = Array();
    v.Push(c.x).Push(c.y).Push(c.z);
    return v;
}

JsonOut& JsonOut::Set(const std::string& key, JsonOut value)
{
    kind = Kind::Object;
    for (auto& member : members) {
        if (member.first == key) {
            member.second = std::move(value);
            return *this;
        }
    }
    members.emplace_back(key, std::move(value));
    return *this;
}

JsonOut& JsonOut::Push(JsonOut value)
{
    kind = Kind::Array;
    items.push_back(std::move(value));
    return *this;
}

std::string JsonOut::Inline() const
{
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Number: return FormatNumber(number);
        case Kind::Bool: return flag ? "true" : "false";
        case Kind::String: return QuoteJson(text);
        case Kind::Array: {
            std::string out = "[";
            for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i].Inline();
            return out + "]";
        }
        case Kind::Object: {
            std::string out = "{";
            for (std::size_t i = 0; i < members.size(); ++i)
                out += (i ? ", " : "") + QuoteJson(members[i].first) + ": " + members[i].second.Inline();
            return out + "}";
        }
    }
    return "null";
}

void JsonOut::WriteTo(std::string& out, int indent) const
{
    // Plain values, and lists and objects of plain values, of points or of
    // objects of plain values, stay on one line when they are short.
    bool flat = std::all_of(items.begin(), items.end(), [](const JsonOut& x) { return x.IsPlainOrPoint(); }) &&
                std::all_of(members.begin(), members.end(), [](const auto& m) { return m.second.IsPlainOrPoint(); });
    if (IsPlain() || IsEmpty() || flat) {
        std::string line = Inline();
        if (IsPlain() || line.size() + std::size_t(indent) <= InlineWidth) {
            out += line;
            return;
        }
    }
    const std::string pad(std::size_t(indent) + 2, ' ');
    if (kind == Kind::Array) {
        out += "[\n";
        for (std::size_t i = 0; i < items.size(); ++i) {
            out += pad;
            items[i].WriteTo(out, indent + 2);
            out += i + 1 < items.size() ? ",\n" : "\n";
        }
        out += std::string(std::size_t(indent), ' ') + "]";
    } else {
        out += "{\n";
        for (std::size_t i = 0; i < members.size(); ++i) {
            out += pad + QuoteJson(members[i].first) + ": ";
            members[i].second.WriteTo(out, indent + 2);
            out += i + 1 < members.size() ? ",\n" : "\n";
        }
        out += std::string(std::size_t(indent), ' ') + "}";
    }
}

std::string JsonOut::Write() const
{
    std::string out;
    WriteTo(out, 0);
    return out + "\n";
}

}  // namespace driver
