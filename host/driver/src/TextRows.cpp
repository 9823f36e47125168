#include "TextRows.hpp"

#include <cstddef>

namespace driver {

namespace {

bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A character whose first byte is `lead` is wide from U+2000 on (the CJK
// characters and punctuation, full-width forms and the like).
bool Wide(char lead) { return static_cast<unsigned char>(lead) >= 0xE2; }

// What the character a byte starts adds to a text's width, in ems; a byte
// that continues a character, nothing.
double CharEms(char c) { return Continues(c) ? 0.0 : Wide(c) ? 1.0 : 0.6; }

// Rows apart by less than this are taken as fitting: sums of 0.6 are not exact.
constexpr double Slack = 1e-9;

std::string_view WithoutTrailingSpaces(std::string_view row)
{
    while (!row.empty() && row.back() == ' ')
        row.remove_suffix(1);
    return row;
}

// The line `line` wrapped into rows no wider than `ems`, added to `rows`.
void AddWrapped(std::vector<std::string_view>& rows, std::string_view line, double ems)
{
    constexpr std::size_t None = std::string_view::npos;
    std::size_t start = 0;  // the row's first byte
    double width = 0.0;     // of the row up to i
    // The last place the row may be broken: its end, the next row's start,
    // and the width up to that start.
    std::size_t breakEnd = None, breakNext = 0;
    double widthAtNext = 0.0;
    bool afterWide = false;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            std::size_t next = i;
            while (next < line.size() && line[next] == ' ')
                ++next;
            width += 0.6 * double(next - i);
            if (i > start)
                breakEnd = i, breakNext = next, widthAtNext = width;
            afterWide = false;
            i = next;  // spaces hang past the row's end: they never break it
            continue;
        }
        const bool wide = Wide(line[i]);
        if (i > start && (wide || afterWide) && line[i - 1] != ' ')
            breakEnd = i, breakNext = i, widthAtNext = width;
        const double charEms = CharEms(line[i]);
        if (i > start && width + charEms > ems + Slack) {
            if (breakEnd != None) {
                rows.push_back(line.substr(start, breakEnd - start));
                start = breakNext, width -= widthAtNext;
            } else {
                // A word wider than the row (or spaces that begin the line
                // and leave no room for it): broken before this character.
                const std::string_view row = WithoutTrailingSpaces(line.substr(start, i - start));
                if (!row.empty())
                    rows.push_back(row);
                start = i, width = 0.0;
            }
            breakEnd = None;
            continue;  // the character again, on the next row
        }
        width += charEms;
        afterWide = wide;
        for (++i; i < line.size() && Continues(line[i]);)
            ++i;
    }
    rows.push_back(WithoutTrailingSpaces(line.substr(start)));
}

}  // namespace

double TextEms(std::string_view text)
{
    double ems = 0.0;
    for (const char c : text)
        ems += CharEms(c);
    return ems;
}

std::vector<std::string_view> TextRows(std::string_view text, double ems)
{
    std::vector<std::string_view> rows;
    auto add = [&](std::string_view line) {
        if (ems > 0.0)
            AddWrapped(rows, line, ems);
        else
            rows.push_back(line);
    };
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        add(text.substr(from, i - from));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        from = i + 1;
    }
    add(text.substr(from));
    return rows;
}

}  // namespace driver
