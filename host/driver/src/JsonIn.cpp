// Checked reading of JSON input.
#include "JsonIn.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "JsonOut.hpp"

namespace driver {

// Compilation fails if Node grows past 16 bytes. This keeps the table that MostNodes reserves
// proportional to the input size.
static_assert(sizeof(JsonDocument::Node) == 16, "a node's number shares its place with its span");

// Reads a document into its node table. Containers are gathered on a stack
// while their children are read, then moved into the table in one piece, so
// that each one's children stand side by side.
class JsonParser {
public:
    // `what` prefixes every error message. It is held by reference, so it must outlive the parser.
    // The text runs from begin to end and needs no terminator.
    JsonParser(JsonDocument& document, const char* begin, const char* end, const std::string& what)
        : document(document), start(begin), at(begin), end(end), what(what)
    {
    }

    void Document()
    {
        if (std::size_t(end - start) >= std::size_t(UINT32_MAX))
            throw InputError(what + ": the document is larger than 4 GiB");
        document.texts.reserve(std::size_t(end - start));
        document.nodes.reserve(MostNodes());
        // Slot 0 is held for the root. The root container is closed last, so it is left on the
        // stack rather than placed here.
        document.nodes.emplace_back();  // the root's place
        SkipSpace();
        if (at == end || (*at != '{' && *at != '['))
            Error("a document starts with an object or a list");
        Value(1);
        SkipSpace();
        if (at != end)
            Error("extra text after the document");
        // At this point the stack holds exactly one value, the root. It is copied into slot 0, and
        // Adopt points its children at index 0.
        document.nodes[0] = stack.back();
        Adopt(0);
        // UTF-8 errors are reported only now, because finding a text's place needs every node's
        // parent link, and those are complete only when the whole table is built.
        if (firstInvalidText != NoText)
            RefuseInvalidText();
    }

private:
    using Node = JsonDocument::Node;
    using Kind = JsonDocument::Kind;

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

    // No more nodes than the document could hold: every value but the
    // outermost, and every member name, follows one of "[{,:" (these count
    // inside texts too, which only makes the bound higher).
    std::size_t MostNodes() const
    {
        // The count starts at 1 for the root. For example, `[1,2]` gives 1+1+1 = 3 nodes (the
        // list, 1 and 2), and `{"a":1}` gives 3 nodes (the object, the key and the value).
        std::size_t marks = 1;
        for (const char* c = start; c != end; ++c)
            marks += std::size_t(*c == '[') + std::size_t(*c == '{') + std::size_t(*c == ',') + std::size_t(*c == ':');
        return marks;
    }

