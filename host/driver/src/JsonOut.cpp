// Writing JSON output with a stable layout.
#include "JsonOut.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace driver {

namespace {

constexpr std::size_t InlineWidth = 100;

// Appends a number of at most fifteen digits and an exponent from -4 to 14
// (the layout below writes those plain) when it has one: the shortest digits
// are then those with the fewest decimals that read back, tried in turn. At
// that length no two numbers of so few digits read back as the same double,
// so the one found is the one the exact search would give. False for others.
bool AppendShortDecimal(std::string& out, double value)
{
    static constexpr double Powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-4 && magnitude < 1e15))
        return false;
    for (int decimals = 0; decimals < 16; ++decimals) {
        const double digits = std::nearbyint(magnitude * Powers[decimals]);
        if (digits >= 1e15)
            return false;
        if (digits / Powers[decimals] != magnitude)
            continue;
        char text[24];
        const int count = int(std::to_chars(text, text + sizeof text, std::uint64_t(digits)).ptr - text);
        if (value < 0.0)
            out += '-';
        if (decimals == 0) {
            out.append(text, std::size_t(count));
        } else if (decimals >= count) {
            out += "0.";
            out.append(std::size_t(decimals - count), '0');
            out.append(text, std::size_t(count));
        } else {
            out.append(text, std::size_t(count - decimals));
            out += '.';
            out.append(text + count - decimals, std::size_t(decimals));
        }
        return true;
    }
    return false;
}

// Appends a number as FormatNumber gives it, without a string of its own.
void AppendNumber(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0.0) {
        out += std::signbit(value) ? "-0" : "0";  // -0.0 reads back as itself
        return;
    }
    if (AppendShortDecimal(out, value))
        return;
    char buffer[40];
    // Most numbers are written plain: the shortest text that reads back,
    // where it has no exponent, is the layout below (digits no shorter than
    // the shortest, plain for exponents from -4 to 14).
    if (std::fabs(value) < 1e15) {
        const std::to_chars_result plain = std::to_chars(buffer, buffer + sizeof buffer, value);
        if (std::find(buffer, plain.ptr, 'e') == plain.ptr) {
            out.append(buffer, plain.ptr);
            return;
        }
    }
    // As "%.15g", or "%.16g" or "%.17g" when fewer digits do not read back as
    // the same number. Those digits, trailing zeros dropped, are the shortest
    // digits that read back (the nearest to the number of that length), so
    // only their layout is left to choose: with an exponent when it is below
    // -4 or at least the precision, else plain. Numbers below the normal
    // range have fewer bits, so there fifteen digits may be more than the
    // shortest: they are written as printf writes them.
    const std::to_chars_result shortest = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const char* mark = std::find(buffer, shortest.ptr, 'e');
    int exponent = 0;
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), shortest.ptr, exponent);
    char digits[20];
    int count = 0;
    for (const char* c = buffer; c != mark; ++c) {
        if (*c >= '0' && *c <= '9')
            digits[count++] = *c;
    }
    if (std::fabs(value) < std::numeric_limits<double>::min()) {
        const std::to_chars_result text =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, std::max(count, 15));
        out.append(buffer, text.ptr);
        return;
    }
    if (exponent < -4 || exponent >= std::max(count, 15)) {
        out.append(buffer, shortest.ptr);
        return;
    }
    if (value < 0.0)
        out += '-';
    if (exponent < 0) {
        out += "0.";
        out.append(std::size_t(-exponent - 1), '0');
        out.append(digits, std::size_t(count));
    } else if (count <= exponent + 1) {
        out.append(digits, std::size_t(count));
        out.append(std::size_t(exponent + 1 - count), '0');
    } else {
        out.append(digits, std::size_t(exponent + 1));
        out += '.';
        out.append(digits + exponent + 1, std::size_t(count - exponent - 1));
    }
}

void AppendQuoted(std::string& out, const std::string& utf8)
{
    out += '"';
    std::size_t plain = 0;  // start of the run not yet appended
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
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
    return IsPlain() || (kind == Kind::Array && Size() <= 3 && EveryItem(plain)) ||
           (kind == Kind::Object && std::all_of(members.begin(), members.end(), [&](const auto& m) { return plain(m.second); }));
}

bool JsonOut::EveryItem(const std::function<bool(const JsonOut&)>& each) const
{
    if (generator) {
        for (std::size_t i = 0; i < generator->count; ++i) {
            if (!each(generator->item(i)))
                return false;
        }
        return true;
    }
    return std::all_of(items.begin(), items.end(), each);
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
    v.items.reserve(2);
    v.Push(c.x).Push(c.y);
    return v;
}

JsonOut JsonOut::Point(const API_Coord3D& c)
{
    JsonOut v = Array();
    v.items.reserve(3);
    v.Push(c.x).Push(c.y).Push(c.z);
    return v;
}

JsonOut JsonOut::Generated(std::size_t count, std::function<JsonOut(std::size_t)> item)
{
    JsonOut v = Array();
    v.generator = std::make_shared<const Generator>(Generator{count, std::move(item)});
    return v;
}

