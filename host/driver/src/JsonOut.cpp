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

// Appends a number as FormatNumber gives it, without a string of its own.
void AppendNumber(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0.0) {
        out += '0';
        return;
    }
    // As "%.15g", or "%.16g" or "%.17g" when fewer digits do not read back as
    // the same number: the shortest digits that read back, counted first,
    // say which precision that is.
    char buffer[40];
    const std::to_chars_result shortest = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    int digits = 0;
    for (const char* c = buffer; c != shortest.ptr && *c != 'e'; ++c) digits += (*c >= '0' && *c <= '9') ? 1 : 0;
    const std::to_chars_result text =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, std::max(digits, 15));
    out.append(buffer, text.ptr);
}

void AppendQuoted(std::string& out, const std::string& utf8)
{
    out += '"';
    std::size_t plain = 0;  // start of the run not yet appended
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(utf8, plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            }
        }
    }
    out.append(utf8, plain, std::string::npos);
    out += '"';
}

}  // namespace

std::string FormatNumber(double value)
{
    std::string out;
    AppendNumber(out, value);
    return out;
}

std::string QuoteJson(const std::string& utf8)
{
    std::string out;
    AppendQuoted(out, utf8);
    return out;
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
    if (members.empty()) members.reserve(8);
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

bool JsonOut::InlineTo(std::string& out, std::size_t limit) const
{
    switch (kind) {
        case Kind::Null: out += "null"; break;
        case Kind::Number: AppendNumber(out, number); break;
        case Kind::Bool: out += flag ? "true" : "false"; break;
        case Kind::String: AppendQuoted(out, text); break;
        case Kind::Array:
            out += '[';
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i) out += ", ";
                if (!items[i].InlineTo(out, limit)) return false;
            }
            out += ']';
            break;
        case Kind::Object:
            out += '{';
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (i) out += ", ";
                AppendQuoted(out, members[i].first);
                out += ": ";
                if (!members[i].second.InlineTo(out, limit)) return false;
            }
            out += '}';
            break;
    }
    return out.size() <= limit;
}

void JsonOut::WriteTo(std::string& out, int indent) const
{
    // Plain values, and lists and objects of plain values, of points or of
    // objects of plain values, stay on one line when they are short.
    if (IsPlain()) {
        InlineTo(out, std::string::npos);
        return;
    }
    const bool flat = std::all_of(items.begin(), items.end(), [](const JsonOut& x) { return x.IsPlainOrPoint(); }) &&
                      std::all_of(members.begin(), members.end(), [](const auto& m) { return m.second.IsPlainOrPoint(); });
    if (IsEmpty() || flat) {
        // The line is given up as soon as it runs past the width.
        const std::size_t start = out.size();
        if (InlineTo(out, start + (InlineWidth - std::min(InlineWidth, std::size_t(indent))))) return;
        out.resize(start);
    }
    if (kind == Kind::Array) {
        out += "[\n";
        for (std::size_t i = 0; i < items.size(); ++i) {
            out.append(std::size_t(indent) + 2, ' ');
            items[i].WriteTo(out, indent + 2);
            out += i + 1 < items.size() ? ",\n" : "\n";
        }
        out.append(std::size_t(indent), ' ');
        out += ']';
    } else {
        out += "{\n";
        for (std::size_t i = 0; i < members.size(); ++i) {
            out.append(std::size_t(indent) + 2, ' ');
            AppendQuoted(out, members[i].first);
            out += ": ";
            members[i].second.WriteTo(out, indent + 2);
            out += i + 1 < members.size() ? ",\n" : "\n";
        }
        out.append(std::size_t(indent), ' ');
        out += '}';
    }
}

std::string JsonOut::Write() const
{
    std::string out;
    WriteTo(out, 0);
    out += '\n';
    return out;
}

}  // namespace driver