    void SkipSpace()
    {
        while (at != end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r'))
            ++at;
    }

    // Advances `at` past a literal such as "true". Any mismatch or early end names the whole
    // expected word.
    void Expect(const char* word)
    {
        for (const char* w = word; *w != '\0'; ++w, ++at) {
            if (at == end || *at != *w)
                Error(std::string("expected ") + word);
        }
    }

    // Points the children of the node at `index` to it.
    void Adopt(std::uint32_t index)
    {
        // Only containers have children. An object's count is its number of members, and each
        // member is a key node followed by a value node, so it owns 2*count nodes.
        Node& n = document.nodes[index];
        if (n.kind != Kind::Array && n.kind != Kind::Object)
            return;
        const std::uint32_t children = n.kind == Kind::Object ? 2 * n.span.count : n.span.count;
        for (std::uint32_t i = 0; i < children; ++i)
            document.nodes[n.span.first + i].parent = index;
    }

    // Moves the children gathered since `base` into the table as the
    // container's own.
    void Close(Node& container, std::size_t base)
    {
        // The children are copied side by side at the end of the table. Each copied container has
        // its own children already in the table, but they still point at nothing, so Adopt links
        // them to the container's new index. The stack is then cut back to `base`.
        container.span.first = std::uint32_t(document.nodes.size());
        for (std::size_t i = base; i < stack.size(); ++i) {
            document.nodes.push_back(stack[i]);
            Adopt(std::uint32_t(document.nodes.size() - 1));
        }
        stack.resize(base);
    }

    void Push(Node node) { stack.push_back(node); }

    void Value(int depth)
    {
        // The depth limit bounds the recursion between Value, Object and Array. The root is at
        // depth 1.
        if (depth > MaxJsonDepth)
            throw InputError(what + ": nested too deep (more than " + std::to_string(MaxJsonDepth) + " levels)");
        SkipSpace();
        if (at == end)
            Error("the document ends too early");
        Node node;
        switch (*at) {
            // Containers push themselves when they close, so these cases return instead of falling
            // through to Push.
            case '{': Object(depth); return;
            case '[': Array(depth); return;
            case '"': TextNode(node); break;
            case 't':
                Expect("true");
                node.kind = Kind::Bool;
                node.flag = true;
                break;
            case 'f':
                Expect("false");
                node.kind = Kind::Bool;
                break;
            case 'n': Expect("null"); break;
            // Any other byte is tried as a number. Number reports "expected a value" when no digit
            // follows.
            default: Number(node); break;
        }
        Push(node);
    }

    void TextNode(Node& node)
    {
        node.kind = Kind::String;
        // Every text is appended to the one shared `texts` buffer, and the node records its offset
        // and length. Only the first invalid text is remembered.
        const std::size_t offset = document.texts.size();
        String(document.texts);
        node.span.first = std::uint32_t(offset);
        node.span.count = std::uint32_t(document.texts.size() - offset);
        if (firstInvalidText == NoText && !GSText::IsValidUtf8(document.TextOf(node)))
            firstInvalidText = offset;
    }

    // Refuses the first text (in the document's order) that is not UTF-8, at
    // its place; its place is known once the whole document is read.
    [[noreturn]] void RefuseInvalidText() const
    {
        // Looks for the string node whose span starts at the recorded offset. It also checks
        // validity, because an empty text just before the invalid one has the same offset.
        for (std::uint32_t i = 0; i < document.nodes.size(); ++i) {
            const Node& n = document.nodes[i];
            if (n.kind != Kind::String || n.span.first != firstInvalidText || GSText::IsValidUtf8(document.TextOf(n)))
                continue;
            const Node& parent = document.nodes[n.parent];
            // Inside an object, the nodes alternate key and value, so an even offset from
            // span.first is a key. A key has no path of its own, so the error is raised at the
            // object.
            if (parent.kind == Kind::Object && (i - parent.span.first) % 2 == 0)
                JsonValue(document, n.parent).Fail("a member name is not valid UTF-8");
            JsonValue(document, i).Fail("not valid UTF-8");
        }
        // Raised only if no node matched the recorded offset.
        throw InputError(what + ": a text is not valid UTF-8");
    }

    // Checked before the new key is pushed, so the stack above `base` holds only the earlier
    // members, in key and value pairs, with keys at every second entry. Below 16 members, the keys
    // are compared directly. At the 16th, `seen` is filled once from the stack, and after that
    // each new key is inserted into it.
    bool Repeated(const Node& key, std::size_t base, std::uint32_t members, std::unordered_set<std::string>& seen)
    {
        const std::string_view text = document.TextOf(key);
        if (members < 16) {
            for (std::size_t i = base; i < stack.size(); i += 2) {
                if (document.TextOf(stack[i]) == text)
                    return true;
            }
            return false;
        }
        if (seen.empty()) {
            for (std::size_t i = base; i < stack.size(); i += 2)
                seen.emplace(document.TextOf(stack[i]));
        }
        return !seen.emplace(text).second;
    }

    void Object(int depth)
    {
        ++at;
        Node object;
        object.kind = Kind::Object;
        const std::size_t base = stack.size();
        // Each object has its own set, so nested objects keep separate keys.
        std::unordered_set<std::string> seen;  // the keys of a large object
        SkipSpace();
        if (at != end && *at == '}') {
            ++at;
            Close(object, base);
            Push(object);
            return;
        }
        for (;;) {
            SkipSpace();
            if (at == end || *at != '"')
                Error("expected a member name in quotes");
            Node key;
            TextNode(key);
            SkipSpace();
            if (at == end || *at != ':')
                Error("expected ':' after a member name");
            ++at;
            if (Repeated(key, base, object.span.count, seen))
                Error("the member \"" + std::string(document.TextOf(key)) + "\" is repeated");
            Push(key);
            Value(depth + 1);
            // The count is raised only after the value is pushed, which keeps exactly 2*count
            // entries above `base`.
            ++object.span.count;
            SkipSpace();
            if (at != end && *at == ',') {
                ++at;
                continue;
            }
            if (at != end && *at == '}') {
                ++at;
                Close(object, base);
                Push(object);
                return;
            }
            Error("expected ',' or '}'");
        }
    }

    void Array(int depth)
    {
        ++at;
        Node array;
        array.kind = Kind::Array;
        const std::size_t base = stack.size();
        SkipSpace();
        if (at != end && *at == ']') {
            ++at;
            Close(array, base);
            Push(array);
            return;
        }
        for (;;) {
            Value(depth + 1);
            ++array.span.count;
            SkipSpace();
            if (at != end && *at == ',') {
                ++at;
                continue;
            }
            if (at != end && *at == ']') {
                ++at;
                Close(array, base);
                Push(array);
                return;
            }
            Error("expected ',' or ']'");
        }
    }

    // Encodes one code point as 1 to 4 UTF-8 bytes. For example, 0xE9 gives 0xC3 0xA9:
    // 0xC0|(0xE9>>6) and 0x80|(0xE9&0x3F).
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

    // Reads exactly four hex digits, in either case, and advances `at` past them. The length is
    // checked first so the loop never reads past `end`.
    unsigned Hex4()
    {
        if (end - at < 4)
            Error("expected four hexadecimal digits after \\u");
        unsigned code = 0;
        for (int i = 0; i < 4; ++i, ++at) {
            const char c = *at;
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= unsigned(c - 'A' + 10);
            else
                Error("expected four hexadecimal digits after \\u");
        }
        return code;
    }

    void String(std::string& text)
    {
        ++at;
        for (;;) {
            const char* plain = at;
            // A run of plain bytes is copied in one append, and the loop stops only at a quote, a
            // backslash or the end.
            while (at != end && *at != '"' && *at != '\\')
                ++at;
            text.append(plain, at);
            if (at == end)
                Error("a text is not closed");
            if (*at == '"') {
                ++at;
                return;
            }
            ++at;  // the backslash
            if (at == end)
                Error("a text is not closed");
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
                        if (low < 0xDC00 || low > 0xDFFF)
                            Error("expected the second half of a surrogate pair");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code <= 0xDFFF) {
                        at -= 6;
                        Error("the second half of a surrogate pair without its first half");
                    }
                    PutUtf8(text, code);
                    break;
                }
                // Moves back one byte so the error points at the unknown escape letter.
                default: --at; Error("unknown escape in a text");
            }
        }
    }

    // Checks the JSON number grammar by hand, then converts it. A leading '+' has no digit after
    // `first`, so it is reported as "expected a value".
    void Number(Node& node)
    {
        node.kind = Kind::Number;
        const char* first = at;
        if (at != end && *at == '-')
            ++at;
        const char* digits = at;
        while (at != end && *at >= '0' && *at <= '9')
            ++at;
        if (at == digits) {
            at = first;
            Error("expected a value");
        }
        bool integral = true;
        if (at != end && *at == '.') {
            integral = false;
            const char* fraction = ++at;
            while (at != end && *at >= '0' && *at <= '9')
                ++at;
            if (at == fraction)
                Error("expected digits after the decimal point");
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            integral = false;
            ++at;
            if (at != end && (*at == '+' || *at == '-'))
                ++at;
            const char* exponent = at;
            while (at != end && *at >= '0' && *at <= '9')
                ++at;
            if (at == exponent)
                Error("expected digits in the exponent");
        }
        // A number with no fraction or exponent is read exactly through int64 first, then through
        // uint64. For example, "18446744073709551615" fails int64 but fits uint64. Anything wider
        // falls through to the double read.
        if (integral) {
            // Whole numbers read as whole numbers first ("-0" keeps its sign, as "-0.0" does).
            std::int64_t signedValue = 0;
            if (std::from_chars(first, at, signedValue).ec == std::errc()) {
                // An integer read of "-0" gives 0, so the sign is put back by hand.
                node.number = signedValue == 0 && *first == '-' ? -0.0 : double(signedValue);
                return;
            }
            std::uint64_t unsignedValue = 0;
            if (*first != '-' && std::from_chars(first, at, unsignedValue).ec == std::errc()) {
                node.number = double(unsignedValue);
                return;
            }
        }
        double number = 0.0;
        // from_chars reports an error for out-of-range values. strtod then gives zero or a tiny
        // value for underflow (for example "1e-400") and infinity for overflow (for example
        // "1e400"), which is refused.
        if (std::from_chars(first, at, number).ec != std::errc()) {
            // Too small reads as the C library reads it (zero); too large is refused.
            number = std::strtod(std::string(first, at).c_str(), nullptr);
            if (!std::isfinite(number)) {
                at = first;
                Error("the number is out of range");
            }
        }
        node.number = number;
    }

    JsonDocument& document;
    const char* start;
    const char* at;
    const char* end;
    const std::string& what;
    // This holds every finished value whose container is still open. Each open container's
    // children start at the `base` it recorded.
    std::vector<Node> stack;  // the values read whose container is still open
    static constexpr std::uint32_t NoText = UINT32_MAX;
    std::uint32_t firstInvalidText = NoText;  // the offset in the texts of the first that is not UTF-8
};

