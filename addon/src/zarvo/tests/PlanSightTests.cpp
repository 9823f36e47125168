// The sight check the bundled examples' pictures go through: what it counts
// as in sight, on small pictures whose geometry is worked out by hand. A
// text of 12 pixels with a halo 0.3 em wide covers, round its characters'
// box (an em above its baseline, a quarter below, 0.6 em a character), 1.8
// pixels more on each side.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "PlanSight.hpp"

namespace {

const char* const Styles = R"(<style>
path,circle{fill:none;stroke:#000000;stroke-width:1;fill-rule:evenodd}
text{font-family:sans-serif;font-size:12px;fill:#000000;stroke:#ffffff;stroke-opacity:0.85;stroke-width:0.3em;stroke-linejoin:round;paint-order:stroke}
.marker{fill:#d35400;stroke:none}
.tag{fill:#ffffff;stroke:#8e44ad;stroke-width:1}
.plain{fill:none;stroke:#000000;stroke-width:1}
</style>
)";

// A picture of one element's shape, in the marks' group or not, and then a
// text "ab" of another element, its box from (100, 88) to (114.4, 103).
std::string Picture(const std::string& shape, bool amongMarks)
{
    std::string svg = std::string("<svg>\n") + Styles + "<g id=\"e1\"><title>object o</title></g>\n";
    svg += amongMarks ? "<g id=\"marks\">\n<g class=\"marks\" data-of=\"e1\">" + shape + "</g>\n</g>\n"
                      : "<g><title>object p</title>" + shape + "</g>\n";
    svg += "<g><title>text t</title><text x=\"100\" y=\"100\">ab</text></g>\n</svg>\n";
    return svg;
}

TEST(PlanSight, AMarkIsInSightOnlyWholeAndAShapeOfNoExtentNever)
{
    struct Case {
        const char* what;
        const char* style;
        std::string shape;
        bool amongMarks;
        std::size_t seen;
    };
    const Case cases[] = {
        {"a dot clear of the text and its halo", "marker", R"(<circle class="marker" cx="100" cy="110" r="3"/>)", true, 1},
        // The dot's top (104) lies under the halo (to 104.8) alone.
        {"a dot under the halo's edge", "marker", R"(<circle class="marker" cx="100" cy="107" r="3"/>)", true, 0},
        {"a dot half under the text, on its baseline's start", "marker", R"(<circle class="marker" cx="100" cy="100" r="3"/>)",
         true, 0},
        {"a ring its top under the text", "tag", R"(<circle class="tag" cx="107" cy="112" r="12"/>)", true, 0},
        {"the ring, not among the marks", "tag", R"(<circle class="tag" cx="107" cy="112" r="12"/>)", false, 1},
        {"a dot wholly under the text, not among the marks", "marker", R"(<circle class="marker" cx="107" cy="95" r="2"/>)",
         false, 0},
        {"a box of some height", "tag", R"(<path class="tag" d="M200 200l40 0l0 10l-40 0Z"/>)", false, 1},
        {"a box of no height", "tag", R"(<path class="tag" d="M200 200l40 0l0 0l-40 0Z"/>)", false, 0},
        {"a line", "plain", R"(<path class="plain" d="M200 200l0 0l30 0"/>)", false, 1},
        {"a line of no length", "plain", R"(<path class="plain" d="M200 200l0 0l0 0"/>)", false, 0},
    };
    for (const Case& c : cases) {
        const std::map<std::string, zarvotest::StyleSight> sight = zarvotest::SightOf(Picture(c.shape, c.amongMarks));
        ASSERT_EQ(sight.count(c.style), 1u) << c.what;
        EXPECT_EQ(sight.at(c.style).drawn.size(), 1u) << c.what;
        EXPECT_EQ(sight.at(c.style).seen.size(), c.seen) << c.what;
    }
}

}  // namespace