JsonOut& JsonOut::Set(const std::string& key, JsonOut value)
{
    kind = Kind::Object;
    if (members.empty())
        members.reserve(8);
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
    if (generator) {
        // A generated list takes its items first.
        for (std::size_t i = 0; i < generator->count; ++i)
            items.push_back(generator->item(i));
        generator.reset();
    }
    items.push_back(std::move(value));
    return *this;
}

std::size_t JsonOut::ShortestInline() const
{
    switch (kind) {
        case Kind::Null: return 4;
        case Kind::Number: return 1;
        case Kind::Bool: return 4;
        case Kind::String: return text.size() + 2;
        case Kind::Array: {
            std::size_t length = 2;
            for (const JsonOut& item : items)
                length += item.ShortestInline() + 2;
            return items.empty() ? length : length - 2;
        }
        case Kind::Object: {
            std::size_t length = 2;
            for (const auto& member : members)
                length += member.first.size() + 4 + member.second.ShortestInline() + 2;
            return members.empty() ? length : length - 2;
        }
    }
    return 0;
}

bool JsonOut::InlineTo(std::string& out, std::size_t limit) const
{
    switch (kind) {
        case Kind::Null: out += "null"; break;
        case Kind::Number: AppendNumber(out, number); break;
        case Kind::Bool: out += flag ? "true" : "false"; break;
        case Kind::String: AppendQuoted(out, text); break;
        case Kind::Array: {
            out += '[';
            bool first = true;
            const auto put = [&](const JsonOut& item) {
                if (!first)
                    out += ", ";
                first = false;
                return item.InlineTo(out, limit);
            };
            if (generator ? !EveryItem(put) : !std::all_of(items.begin(), items.end(), put))
                return false;
            out += ']';
            break;
        }
        case Kind::Object:
            out += '{';
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (i)
                    out += ", ";
                AppendQuoted(out, members[i].first);
                out += ": ";
                if (!members[i].second.InlineTo(out, limit))
                    return false;
            }
            out += '}';
            break;
    }
    return out.size() <= limit;
}

void JsonOut::WriteTo(std::string& out, int indent, TextSink* sink) const
{
    // Plain values, and lists and objects of plain values, of points or of
    // objects of plain values, stay on one line when they are short.
    if (IsPlain()) {
        InlineTo(out, std::string::npos);
        return;
    }
    if (generator) {
        WriteGeneratedTo(out, indent, sink);
        return;
    }
    const bool flat = std::all_of(items.begin(), items.end(), [](const JsonOut& x) { return x.IsPlainOrPoint(); }) &&
                      std::all_of(members.begin(), members.end(), [](const auto& m) { return m.second.IsPlainOrPoint(); });
    const std::size_t width = InlineWidth - std::min(InlineWidth, std::size_t(indent));
    if ((IsEmpty() || flat) && ShortestInline() <= width) {
        // The line is given up as soon as it runs past the width.
        const std::size_t start = out.size();
        if (InlineTo(out, start + width))
            return;
        out.resize(start);
    }
    if (kind == Kind::Array) {
        out += "[\n";
        for (std::size_t i = 0; i < items.size(); ++i) {
            out.append(std::size_t(indent) + 2, ' ');
            items[i].WriteTo(out, indent + 2, sink);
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
            members[i].second.WriteTo(out, indent + 2, sink);
            out += i + 1 < members.size() ? ",\n" : "\n";
        }
        out.append(std::size_t(indent), ' ');
        out += '}';
    }
}

void JsonOut::WriteGeneratedTo(std::string& out, int indent, TextSink* sink) const
{
    // The items are held, and the line made, while the list may still stand
    // on one line; once it cannot, they are written one per line as they come.
    const std::size_t width = InlineWidth - std::min(InlineWidth, std::size_t(indent));
    std::string line = "[";
    std::vector<JsonOut> held;
    bool oneLine = true;
    bool first = true;
    const auto writeItem = [&](const JsonOut& item) {
        out += first ? "[\n" : ",\n";
        first = false;
        out.append(std::size_t(indent) + 2, ' ');
        item.WriteTo(out, indent + 2, sink);
        if (sink != nullptr)
            sink->Spill();
    };
    for (std::size_t i = 0; i < generator->count; ++i) {
        JsonOut item = generator->item(i);
        if (oneLine) {
            if (item.IsPlainOrPoint()) {
                if (i)
                    line += ", ";
                if (item.InlineTo(line, width)) {
                    held.push_back(std::move(item));
                    continue;
                }
            }
            oneLine = false;
            for (const JsonOut& h : held)
                writeItem(h);
            held.clear();
        }
        writeItem(item);
    }
    if (oneLine) {
        line += ']';
        if (line.size() <= width) {
            out += line;
            return;
        }
        for (const JsonOut& h : held)
            writeItem(h);
    }
    out += first ? "[\n" : "\n";
    out.append(std::size_t(indent), ' ');
    out += ']';
}

std::string JsonOut::Write() const
{
    std::string out;
    WriteTo(out, 0, nullptr);
    out += '\n';
    return out;
}

void JsonOut::Write(TextSink& sink) const
{
    WriteTo(sink.Text(), 0, &sink);
    sink.Text() += '\n';
}

}  // namespace driver