JsonDocument::JsonDocument(std::string_view text, const std::string& what)
{
    // A UTF-8 byte-order mark (as some editors save) is not part of the text.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    JsonParser(*this, text.data(), text.data() + text.size(), what).Document();
}

// For example, in {"walls":[{"height":3}]} the value 3 gives "walls[0].height". A list item adds
// "[index]", and an object member adds its key, with a '.' unless the key comes first. The root
// gives an empty path.
std::string JsonValue::Path() const
{
    // From the value up to the document, then written top down.
    std::vector<std::uint32_t> chain;
    for (std::uint32_t n = node; document->nodes[n].parent != JsonDocument::NoParent; n = document->nodes[n].parent)
        chain.push_back(n);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const JsonDocument::Node& parent = document->nodes[document->nodes[*it].parent];
        const std::uint32_t offset = *it - parent.span.first;
        if (parent.kind == JsonDocument::Kind::Array) {
            path.append(1, '[').append(std::to_string(offset)).append(1, ']');
        } else {
            if (!path.empty())
                path += '.';
            // A member's value sits at an odd offset, and its key is the node just before it.
            path.append(document->TextOf(document->nodes[parent.span.first + offset - 1]));
        }
    }
    return path;
}

namespace {

std::string Describe(JsonDocument::Kind kind)
{
    switch (kind) {
        case JsonDocument::Kind::Null: return "null";
        case JsonDocument::Kind::Number: return "a number";
        case JsonDocument::Kind::String: return "a text";
        case JsonDocument::Kind::Bool: return "a boolean";
        case JsonDocument::Kind::Array: return "a list";
        case JsonDocument::Kind::Object: return "an object";
    }
    return "a value";
}

}  // namespace

