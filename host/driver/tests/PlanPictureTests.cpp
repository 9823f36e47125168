// The plan picture: well-formed SVG with one group per element, fitted with
// y up.
#include <gmock/gmock.h>

#include <regex>

#include "DriverFixture.hpp"

using drivertest::PlainSession;
using testing::HasSubstr;

namespace {

// Checks that the tags nest and close, that attributes are quoted and that
// text holds no raw markup characters; returns the first fault.
std::string XmlFault(const std::string& xml)
{
    std::vector<std::string> open;
    std::size_t i = 0;
    static const std::regex tag(R"(^<(/?)([A-Za-z][\w:-]*)((\s+[\w:-]+="[^"<]*")*)\s*(/?)>$)");
    while (i < xml.size()) {
        const std::size_t lt = xml.find('<', i);
        const std::string text = xml.substr(i, lt == std::string::npos ? std::string::npos : lt - i);
        if (text.find('>') != std::string::npos) return "a raw '>' in text";
        for (std::size_t amp = text.find('&'); amp != std::string::npos; amp = text.find('&', amp + 1)) {
            if (!std::regex_search(text.substr(amp), std::regex("^&(amp|lt|gt|quot|apos);"))) return "a raw '&' in text";
        }
        if (lt == std::string::npos) break;
        const std::size_t gt = xml.find('>', lt);
        if (gt == std::string::npos) return "an unclosed tag";
        const std::string t = xml.substr(lt, gt - lt + 1);
        i = gt + 1;
        if (t.rfind("<?xml", 0) == 0) continue;
        std::smatch m;
        if (!std::regex_match(t, m, tag)) return "a malformed tag: " + t;
        if (m[1] == "/") {
            if (open.empty() || open.back() != m[2]) return "a closing tag out of place: " + t;
            open.pop_back();
        } else if (m[5] != "/") {
            open.push_back(m[2]);
        }
    }
    return open.empty() ? std::string() : "unclosed <" + open.back() + ">";
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

}  // namespace

TEST(PlanPicture, IsWellFormedWithAGroupPerElement)
{
    auto session = PlainSession();
    session->LoadModel(R"({
      "layers": [{"index": 1, "name": "a"}, {"index": 2, "name": "b", "hidden": true}],
      "elements": [
        {"type": "slab", "id": "s<1>", "contours": [[[0, 0], [10, 0, 0.5], [10, 8], [0, 8]], [[2, 2], [3, 2], [3, 3], [2, 3]]]},
        {"type": "wall", "id": "w1", "begC": [0, 0], "endC": [10, 0], "thickness": 0.3},
        {"type": "door", "id": "d1", "part": "TestDoor", "owner": "w1", "objLoc": 2, "width": 0.9},
        {"type": "zone", "id": "z1", "roomName": "客厅 & 餐厅", "pos": [5, 4], "contours": [[[0, 0], [10, 0], [10, 8], [0, 8]]]},
        {"type": "object", "id": "o1", "part": "TestBox", "pos": [5, 5], "angle": 0.3, "layer": 2},
        {"type": "line", "id": "l1", "begC": [0, 10], "endC": [10, 10]},
        {"type": "text", "id": "t1", "loc": [1, 9], "content": "a < b"},
        {"type": "polyline", "id": "p1", "contours": [[[0, 12], [4, 12, 1.0], [6, 14]]]},
        {"type": "hotspot", "id": "h1", "pos": [-1, -1]}
      ]
    })");
    const std::string svg = session->Svg();
    EXPECT_EQ(XmlFault(svg), "");
    EXPECT_EQ(Count(svg, "<g "), 9u);
    EXPECT_THAT(svg, HasSubstr("<title>object o1: TestBox</title>"));
    EXPECT_THAT(svg, HasSubstr("data-ref=\"s&lt;1&gt;\""));
    EXPECT_THAT(svg, HasSubstr("class=\"hole\""));
    EXPECT_THAT(svg, HasSubstr("class=\"element object hidden-layer\""));
    EXPECT_THAT(svg, HasSubstr(">客厅 &amp; 餐厅</text>"));

    // Y up: the line at y = 10 is drawn above the wall at y = 0; the hotspot
    // at the lower left is inside the margin.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, std::regex(R"re(<g [^>]*data-ref="l1"[^>]*>\s*<title>[^<]*</title>\s*<path class="line"[^>]* d="M ([\d.]+) ([\d.]+))re")));
    const double lineY = std::stod(m[2]);
    ASSERT_TRUE(std::regex_search(svg, m, std::regex(R"re(data-ref="h1"[^>]*>\s*<title>[^<]*</title>\s*<circle class="marker"[^>]* cx="([\d.]+)" cy="([\d.]+)")re")));
    EXPECT_DOUBLE_EQ(std::stod(m[1]), 40.0);
    EXPECT_GT(std::stod(m[2]), lineY);
}

TEST(PlanPicture, ArcsWithHugeAnglesAreDrawnAtOnce)
{
    auto session = PlainSession();
    session->LoadModel(R"({"elements": [
        {"type": "arc", "id": "a1", "r": 1, "begAng": 0, "endAng": 1e20},
        {"type": "arc", "id": "a2", "r": 1, "begAng": 1e20, "endAng": 0},
        {"type": "arc", "id": "a3", "r": 1, "begAng": -1e308, "endAng": 1e308},
        {"type": "polyline", "id": "p1", "contours": [[[0, 0], [1, 0, 1e20], [2, 0]]]}]})");
    const std::string svg = session->Svg();
    EXPECT_EQ(XmlFault(svg), "");
    EXPECT_EQ(Count(svg, "<g "), 4u);
}

TEST(PlanPicture, DimensionsShowWitnessLinesTheirLineAndEachSegmentsLength)
{
    driver::SessionOptions options;
    options.loadAddOn = false;
    options.addOnFiles = false;
    driver::Session session(R"({"elements": [{"type": "dimension", "id": "d", "refC": [0, 2], "direction": [1, 0],
        "dimElems": [{"loc": [1.5, 0]}, {"loc": [0, 0]}, {"loc": [4, 0.5]}]}]})",
                            options);
    const std::string svg = session.Svg();
    EXPECT_NE(svg.find("class=\"dimension-witness\""), std::string::npos) << svg;
    EXPECT_NE(svg.find(">1500<"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">2500<"), std::string::npos) << svg;
}
