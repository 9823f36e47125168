// What a plan picture's legend says: each family drawn with its symbol's
// style and its count, and a style's stroke colour from the picture's style
// block.
#pragma once

#include <map>
#include <regex>
#include <string>

namespace zarvotest {

struct LegendEntry {
    std::size_t count = 0;
    std::string symbol;
};

inline std::map<std::string, LegendEntry> LegendOf(const std::string& svg)
{
    static const std::regex entry(R"re(<g class="legend-entry" data-family="([^"]*)" data-count="(\d+)"><\w+ class="([^"]*)")re");
    std::map<std::string, LegendEntry> legend;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), entry); it != std::sregex_iterator(); ++it)
        legend[(*it)[1]] = LegendEntry{std::stoul((*it)[2]), (*it)[3]};
    return legend;
}

// The stroke of a style's rule ("#1d4e89", "none"); empty when the picture has no rule for it.
inline std::string StrokeOf(const std::string& svg, const std::string& style)
{
    const std::regex rule("\\." + style + "\\{[^}]*stroke:([^;}]*)");
    std::smatch match;
    return std::regex_search(svg, match, rule) ? match[1].str() : std::string();
}

}  // namespace zarvotest