void JsonValue::Fail(const std::string& message) const
{
    const std::string path = Path();
    // An empty path means the root, so the message names "document" instead.
    throw InputError((path.empty() ? std::string("document") : path) + ": " + message);
}

bool JsonValue::IsNull() const { return document->nodes[node].kind == JsonDocument::Kind::Null; }
bool JsonValue::IsNumber() const { return document->nodes[node].kind == JsonDocument::Kind::Number; }
bool JsonValue::IsString() const { return document->nodes[node].kind == JsonDocument::Kind::String; }
bool JsonValue::IsBool() const { return document->nodes[node].kind == JsonDocument::Kind::Bool; }
bool JsonValue::IsArray() const { return document->nodes[node].kind == JsonDocument::Kind::Array; }
bool JsonValue::IsObject() const { return document->nodes[node].kind == JsonDocument::Kind::Object; }

double JsonValue::Number() const
{
    const JsonDocument::Node& n = document->nodes[node];
    if (n.kind != JsonDocument::Kind::Number)
        Fail("expected a number, found " + Describe(n.kind));
    if (!std::isfinite(n.number))
        Fail("the number is not finite");
    return n.number;
}

Int64 JsonValue::Integer(Int64 min, Int64 max) const
{
    const double d = Number();
    // Accepts a number only if it is whole. For example, 3.0 gives 3, and 3.5 is refused.
    if (d != std::floor(d))
        Fail("expected a whole number, found " + FormatNumber(d));
    if (d < double(min) || d > double(max))
        Fail("the number is out of range " + std::to_string(min) + " to " + std::to_string(max));
    return Int64(d);
}

bool JsonValue::Bool() const
{
    const JsonDocument::Node& n = document->nodes[node];
    if (n.kind != JsonDocument::Kind::Bool)
        Fail("expected true or false, found " + Describe(n.kind));
    return n.flag;
}

std::string JsonValue::String() const
{
    const JsonDocument::Node& n = document->nodes[node];
    if (n.kind != JsonDocument::Kind::String)
        Fail("expected a text, found " + Describe(n.kind));
    return std::string(document->TextOf(n));
}

// The limit counts UTF-16 units, so a character above U+FFFF counts as two.
std::u16string JsonValue::Text(std::size_t maxUnits) const
{
    std::u16string text = GSText::Utf8ToUtf16(String());
    if (text.size() > maxUnits)
        Fail("the text is longer than " + std::to_string(maxUnits) + " characters");
    return text;
}

std::vector<JsonValue> JsonValue::Items() const
{
    const JsonDocument::Node& n = document->nodes[node];
    if (n.kind != JsonDocument::Kind::Array)
        Fail("expected a list, found " + Describe(n.kind));
    std::vector<JsonValue> items;
    items.reserve(n.span.count);
    for (std::uint32_t i = 0; i < n.span.count; ++i)
        items.emplace_back(*document, n.span.first + i);
    return items;
}

// Checks the list length and that every item is a finite number. The items are returned for the
// caller to read.
std::vector<JsonValue> JsonValue::Numbers(std::size_t minCount, std::size_t maxCount) const
{
    std::vector<JsonValue> items = Items();
    if (items.size() < minCount || items.size() > maxCount) {
        Fail(minCount == maxCount
                 ? "expected a list of " + std::to_string(minCount) + " numbers"
                 : "expected a list of " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " numbers");
    }
    for (const JsonValue& item : items)
        item.Number();
    return items;
}

namespace {

// The numbers of a list of `count` finite numbers; false for anything else.
bool PlainNumbers(const JsonDocument::Node* first, std::uint32_t count, double* out)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        if (first[i].kind != JsonDocument::Kind::Number || !std::isfinite(first[i].number))
            return false;
        out[i] = first[i].number;
    }
    return true;
}

}  // namespace

// The fast path avoids building a vector. Any other shape goes through Numbers, which gives the
// exact error message.
API_Coord JsonValue::Coord() const
{
    // Most points are plain pairs: read them without naming their items.
    const JsonDocument::Node& n = document->nodes[node];
    double xy[2];
    if (n.kind == JsonDocument::Kind::Array && n.span.count == 2 && PlainNumbers(&document->nodes[n.span.first], 2, xy))
        return API_Coord{xy[0], xy[1]};
    std::vector<JsonValue> numbers = Numbers(2, 2);
    return API_Coord{numbers[0].Number(), numbers[1].Number()};
}

API_Coord3D JsonValue::Coord3D() const
{
    const JsonDocument::Node& n = document->nodes[node];
    // The array is zeroed so that a 2-item fast path leaves z at 0, the same as the slow path
    // does.
    double xyz[3] = {0.0, 0.0, 0.0};
    if (n.kind == JsonDocument::Kind::Array && (n.span.count == 2 || n.span.count == 3) &&
        PlainNumbers(&document->nodes[n.span.first], n.span.count, xyz))
        return API_Coord3D{xyz[0], xyz[1], xyz[2]};
    std::vector<JsonValue> numbers = Numbers(2, 3);
    return API_Coord3D{numbers[0].Number(), numbers[1].Number(), numbers.size() > 2 ? numbers[2].Number() : 0.0};
}

JsonObject JsonValue::Object() const { return JsonObject(*this); }

// Writes the value back as compact JSON, keeping list and member order. Keys go through the String
// case, so they are quoted.
std::string JsonValue::ToJson() const
{
    const JsonDocument::Node& n = document->nodes[node];
    switch (n.kind) {
        case JsonDocument::Kind::Null: return "null";
        case JsonDocument::Kind::Bool: return n.flag ? "true" : "false";
        case JsonDocument::Kind::Number: return FormatNumber(n.number);
        case JsonDocument::Kind::String: return QuoteJson(std::string(document->TextOf(n)));
        case JsonDocument::Kind::Array: {
            std::string out = "[";
            for (std::uint32_t i = 0; i < n.span.count; ++i) {
                if (i)
                    out += ',';
                out += JsonValue(*document, n.span.first + i).ToJson();
            }
            return out + "]";
        }
        case JsonDocument::Kind::Object: {
            std::string out = "{";
            for (std::uint32_t i = 0; i < n.span.count; ++i) {
                if (i)
                    out += ',';
                out += JsonValue(*document, n.span.first + 2 * i).ToJson();
                out += ':';
                out += JsonValue(*document, n.span.first + 2 * i + 1).ToJson();
            }
            return out + "}";
        }
    }
    return "null";
}

// An object with more than 16 members gets an index sorted by key, for binary search. Read marks
// use one 64-bit word, plus a flag vector for members past 64. For example, 70 members give 6
// extra flags.
JsonObject::JsonObject(const JsonValue& value) : value(value)
{
    const JsonDocument::Node& n = value.document->nodes[value.node];
    if (n.kind != JsonDocument::Kind::Object)
        value.Fail("expected an object, found " + Describe(n.kind));
    count = n.span.count;
    if (count > 16) {
        sorted.resize(count);
        for (std::uint32_t i = 0; i < count; ++i)
            sorted[i] = i;
        std::sort(sorted.begin(), sorted.end(), [this](std::uint32_t a, std::uint32_t b) { return KeyAt(a) < KeyAt(b); });
    }
    if (count > 64)
        readMore.assign(count - 64, false);
}

std::string_view JsonObject::KeyAt(std::size_t member) const
{
    const JsonDocument& document = *value.document;
    return document.TextOf(document.nodes[document.nodes[value.node].span.first + 2 * member]);
}

std::size_t JsonObject::IndexOf(std::string_view key) const
{
    if (sorted.empty()) {
        // Most look-ups in a small object miss: a name of another length or
        // first letter is passed over without comparing the rest.
        const JsonDocument& document = *value.document;
        // Keys are the even nodes of the span, so `name` steps by 2. A name is compared in full
        // only after its length and first byte match.
        const JsonDocument::Node* name = &document.nodes[document.nodes[value.node].span.first];
        for (std::size_t i = 0; i < count; ++i, name += 2) {
            const char* text = document.texts.data() + name->span.first;
            if (name->span.count == key.size() &&
                (key.empty() || (text[0] == key[0] && std::memcmp(text, key.data(), key.size()) == 0)))
                return i;
        }
        return None;
    }
    auto it = std::lower_bound(sorted.begin(), sorted.end(), key,
                               [this](std::uint32_t member, std::string_view k) { return KeyAt(member) < k; });
    // Keys are unique because the parser refuses repeats, so at most one member can match.
    return it != sorted.end() && KeyAt(*it) == key ? *it : None;
}

void JsonObject::MarkRead(std::size_t member)
{
    if (member < 64)
        readBits |= std::uint64_t(1) << member;
    else
        readMore[member - 64] = true;
}

bool JsonObject::WasRead(std::size_t member) const
{
    return member < 64 ? (readBits >> member & 1) != 0 : bool(readMore[member - 64]);
}

// Returns member indexes in key order, reusing the sorted index when one exists.
std::vector<std::size_t> JsonObject::InKeyOrder() const
{
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = sorted.empty() ? i : sorted[i];
    if (sorted.empty())
        std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return KeyAt(a) < KeyAt(b); });
    return order;
}

bool JsonObject::Has(std::string_view key) const { return IndexOf(key) != None; }

std::optional<JsonValue> JsonObject::Get(std::string_view key)
{
    const std::size_t member = IndexOf(key);
    if (member == None)
        return std::nullopt;
    MarkRead(member);
    // A member's value node is at 2*member+1 within the span.
    return JsonValue(*value.document, value.document->nodes[value.node].span.first + std::uint32_t(2 * member + 1));
}

JsonValue JsonObject::Need(std::string_view key)
{
    std::optional<JsonValue> member = Get(key);
    if (!member)
        Fail("the member \"" + std::string(key) + "\" is missing");
    return *member;
}

// Marks a member as read without returning it, so that Finish accepts a member the caller chooses
// to ignore.
void JsonObject::Skip(std::string_view key)
{
    const std::size_t member = IndexOf(key);
    if (member != None)
        MarkRead(member);
}

// A quick pass returns as soon as every member is read. Otherwise, the unread member reported is
// the first in key order, not in document order.
void JsonObject::Finish() const
{
    bool every = true;
    for (std::size_t i = 0; i < count && every; ++i)
        every = WasRead(i);
    if (every)
        return;
    for (std::size_t member : InKeyOrder()) {
        if (!WasRead(member))
            Fail("unknown member \"" + std::string(KeyAt(member)) + "\"");
    }
}

// Keys are returned in key order, not in document order.
std::vector<std::string> JsonObject::Keys() const
{
    std::vector<std::string> keys;
    for (std::size_t member : InKeyOrder())
        keys.emplace_back(KeyAt(member));
    return keys;
}

}  // namespace driver
