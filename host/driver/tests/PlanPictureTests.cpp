// The plan picture: well-formed SVG with one group per element, fitted with
// y up.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>

#include "CommandLineFixture.hpp"
#include "DriverFixture.hpp"
#include "PartDrawing.hpp"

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
        if (text.find('>') != std::string::npos)
            return "a raw '>' in text";
        for (std::size_t amp = text.find('&'); amp != std::string::npos; amp = text.find('&', amp + 1)) {
            if (!std::regex_search(text.substr(amp), std::regex("^&(amp|lt|gt|quot|apos);")))
                return "a raw '&' in text";
        }
        if (lt == std::string::npos)
            break;
        const std::size_t gt = xml.find('>', lt);
        if (gt == std::string::npos)
            return "an unclosed tag";
        const std::string t = xml.substr(lt, gt - lt + 1);
        i = gt + 1;
        if (t.rfind("<?xml", 0) == 0)
            continue;
        std::smatch m;
        if (!std::regex_match(t, m, tag))
            return "a malformed tag: " + t;
        if (m[1] == "/") {
            if (open.empty() || open.back() != m[2])
                return "a closing tag out of place: " + t;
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
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        ++n;
    return n;
}

// The points a path's data goes through, as the picture writes it: "M x y"
// and "L x y", "l dx dy" from the point before, an arc's end ("A rx ry
// rotation large sweep x y") and Z.
std::vector<std::pair<double, double>> PathPoints(const std::string& d)
{
    std::vector<std::pair<double, double>> points;
    const char* c = d.c_str();
    auto number = [&c]() {
        char* end = nullptr;
        const double value = std::strtod(c, &end);
        c = end;
        return value;
    };
    while (*c != '\0') {
        const char command = *c++;
        if (command == 'M' || command == 'L' || command == 'l') {
            const double x = number(), y = number();
            if (command == 'l' && !points.empty())
                points.emplace_back(points.back().first + x, points.back().second + y);
            else
                points.emplace_back(x, y);
        } else if (command == 'A') {
            for (int k = 0; k < 5; ++k)
                number();
            const double x = number(), y = number();
            points.emplace_back(x, y);
        } else if (command != 'Z' && command != ' ') {
            break;
        }
    }
    return points;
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
    EXPECT_EQ(Count(svg, "<title>"), 9u);
    EXPECT_THAT(svg, HasSubstr("<title>object o1: TestBox</title>"));
    EXPECT_THAT(svg, HasSubstr("<title>slab s&lt;1&gt;</title>"));
    EXPECT_THAT(svg, HasSubstr("class=\"hole\""));
    EXPECT_THAT(svg, HasSubstr("<g class=\"layer hidden-layer\" data-layer=\"2\" opacity=\"0.25\">\n<g id=\"e5\"><title>object "
                               "o1: TestBox</title>"));
    EXPECT_THAT(svg, HasSubstr(">客厅 &amp; 餐厅</text>"));

    // Y up: the line at y = 10 is drawn above the wall at y = 0; the hotspot
    // at the lower left is inside the margin.
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(svg, m, std::regex(R"re(<title>line l1</title>\s*<path class="line"[^>]* d="M([\d.]+) ([\d.]+))re")));
    const double lineY = std::stod(m[2]);
    ASSERT_TRUE(std::regex_search(
        svg, m,
        std::regex(R"re(<title>hotspot h1</title>\s*<circle class="marker"[^>]* cx="([\d.]+)" cy="([\d.]+)" r="([\d.]+)")re")));
    EXPECT_DOUBLE_EQ(std::stod(m[1]), 40.0 + std::stod(m[3]));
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
    EXPECT_EQ(Count(svg, "<title>"), 4u);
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

namespace {

// The picture's width and height.
std::pair<double, double> PictureSize(const std::string& svg)
{
    std::smatch m;
    if (!std::regex_search(svg, m, std::regex(R"re(<svg [^>]*width="([\d.]+)" height="([\d.]+)")re")))
        return {0.0, 0.0};
    return {std::stod(m[1]), std::stod(m[2])};
}

// The legend's entries: family name to its count.
std::map<std::string, int> LegendCounts(const std::string& svg)
{
    std::map<std::string, int> counts;
    static const std::regex entry(R"re(<g class="legend-entry" data-family="([^"]*)" data-count="(\d+)">)re");
    for (std::sregex_iterator it(svg.begin(), svg.end(), entry), end; it != end; ++it)
        counts[(*it)[1]] = std::stoi((*it)[2]);
    return counts;
}

// A text of the drawing (the legend left out) as the picture places it.
struct DrawnText {
    double x, y, angle;
    bool centred, middle;  // centred along its direction; and across it, its middle on (x, y)
    std::string text, style;
};

std::vector<DrawnText> DrawnTexts(const std::string& svg)
{
    std::vector<DrawnText> texts;
    const std::string drawing = svg.substr(0, svg.find("<g id=\"legend\">"));
    static const std::regex text(
        R"re(<text class="([^"]*)" x="([-\d.]+)" y="([-\d.]+)"( text-anchor="middle")?( dominant-baseline="central")?(?: transform="rotate\(([-\d.]+) [^"]*\)")?>([^<]*)</text>)re");
    for (std::sregex_iterator it(drawing.begin(), drawing.end(), text), end; it != end; ++it) {
        const std::smatch& m = *it;
        texts.push_back(DrawnText{std::stod(m[2]), std::stod(m[3]), m[6].matched ? std::stod(m[6]) : 0.0, m[4].matched,
                                  m[5].matched, m[7], m[1]});
    }
    return texts;
}

// A drawn text's font size, from the picture's style block.
double FontSize(const std::string& svg)
{
    std::smatch m;
    if (!std::regex_search(svg, m, std::regex(R"re(\ntext\{[^}]*font-size:([\d.]+)px)re")))
        return 0.0;
    return std::stod(m[1]);
}

// A text's width in pixels: a CJK character an em, any other 0.6 em.
double TextWidth(const std::string& text, double font)
{
    double ems = 0.0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80)
            ems += c >= 0xE2 ? 1.0 : 0.6;
    }
    return ems * font;
}

}  // namespace

TEST(PlanPicture, TheLegendCountsEachFamilyDrawnWithItsSymbol)
{
    auto session = PlainSession();
    headless::LibraryPart keel;
    keel.index = Int32(session->Host().LibraryParts().size()) + 1;
    keel.name = GS::UniString("TestKeel 1");
    session->Host().LibraryParts().push_back(keel);
    headless::LibraryPart box = keel;
    box.index = keel.index + 1;
    box.name = GS::UniString("TestBox 24");
    session->Host().LibraryParts().push_back(box);
    driver::RegisterPartDrawer("TestKeel", [](driver::PlanCanvas& canvas, const driver::PlanObject& object) {
        canvas.Line(object.element.object.pos, {object.element.object.pos.x + 1.0, object.element.object.pos.y}, "keel-main");
        canvas.Family("主龙骨", "keel-main");
    });
    session->LoadModel(R"({"stories": [{"index": 0, "name": "一层"}, {"index": 1, "name": "二层"}],
      "elements": [
        {"type": "wall", "id": "w1", "begC": [0, 0], "endC": [10, 0]},
        {"type": "wall", "id": "w2", "begC": [10, 0], "endC": [10, 8]},
        {"type": "wall", "id": "w3", "begC": [0, 0], "endC": [0, 8], "story": 1},
        {"type": "zone", "id": "z1", "roomName": "a", "pos": [5, 4], "contours": [[[0, 0], [10, 0], [10, 8], [0, 8]], [[1, 1], [2, 1], [2, 2]]]},
        {"type": "object", "id": "k1", "part": "TestKeel 1", "pos": [1, 1]},
        {"type": "object", "id": "k2", "part": "TestKeel 1", "pos": [1, 2]},
        {"type": "object", "id": "k3", "part": "TestKeel 1", "pos": [1, 3]},
        {"type": "object", "id": "b1", "part": "TestBox", "pos": [5, 5]},
        {"type": "object", "id": "b2", "part": "TestBox 24", "pos": [7, 5]},
        {"type": "dimension", "id": "d1", "refC": [0, -1], "direction": [1, 0], "dimElems": [{"loc": [0, 0]}, {"loc": [10, 0]}]}
      ]})");
    const std::string svg = session->Svg();
    EXPECT_EQ(XmlFault(svg), "");
    // One entry per family on the story shown, with its count of elements.
    const std::map<std::string, int> expected = {{"Wall", 2},    {"Zone", 1},       {"主龙骨", 3},
                                                 {"TestBox", 1}, {"TestBox 24", 1}, {"Dimension", 1}};
    EXPECT_EQ(LegendCounts(svg), expected) << svg;
    // The count reads apart from a name that ends in a number.
    EXPECT_THAT(svg, HasSubstr(">TestBox 24 ×1</text>"));
    EXPECT_THAT(svg, HasSubstr(">主龙骨 ×3</text>"));
    EXPECT_EQ(Count(svg, "<g id=\"legend\">"), 1u);
    // Symbols in their family's style: the keel's a line, the zone's its area,
    // a dimension's its dimension line (not the faint witness lines drawn first).
    EXPECT_THAT(svg, HasSubstr(R"(data-family="主龙骨" data-count="3"><path class="keel-main")"));
    EXPECT_THAT(svg, HasSubstr(R"(data-family="Zone" data-count="1"><rect class="zone")"));
    EXPECT_THAT(svg, HasSubstr(R"(data-family="Dimension" data-count="1"><path class="dimension")"));
    EXPECT_THAT(svg, HasSubstr(">Story 0: 一层</text>"));
    EXPECT_THAT(svg, HasSubstr("<g id=\"scale\">"));
    // The scale bar's length in pixels is its label's length at the picture's scale (10 m over 1000 pixels).
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        svg, m, std::regex(R"re(class="scale-bar" d="M[\d.]+ [\d.]+v4h([\d.]+)v-4"/><text[^>]*>([\d.]+) m<)re")));
    EXPECT_NEAR(std::stod(m[1]), std::stod(m[2]) * 100.0, 3.0);
}

TEST(PlanPicture, FamiliesAreDrawnInLayersWhateverTheirOrder)
{
    auto session = PlainSession();
    // Created top first: the text, the line, a fill traced over the wall,
    // the wall, the slab.
    session->LoadModel(R"({"elements": [
        {"type": "text", "id": "t", "loc": [1, 1], "content": "x"},
        {"type": "line", "id": "l", "begC": [0, 1], "endC": [4, 1]},
        {"type": "wall", "id": "w", "begC": [0, 0], "endC": [4, 0]},
        {"type": "fill", "id": "f", "contours": [[[1, 1], [2, 1], [2, 2], [1, 2]]]},
        {"type": "slab", "id": "s", "contours": [[[0, 0], [4, 0], [4, 4], [0, 4]]]},
        {"type": "zone", "id": "z", "roomName": "r", "pos": [2, 2], "contours": [[[0, 0], [4, 0], [4, 4], [0, 4]], [[1, 1], [2, 1], [2, 2]]]}]})");
    const std::string svg = session->Svg();
    std::vector<std::size_t> at;
    for (const char* ref : {"s", "z", "w", "f", "l", "t"})
        at.push_back(svg.find(" " + std::string(ref) + "</title>"));
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << svg;
    // Within the zone, its hole's outline over its area.
    ASSERT_EQ(std::count(at.begin(), at.end(), std::string::npos), 0) << svg;
    const std::string zone = svg.substr(at[1], svg.find("</g>", at[1]) - at[1]);
    EXPECT_LT(zone.find("class=\"zone\""), zone.find("class=\"hole\"")) << zone;
}

// A drawing's hatch of a column lies where the column rebuilt from it stands:
// the fill is painted over the column, and the column shows through it.
TEST(PlanPicture, AFillIsTracedOverTheColumnUnderItSeeThrough)
{
    auto session = PlainSession();
    session->LoadModel(R"({"elements": [
        {"type": "fill", "id": "f", "contours": [[[0, 0], [0.4, 0], [0.4, 0.4], [0, 0.4]]]},
        {"type": "column", "id": "c", "origoPos": [0.2, 0.2], "coreWidth": 0.4, "coreDepth": 0.4}]})");
    const std::string svg = session->Svg();
    const std::size_t column = svg.find("<title>column c</title>"), fill = svg.find("<title>fill f</title>");
    ASSERT_NE(column, std::string::npos) << svg;
    ASSERT_NE(fill, std::string::npos) << svg;
    EXPECT_LT(column, fill) << svg;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, std::regex(R"re(\n\.fill\{[^}]*fill-opacity:([\d.]+))re"))) << svg;
    EXPECT_LT(std::stod(m[1]), 1.0);
}

// An elevation looks east from a cut line at x 4: the south wall, made first,
// runs through the cut line, the east wall stands beyond it at x 5. What
// stands nearer is painted over what lies farther, whatever the order the
// elements were made in: the east wall first, then the south wall and the
// door in it, though the door itself lies beyond the cut line.
TEST(PlanPicture, AViewPaintsWhatLiesFartherFirst)
{
    auto session = PlainSession();
    session->LoadModel(R"({"elements": [
        {"type": "wall", "id": "south", "begC": [-0.2, -0.2], "endC": [5.2, -0.2], "thickness": 0.2, "height": 3},
        {"type": "wall", "id": "east", "begC": [5.2, -0.2], "endC": [5.2, 4.2], "thickness": 0.2, "height": 3},
        {"type": "door", "id": "door", "owner": "south", "objLoc": 4.9, "width": 0.6, "height": 2.1},
        {"type": "elevation", "id": "e", "contours": [[[4, -0.3], [4, 3.7]], [[5.5, -0.3], [5.5, 3.7]]]}]})");
    session->Run(R"([{"action": "view", "marker": "e"}, {"action": "picture", "view": "e"}, {"action": "view"}])");
    const std::string svg = session->ViewSvg("e");
    std::vector<std::size_t> at;
    for (const char* ref : {"e:east of east", "e:south of south", "e:door of door"})
        at.push_back(svg.find(ref));
    ASSERT_EQ(std::count(at.begin(), at.end(), std::string::npos), 0) << svg;
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << svg;
    EXPECT_THAT(svg, HasSubstr(R"(data-family="Wall" data-count="2")"));
}

TEST(PlanPicture, MarksAndTextsAreDrawnOverEveryElementEachKeepingItsGroup)
{
    auto session = PlainSession();
    // The zone's name under a slab, an object, a wall and a line made after it.
    session->LoadModel(R"({"layers": [{"index": 1, "name": "a"}, {"index": 2, "name": "b", "hidden": true}], "elements": [
        {"type": "zone", "id": "z", "roomName": "客厅", "pos": [2, 2], "layer": 2, "contours": [[[0, 0], [4, 0], [4, 4], [0, 4]]]},
        {"type": "slab", "id": "s", "contours": [[[1, 1], [3, 1], [3, 3], [1, 3]]]},
        {"type": "object", "id": "o", "part": "TestBox", "pos": [1.9, 1.9]},
        {"type": "wall", "id": "w", "begC": [1.5, 2], "endC": [3, 2], "thickness": 0.3},
        {"type": "line", "id": "l", "begC": [0, 2.1], "endC": [4, 2.1]},
        {"type": "dimension", "id": "d", "refC": [0, 1], "direction": [1, 0], "dimElems": [{"loc": [0, 0]}, {"loc": [4, 0]}]},
        {"type": "text", "id": "t", "loc": [1, 3], "content": "note"}]})");
    const std::string svg = session->Svg();
    EXPECT_EQ(XmlFault(svg), "");
    EXPECT_EQ(Count(svg, "<title>"), 7u);
    const std::size_t name = svg.find(">客厅</text>");
    ASSERT_NE(name, std::string::npos);
    for (const char* shape :
         {"class=\"zone\"", "class=\"slab\"", "class=\"object\"", "class=\"wall\"", "class=\"line\"", "class=\"dimension\""})
        EXPECT_LT(svg.substr(0, svg.find("<g id=\"legend\">")).rfind(shape), name) << shape;
    // In a group of texts naming its element, faint as its layer, after the
    // element groups; a text element keeps its own group.
    EXPECT_THAT(svg, HasSubstr(R"(<g class="texts" data-of="e1" opacity="0.25"><text class="zone-name")"));
    EXPECT_THAT(svg, HasSubstr(R"(<g class="texts" data-of="e6"><text class="dimension-text")"));
    // The object's mark at its origin, under the wall and the line where it
    // stands in the object's group, goes over them and under the text element.
    const std::size_t marks = svg.find("<g id=\"marks\">\n<g class=\"marks\" data-of=\"e3\"><circle class=\"marker\"");
    ASSERT_NE(marks, std::string::npos) << svg;
    EXPECT_LT(svg.find("<title>line l</title>"), marks);
    EXPECT_LT(marks, svg.find("<title>text t</title>"));
    // The groups they name are there, and only elements with marks or texts apart carry an id.
    EXPECT_THAT(svg, HasSubstr(R"(<g id="e1"><title>zone z)"));
    EXPECT_THAT(svg, HasSubstr(R"(<g id="e3"><title>object o)"));
    EXPECT_THAT(svg, HasSubstr(R"(<g id="e6"><title>dimension d)"));
    EXPECT_EQ(Count(svg, "<g id=\"e"), 3u);
    EXPECT_LT(svg.rfind("<title>"), svg.find("<g id=\"texts\">"));
    EXPECT_THAT(svg, testing::ContainsRegex(R"re(<title>text t</title><text class="text")re"));
    // Every text of the drawing reads over a wall: a light halo painted under
    // its characters; the legend's on white needs none.
    for (const char* style : {"\ntext", "\n.text", "\n.zone-name", "\n.dimension-text"}) {
        std::smatch rule;
        ASSERT_TRUE(std::regex_search(svg, rule, std::regex(std::string(style) + R"re(\{([^}]*)\})re"))) << style;
        EXPECT_THAT(rule[1].str(), HasSubstr("stroke:#ffffff;")) << style;
        EXPECT_THAT(rule[1].str(), HasSubstr("paint-order:stroke")) << style;
    }
    EXPECT_THAT(svg, testing::ContainsRegex(R"re(#legend text\{[^}]*stroke:none)re"));
}

TEST(PlanPicture, ALabelOfAPartShowsTheRowsItsDrawerGivesStackedOnItsBaseLine)
{
    auto session = PlainSession();
    headless::LibraryPart tag;
    tag.index = Int32(session->Host().LibraryParts().size()) + 1;
    tag.type = APILib_LabelID;
    tag.name = GS::UniString("TestTag 1");
    session->Host().LibraryParts().push_back(tag);
    driver::RegisterLabelDrawer("TestTag", [](driver::PlanCanvas& canvas, const driver::PlanLabel& label) {
        std::vector<std::string> rows = label.ParentMaterials();
        rows.insert(rows.begin(), "first");
        for (std::size_t i = 0; i < rows.size(); ++i)
            canvas.TextLine(label.element.label.midC, rows[i], "label-text", 0.0, int(rows.size() - 1 - i));
    });
    session->LoadModel(R"({"elements": [
        {"type": "wall", "id": "w", "begC": [0, 0], "endC": [4, 0], "material": 3},
        {"type": "label", "id": "l", "labelClass": "SYMB", "part": "TestTag 1", "parentType": "wall", "parent": "w",
         "begC": [1, 0], "midC": [1, 1], "endC": [2, 1], "content": "not shown"}]})");
    const std::string svg = session->Svg();
    const std::vector<DrawnText> texts = DrawnTexts(svg);
    ASSERT_EQ(texts.size(), 2u) << svg;
    EXPECT_EQ(texts[0].text, "first");
    EXPECT_EQ(texts[1].text, "Building Material 3");
    // The last row on the base line, the first a line above it, at any scale.
    EXPECT_THAT(svg, HasSubstr("<path class=\"label\""));
    EXPECT_NEAR(texts[0].x, texts[1].x, 0.01);
    EXPECT_NEAR(texts[1].y - texts[0].y, 1.2 * FontSize(svg), 0.02);
    EXPECT_GT(texts[0].y - FontSize(svg), 0.0) << "inside the picture";
}

TEST(PlanPicture, EveryTextLiesInsideThePicture)
{
    // Texts at the plan's edges, long, rotated and wide (CJK), one centred
    // both ways on its point (a marker's letter), on a small plan and on a
    // large one.
    driver::RegisterPartDrawer("TestMark", [](driver::PlanCanvas& canvas, const driver::PlanObject& object) {
        canvas.CentredText(object.element.object.pos, "轴网 A1", "text", object.element.object.angle);
    });
    for (const char* extent : {"4", "120"}) {
        SCOPED_TRACE(extent);
        auto session = PlainSession();
        headless::LibraryPart mark;
        mark.index = Int32(session->Host().LibraryParts().size()) + 1;
        mark.name = GS::UniString("TestMark");
        session->Host().LibraryParts().push_back(mark);
        const std::string e = extent;
        session->LoadModel(R"({"elements": [
            {"type": "object", "id": "m", "part": "TestMark", "pos": [0, )" +
                           e + R"(], "angle": 0.5},
            {"type": "line", "id": "l", "begC": [0, 0], "endC": [)" +
                           e + ", " + e + R"(]},
            {"type": "text", "id": "t1", "loc": [)" +
                           e + ", " + e + R"(], "content": "a long text at the upper right corner"},
            {"type": "text", "id": "t2", "loc": [0, 0], "angle": 3.5, "content": "turned below the lower left"},
            {"type": "text", "id": "t3", "loc": [)" +
                           e + R"(, 0], "angle": -1.5707963, "content": "石膏板吊顶 down the right"},
            {"type": "zone", "id": "z", "roomName": "会议室 会议室 会议室", "pos": [0, )" +
                           e + R"(], "contours": [[[0, 0], [1, 0], [1, 1]]]}]})");
        const std::string svg = session->Svg();
        const auto [width, height] = PictureSize(svg);
        const double font = FontSize(svg);
        const std::vector<DrawnText> texts = DrawnTexts(svg);
        ASSERT_EQ(texts.size(), 5u) << svg;
        ASSERT_TRUE(texts[0].centred && texts[0].middle) << svg;
        for (const DrawnText& t : texts) {
            const double w = TextWidth(t.text, font), from = t.centred ? -w / 2.0 : 0.0;
            const double below = t.middle ? 0.5 * font : 0.25 * font, above = t.middle ? -0.5 * font : -font;
            const double a = t.angle * M_PI / 180.0;  // clockwise on screen, y down
            for (const auto& [u, v] :
                 std::vector<std::pair<double, double>>{{from, below}, {from + w, below}, {from, above}, {from + w, above}}) {
                const double x = t.x + u * std::cos(a) - v * std::sin(a), y = t.y + u * std::sin(a) + v * std::cos(a);
                EXPECT_TRUE(x >= 0.0 && x <= width && y >= 0.0 && y <= height) << t.text << " at " << x << ", " << y;
            }
        }
    }
}

TEST(PlanPicture, ATextTurnedByAHugeAngleIsTurnedByItsNumberInFull)
{
    // The turn is written in degrees with all its digits, however long.
    for (const double angle : {1e62, -1e300, 123456.789}) {
        SCOPED_TRACE(angle);
        auto session = PlainSession();
        char model[256];
        std::snprintf(model, sizeof model,
                      R"({"elements": [{"type": "text", "id": "t", "loc": [1, 1], "angle": %.17g, "content": "x"},
                          {"type": "line", "id": "l", "begC": [0, 0], "endC": [2, 2]}]})",
                      angle);
        session->LoadModel(model);
        const std::string svg = session->Svg();
        EXPECT_EQ(XmlFault(svg), "");
        const std::vector<DrawnText> texts = DrawnTexts(svg);
        ASSERT_EQ(texts.size(), 1u) << svg;
        const double degrees = -angle * 180.0 / M_PI;
        EXPECT_NEAR(texts[0].angle, degrees, std::fabs(degrees) * 1e-15 + 0.005);
    }
}

// A mark stays in sight: a text of another element standing on it moves, its
// halo too, clear of every mark, to a place near its own; a dimension's
// text stays over its segment, above its line; a text centred on a point
// (a marker's letter) and the element's own marks keep their places.
TEST(PlanPicture, TextsKeepClearOfTheMarksOfOtherElements)
{
    driver::RegisterPartDrawer("TestLetter", [](driver::PlanCanvas& canvas, const driver::PlanObject& object) {
        canvas.CentredText(object.element.object.pos, "B", "text");
    });
    // Hotspots at a zone's name, at a text's start, at the middle of a
    // dimension's segment, beside a marker's letter; a row of them under a
    // second zone's name.
    const std::string elements = R"(
        {"type": "line", "id": "l", "begC": [0, 0], "endC": [10, 8]},
        {"type": "zone", "id": "z", "roomName": "客厅", "pos": [2, 6], "contours": [[[0, 4], [4, 4], [4, 8], [0, 8]]]},
        {"type": "zone", "id": "y", "roomName": "卧室 卧室", "pos": [6, 6], "contours": [[[5, 4], [9, 4], [9, 8], [5, 8]]]},
        {"type": "text", "id": "t", "loc": [2, 2], "content": "note"},
        {"type": "dimension", "id": "d", "refC": [5, 1], "direction": [1, 0], "dimElems": [{"loc": [5, 0]}, {"loc": [9, 0]}]},
        {"type": "object", "id": "m", "part": "TestLetter", "pos": [8, 3]})";
    const std::string hotspots = R"(,
        {"type": "hotspot", "id": "h1", "pos": [2, 6]}, {"type": "hotspot", "id": "h2", "pos": [2.02, 2.05]},
        {"type": "hotspot", "id": "h3", "pos": [7, 1.03]}, {"type": "hotspot", "id": "h4", "pos": [8.05, 3]},
        {"type": "hotspot", "id": "h5", "pos": [6, 6]}, {"type": "hotspot", "id": "h6", "pos": [6.1, 6]},
        {"type": "hotspot", "id": "h7", "pos": [6.2, 6]}, {"type": "hotspot", "id": "h8", "pos": [6.3, 6.05]})";
    auto picture = [&](const std::string& more) {
        auto session = PlainSession();
        headless::LibraryPart letter;
        letter.index = Int32(session->Host().LibraryParts().size()) + 1;
        letter.name = GS::UniString("TestLetter");
        session->Host().LibraryParts().push_back(letter);
        session->LoadModel(R"({"elements": [)" + elements + more + "]}");
        return session->Svg();
    };
    const std::string before = picture(""), svg = picture(hotspots);
    const double font = FontSize(svg);
    const std::vector<DrawnText> was = DrawnTexts(before), texts = DrawnTexts(svg);
    ASSERT_EQ(texts.size(), 5u) << svg;
    ASSERT_EQ(was.size(), 5u) << before;
    struct Dot {
        double x, y, r;
    };
    // The marks: the hotspots and the dimension's feet, each a dot in the marks' group.
    std::vector<Dot> dots;
    static const std::regex circle(R"re(<circle (?:class="marker" )?cx="([-\d.]+)" cy="([-\d.]+)" r="([\d.]+)")re");
    const std::size_t from = svg.find("<g id=\"marks\">"), to = svg.find("<g id=\"texts\">");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos && from < to) << svg;
    const std::string marks = svg.substr(from, to - from);
    for (std::sregex_iterator it(marks.begin(), marks.end(), circle), end; it != end; ++it)
        dots.push_back(Dot{std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
    ASSERT_EQ(dots.size(), 10u) << svg;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawnText& t = texts[i];
        SCOPED_TRACE(t.text);
        ASSERT_EQ(t.text, was[i].text);
        ASSERT_EQ(t.angle, 0.0);
        if (t.middle) {
            // The marker's letter on its point, whatever lies there.
            EXPECT_NEAR(t.x, was[i].x, 0.01);
            EXPECT_NEAR(t.y, was[i].y, 0.01);
            continue;
        }
        // Its box with its halo (0.3 em wide, half of it round the characters).
        const double w = TextWidth(t.text, font), halo = 0.15 * font;
        const double left = (t.centred ? t.x - w / 2.0 : t.x) - halo, right = left + w + 2.0 * halo;
        const double top = t.y - font - halo, bottom = t.y + 0.25 * font + halo;
        for (const Dot& dot : dots) {
            const double outX = std::max({left - dot.x, dot.x - right, 0.0}), outY = std::max({top - dot.y, dot.y - bottom, 0.0});
            EXPECT_GE(std::hypot(outX, outY), dot.r) << "a mark at " << dot.x << ", " << dot.y << " under " << t.x << ", " << t.y;
        }
        EXPECT_LE(std::hypot(t.x - was[i].x, t.y - was[i].y), w + 8.0 * font) << "near its place";
        if (t.style == "dimension-text") {
            // Over its 4 m segment (400 pixels), on the side it reads from.
            EXPECT_LE(t.y, was[i].y + 0.01);
            EXPECT_LE(std::fabs(t.x - was[i].x) + w / 2.0, 200.0);
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].middle) {
            EXPECT_NE(std::make_pair(texts[i].x, texts[i].y), std::make_pair(was[i].x, was[i].y)) << texts[i].text << " moved";
        }
    }
}

// A text moves off a mark only to a place clear of the other texts too
// (their boxes with halos, moved or not): where no such place is near, it
// stays. The texts crowd a hotspot on a 10 m plan: one text boxed in on
// every side (the nearest place clear of the mark lies on the text to its
// right), one with a text to its right alone, and a crowd of texts and
// hotspots at random, where texts move past others that moved before them.
TEST(PlanPicture, ATextMovedOffAMarkLandsOnNoOtherText)
{
    struct Case {
        const char* name;
        std::string texts, marks;
        std::optional<bool> moves;  // whether the first text must find a place
    };
    const std::string first = R"({"type": "text", "id": "t1", "loc": [5, 5], "content": "甲甲甲"},
        {"type": "text", "id": "t2", "loc": [5.4, 5], "content": "乙乙乙"})";
    std::string crowdTexts, crowdMarks;
    unsigned seed = 12345;
    auto next = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % unsigned(below));
    };
    for (int i = 0; i < 60; ++i) {
        crowdTexts += R"(, {"type": "text", "id": "c)" + std::to_string(i) + R"(", "loc": [)" +
                      std::to_string(3.5 + next(300) / 100.0) + ", " + std::to_string(3.5 + next(300) / 100.0) +
                      R"(], "content": "房间 )" + std::to_string(i) + "\"}";
        crowdMarks += R"(, {"type": "hotspot", "id": "k)" + std::to_string(i) + R"(", "pos": [)" +
                      std::to_string(3.5 + next(300) / 100.0) + ", " + std::to_string(3.5 + next(300) / 100.0) + "]}";
    }
    const std::vector<Case> cases{
        {"boxed in", first + R"(, {"type": "text", "id": "t3", "loc": [4.6, 5], "content": "丙丙丙"},
            {"type": "text", "id": "t4", "loc": [5, 5.15], "content": "丁丁丁"},
            {"type": "text", "id": "t5", "loc": [5, 4.85], "content": "戊戊戊"})",
         R"(, {"type": "hotspot", "id": "h3", "pos": [5.02, 5.03]})", false},
        {"a text to its right", first, R"(, {"type": "hotspot", "id": "h3", "pos": [5.02, 5.03]})", true},
        {"a crowd", first + crowdTexts, R"(, {"type": "hotspot", "id": "h3", "pos": [5.02, 5.03]})" + crowdMarks, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hotspots at the plan's corners fix its scale with or without the others.
        auto picture = [&](const std::string& marks) {
            auto session = PlainSession();
            session->LoadModel(R"({"elements": [{"type": "hotspot", "id": "h1", "pos": [0, 0]},
                {"type": "hotspot", "id": "h2", "pos": [10, 10]}, )" +
                               c.texts + marks + "]}");
            return session->Svg();
        };
        const std::string before = picture(""), svg = picture(c.marks);
        const std::vector<DrawnText> was = DrawnTexts(before), texts = DrawnTexts(svg);
        ASSERT_EQ(texts.size(), was.size()) << svg;
        const double font = FontSize(svg), halo = 0.15 * font;
        ASSERT_NEAR(font, FontSize(before), 1e-9);
        // Each text's box with its halo, each row an em high above its baseline and a quarter below.
        struct Box {
            double left, top, right, bottom;
        };
        auto boxOf = [&](const DrawnText& t) {
            const double w = TextWidth(t.text, font);
            return Box{t.x - halo, t.y - font - halo, t.x + w + halo, t.y + 0.25 * font + halo};
        };
        std::vector<std::pair<double, double>> dots;
        static const std::regex circle(R"re(<circle cx="([-\d.]+)" cy="([-\d.]+)" r="([\d.]+)")re");
        double radius = 0.0;
        for (std::sregex_iterator it(svg.begin(), svg.end(), circle), end; it != end; ++it)
            dots.emplace_back(std::stod((*it)[1]), std::stod((*it)[2])), radius = std::stod((*it)[3]);
        std::size_t moved = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            ASSERT_EQ(texts[i].text, was[i].text);
            if (texts[i].x == was[i].x && texts[i].y == was[i].y)
                continue;
            ++moved;
            const Box a = boxOf(texts[i]);
            for (std::size_t j = 0; j < texts.size(); ++j) {
                const Box b = boxOf(texts[j]);
                const bool apart =
                    a.right <= b.left + 0.02 || b.right <= a.left + 0.02 || a.bottom <= b.top + 0.02 || b.bottom <= a.top + 0.02;
                EXPECT_TRUE(j == i || apart) << texts[i].text << " moved to " << texts[i].x << ", " << texts[i].y << " covers "
                                             << texts[j].text << " at " << texts[j].x << ", " << texts[j].y;
            }
            for (const auto& [x, y] : dots) {
                const double outX = std::max({a.left - x, x - a.right, 0.0}), outY = std::max({a.top - y, y - a.bottom, 0.0});
                EXPECT_GE(std::hypot(outX, outY), radius - 0.02) << texts[i].text << " moved onto a mark at " << x << ", " << y;
            }
        }
        const bool firstMoved = texts[0].x != was[0].x || texts[0].y != was[0].y;
        if (c.moves) {
            EXPECT_EQ(firstMoved, *c.moves) << texts[0].x << ", " << texts[0].y;
        } else {
            EXPECT_GE(moved, 10u) << "texts moved in the crowd";
        }
    }
}

TEST(PlanPicture, DimensionTextsTooLongForTheirSegmentMoveBesideIt)
{
    auto session = PlainSession();
    // A 10 m chain whose 150, 100 and 50 mm segments cannot hold their
    // texts; the 9 m segment can.
    session->LoadModel(R"({"elements": [{"type": "dimension", "id": "d", "refC": [0, 1], "direction": [1, 0],
        "dimElems": [{"loc": [0, 0]}, {"loc": [0.15, 0]}, {"loc": [0.25, 0]}, {"loc": [0.3, 0]}, {"loc": [9.3, 0]}]}]})");
    const std::string svg = session->Svg();
    const double font = FontSize(svg);
    std::vector<DrawnText> texts = DrawnTexts(svg);
    ASSERT_EQ(texts.size(), 4u) << svg;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(texts[i].centred);
        for (std::size_t j = 0; j < i; ++j) {
            const bool apartAlong =
                std::fabs(texts[i].x - texts[j].x) >= (TextWidth(texts[i].text, font) + TextWidth(texts[j].text, font)) / 2.0;
            const bool apartAcross = std::fabs(texts[i].y - texts[j].y) >= font;
            EXPECT_TRUE(apartAlong || apartAcross) << texts[i].text << " overlaps " << texts[j].text;
        }
    }
    // The text that fits stays on its line; the moved ones sit above it.
    ASSERT_EQ(texts[3].text, "9000");
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_LT(texts[i].y, texts[3].y) << texts[i].text;
}

TEST(PlanPicture, DimensionTextsReadFromBelowOrFromTheRightWhicheverWayTheDimensionRuns)
{
    // Each direction's text, turned as the picture draws it (degrees
    // clockwise in the picture): never upside down, and a vertical one
    // reads upward.
    const std::pair<const char*, double> cases[] = {
        {"[1, 0]", 0.0},   {"[-1, 0]", 0.0},  {"[0, 1]", -90.0},   {"[0, -1]", -90.0},
        {"[1, 1]", -45.0}, {"[-1, 1]", 45.0}, {"[-1, -1]", -45.0}, {"[1, -1]", 45.0},
    };
    for (const auto& [direction, turned] : cases) {
        auto session = PlainSession();
        session->LoadModel(std::string(R"({"elements": [{"type": "dimension", "id": "d", "refC": [0, 0], "direction": )") +
                           direction + R"(, "dimElems": [{"loc": [0, 0]}, {"loc": [3, 0]}, {"loc": [0, 3]}]}]})");
        const std::vector<DrawnText> texts = DrawnTexts(session->Svg());
        ASSERT_FALSE(texts.empty()) << direction;
        for (const DrawnText& text : texts)
            EXPECT_NEAR(text.angle, turned, 1e-6) << direction << " " << text.text;
    }
}

TEST(PlanPicture, AHundredThousandLinesMakeAPictureOfAtMostTenMegabytes)
{
    // A floor's lines as a drawing's import gives them: none has a label,
    // so each is named by its GUID.
    std::string model = R"({"elements": [)";
    for (int i = 0; i < 100000; ++i) {
        const std::string x = std::to_string(i % 1000), y = std::to_string(i / 1000);
        model += std::string(i == 0 ? "" : ",") + R"({"type": "line", "begC": [)" + x + ", " + y + "], \"endC\": [" + x + ".5, " +
                 y + ".5]}";
    }
    model += "]}";
    auto session = PlainSession();
    session->LoadModel(model);
    const std::string svg = session->Svg();
    std::printf("picture of 100000 unlabelled lines: %zu bytes\n", svg.size());
    EXPECT_EQ(LegendCounts(svg), (std::map<std::string, int>{{"Line", 100000}}));
    EXPECT_LE(svg.size(), 10000000u);
    // Each line named once, by the title a browser shows over it: its type and GUID.
    const std::regex title(R"re(<title>line [0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}</title>)re");
    EXPECT_EQ(std::distance(std::sregex_iterator(svg.begin(), svg.end(), title), std::sregex_iterator()), 100000);
    EXPECT_EQ(Count(svg, "<title>"), 100000u);
}

TEST(PlanPicture, ElementsDrawnInOneStyleOneAfterAnotherCarryItOnOneGroup)
{
    auto session = PlainSession();
    session->LoadModel(R"({"elements": [
        {"type": "beam", "id": "b1", "begC": [0, 0], "endC": [4, 0]},
        {"type": "beam", "id": "b2", "begC": [0, 1], "endC": [4, 1]},
        {"type": "line", "id": "l1", "begC": [0, 2], "endC": [4, 2]},
        {"type": "beam", "id": "b3", "begC": [0, 3], "endC": [4, 3]},
        {"type": "hotspot", "id": "h1", "pos": [2, 4]}]})");
    const std::string svg = session->Svg();
    EXPECT_EQ(XmlFault(svg), "");
    // The first two beams' run: their paths take the beam's look from its
    // class on the group, by a rule on them (the rule for every path would
    // override what they inherit).
    EXPECT_THAT(svg, HasSubstr("<g class=\"beam\">\n<g><title>beam b1</title><path d=\""));
    EXPECT_THAT(svg, HasSubstr("<g><title>beam b2</title><path d=\""));
    EXPECT_TRUE(std::regex_search(svg, std::regex(R"re(\n\.beam,\.beam \*\{[^}]*stroke:#66aa44;[^}]*stroke-dasharray:)re")))
        << svg;
    // A lone element keeps its class on its shapes.
    EXPECT_THAT(svg, HasSubstr("<title>line l1</title><path class=\"line\" d=\""));
    EXPECT_THAT(svg, HasSubstr("<title>beam b3</title><path class=\"beam\" d=\""));
    EXPECT_THAT(svg, HasSubstr("<title>hotspot h1</title><circle class=\"marker\""));
    EXPECT_THAT(svg, HasSubstr("\n.line{"));
    // The beams' run, and the layer's group twice: before the marks' group and in it.
    EXPECT_EQ(Count(svg, "<g class=\""), Count(svg, "<g class=\"legend-entry\"") + 3u);
    EXPECT_THAT(svg, HasSubstr("<g id=\"marks\">\n<g class=\"layer\" data-layer=\"1\">\n<g><title>hotspot h1</title>"));
}

TEST(PlanPicture, StepsFromPointToPointAddUpToWherePointsStand)
{
    // A polyline of 300 steps of a third of a metre ends where a line
    // starts: each step's rounding would add up to a pixel's gap.
    std::string points = "[0, 0]";
    for (int k = 1; k <= 300; ++k)
        points += ", [" + std::to_string(k / 3.0) + ", 0]";
    auto session = PlainSession();
    session->LoadModel(R"({"elements": [{"type": "polyline", "id": "p", "contours": [[)" + points + R"(]]},
        {"type": "line", "id": "l", "begC": [100, 0], "endC": [100, 10]}]})");
    const std::string svg = session->Svg();
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, std::regex(R"re(<title>polyline p</title><path [^>]*d="([^"]*)")re")));
    const std::vector<std::pair<double, double>> polyline = PathPoints(m[1]);
    EXPECT_THAT(std::string(m[1]), HasSubstr("l3.33 0"));
    ASSERT_TRUE(std::regex_search(svg, m, std::regex(R"re(<title>line l</title><path [^>]*d="([^"]*)")re")));
    const std::vector<std::pair<double, double>> line = PathPoints(m[1]);
    ASSERT_EQ(polyline.size(), 301u);
    ASSERT_FALSE(line.empty());
    EXPECT_NEAR(polyline.back().first, line.front().first, 1e-6);
    EXPECT_NEAR(polyline.back().second, line.front().second, 1e-6);
}

TEST(PlanPicture, CurvedEdgesAreDrawnAsArcsWithinThePicture)
{
    // A zone whose east edge bulges to x = 3 (a half circle about (2, 1)),
    // with a curved hole, and a curved wall.
    auto session = PlainSession();
    session->LoadModel(R"({"elements": [
        {"type": "zone", "id": "z", "roomName": "", "pos": [1, 1],
         "contours": [[[0, 0], [2, 0, 3.14159265358979], [2, 2], [0, 2]], [[0.5, 0.5, 1], [1, 0.5], [1, 1]]]},
        {"type": "wall", "id": "w", "begC": [0, 0], "endC": [0, 2], "angle": 1.0, "thickness": 0.2}]})");
    const std::string svg = session->Svg();
    std::smatch m;
    // North is up in the picture, whose y runs down: the counter-clockwise
    // half circle sweeps the picture's negative way (flag 0), round the east.
    ASSERT_TRUE(std::regex_search(
        svg, m,
        std::regex(R"re(<path class="zone" d="M([\d.]+) [\d.]+[Ll][-\d.]+ ?[-\d.]+A([\d.]+) ([\d.]+) 0 0 0 [\d.]+ [\d.]+L)re")))
        << svg;
    const double left = std::stod(m[1]), radius = std::stod(m[2]);
    ASSERT_TRUE(std::regex_search(svg, m, std::regex(R"re(<text id="story" x="([\d.]+)")re")));
    // The bulge, three radii right of the zone's west edge, lies within the drawing.
    EXPECT_LE(left + 3.0 * radius, std::stod(m[1]) - 40.0 + 0.5);
    EXPECT_TRUE(std::regex_search(svg, std::regex(R"re(<path class="hole" d="M[\d.]+ [\d.]+A)re")));
    EXPECT_TRUE(std::regex_search(svg, std::regex(R"re(<path class="wall" d="M[^"]+A[^"]+A[^"]+Z")re")));
}

namespace {

// Where the picture puts model points: read from a line drawn from (0, 0) to (size, size).
struct PictureFrame {
    double x0 = 0.0, y0 = 0.0, scale = 0.0;
    double X(double x) const { return x0 + x * scale; }
    double Y(double y) const { return y0 - y * scale; }
};

PictureFrame FrameOf(const std::string& svg, double size)
{
    std::smatch m;
    if (!std::regex_search(svg, m, std::regex(R"re(<path class="line" d="([^"]*)")re")))
        return {};
    const std::vector<std::pair<double, double>> points = PathPoints(m[1]);
    if (points.size() != 2)
        return {};
    return PictureFrame{points[0].first, points[0].second, (points[1].first - points[0].first) / size};
}

// A text element as drawn: its anchor point, alignment and own font size,
// and each row's baseline and text.
struct DrawnRows {
    double x = 0.0, y = 0.0, font = 0.0;
    std::string align = "start";
    std::vector<std::pair<double, std::string>> rows;
};

DrawnRows RowsOf(const std::string& svg, const std::string& ref)
{
    DrawnRows drawn;
    std::smatch m;
    const std::regex text(
        "<title>text " + ref +
        R"re(</title><text class="text" x="([-\d.]+)" y="([-\d.]+)"(?: text-anchor="(\w+)")?(?: style="font-size:([\d.]+)px")?(?: transform="[^"]*")?>(.*?)</text>)re");
    if (!std::regex_search(svg, m, text))
        return drawn;
    drawn.x = std::stod(m[1]), drawn.y = std::stod(m[2]);
    if (m[3].matched)
        drawn.align = m[3];
    if (m[4].matched)
        drawn.font = std::stod(m[4]);
    const std::string body = m[5];
    static const std::regex span(R"re(<tspan x="([-\d.]+)" y="([-\d.]+)">([^<]*)</tspan>)re");
    for (std::sregex_iterator it(body.begin(), body.end(), span), end; it != end; ++it) {
        EXPECT_EQ(std::stod((*it)[1]), drawn.x);
        drawn.rows.emplace_back(std::stod((*it)[2]), (*it)[3]);
    }
    if (drawn.rows.empty())
        drawn.rows.emplace_back(drawn.y, body);  // one row on its baseline
    return drawn;
}

}  // namespace

TEST(PlanPicture, ATextOfSeveralLinesIsDrawnAsRowsOfItsOwnSizeAboutItsAnchor)
{
    // A room label of three lines, 0.5 m high, centred on its point; the
    // same label hanging from its top left corner, and one line standing on
    // its bottom right corner.
    auto session = PlainSession();
    session->LoadModel(R"({"elements": [
        {"type": "line", "id": "frame", "begC": [0, 0], "endC": [20, 20]},
        {"type": "text", "id": "room", "loc": [10, 10], "size": 500, "anchor": 4,
         "content": "房间编号：101\n房间名称：实验室\r\n使用面积：315㎡"},
        {"type": "text", "id": "hung", "loc": [2, 18], "size": 500, "anchor": 1, "content": "a\nb"},
        {"type": "text", "id": "stood", "loc": [18, 2], "size": 250, "anchor": 9, "content": "c"}]})");
    const std::string svg = session->Svg();
    EXPECT_EQ(XmlFault(svg), "");
    const PictureFrame frame = FrameOf(svg, 20.0);
    ASSERT_GT(frame.scale, 0.0) << svg;

    const DrawnRows room = RowsOf(svg, "room");
    ASSERT_EQ(room.rows.size(), 3u) << svg;
    EXPECT_EQ(room.rows[0].second, "房间编号：101");
    EXPECT_EQ(room.rows[1].second, "房间名称：实验室");
    EXPECT_EQ(room.rows[2].second, "使用面积：315㎡");
    const double font = 0.5 * frame.scale;  // 500 mm in the model
    EXPECT_NEAR(room.font, font, 0.01);
    EXPECT_EQ(room.align, "middle");
    EXPECT_NEAR(room.x, frame.X(10), 0.02);
    // Rows a line (1.2 heights) apart; the block from the first row's top to
    // the last row's baseline centred on the point.
    EXPECT_NEAR(room.rows[1].first - room.rows[0].first, 1.2 * font, 0.02);
    EXPECT_NEAR(room.rows[2].first - room.rows[1].first, 1.2 * font, 0.02);
    EXPECT_NEAR((room.rows[0].first - font + room.rows[2].first) / 2.0, frame.Y(10), 0.02);

    // The top left corner: the first row's top on the point, starting there.
    const DrawnRows hung = RowsOf(svg, "hung");
    ASSERT_EQ(hung.rows.size(), 2u) << svg;
    EXPECT_EQ(hung.align, "start");
    EXPECT_NEAR(hung.x, frame.X(2), 0.02);
    EXPECT_NEAR(hung.rows[0].first - font, frame.Y(18), 0.02);
    // The bottom right corner: its baseline on the point, ending there.
    const DrawnRows stood = RowsOf(svg, "stood");
    ASSERT_EQ(stood.rows.size(), 1u) << svg;
    EXPECT_EQ(stood.align, "end");
    EXPECT_NEAR(stood.font, 0.25 * frame.scale, 0.01);
    EXPECT_NEAR(stood.x, frame.X(18), 0.02);
    EXPECT_NEAR(stood.rows[0].first, frame.Y(2), 0.02);
}

namespace {

// The corners of an element's drawn path, in model coordinates.
std::vector<API_Coord> DrawnRing(const std::string& svg, const std::string& title, const PictureFrame& frame)
{
    std::smatch m;
    if (!std::regex_search(svg, m, std::regex("<title>" + title + "</title><path (?:class=\"[^\"]*\" )?d=\"([^\"]*)\"")))
        return {};
    std::vector<API_Coord> ring;
    for (const auto& [x, y] : PathPoints(m[1]))
        ring.push_back(API_Coord{(x - frame.x0) / frame.scale, (frame.y0 - y) / frame.scale});
    return ring;
}

bool Inside(const API_Coord& p, const std::vector<API_Coord>& ring)
{
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
            p.x < ring[j].x + (ring[i].x - ring[j].x) * (p.y - ring[j].y) / (ring[i].y - ring[j].y))
            inside = !inside;
    }
    return inside;
}

}  // namespace

TEST(PlanPicture, WallsAreDrawnJoinedAtTheirCornersAsTheHostJoinsThem)
{
    // Two walls on their centre lines meeting in an L at (4, 0), and a
    // partition running into the first from the north: the L's faces are
    // mitred, the partition ends on the first wall's face, which gets the
    // partition's two corners.
    auto session = PlainSession();
    session->LoadModel(R"({"elements": [
        {"type": "line", "id": "frame", "begC": [0, 0], "endC": [5, 5]},
        {"type": "wall", "id": "w1", "begC": [0, 0], "endC": [4, 0], "thickness": 0.2, "offset": -0.1},
        {"type": "wall", "id": "w2", "begC": [4, 0], "endC": [4, 3], "thickness": 0.2, "offset": -0.1},
        {"type": "wall", "id": "p", "begC": [2, 3], "endC": [2, 0], "thickness": 0.1, "offset": -0.05}]})");
    const std::string svg = session->Svg();
    const PictureFrame frame = FrameOf(svg, 5.0);
    ASSERT_GT(frame.scale, 0.0) << svg;
    const struct {
        const char* title;
        std::vector<API_Coord> corners;  // the outline the walls' joins give, worked out by hand
    } cases[] = {
        {"wall w1", {{0, -0.1}, {4.1, -0.1}, {3.9, 0.1}, {2.05, 0.1}, {1.95, 0.1}, {0, 0.1}}},
        {"wall w2", {{4.1, -0.1}, {4.1, 3}, {3.9, 3}, {3.9, 0.1}}},
        {"wall p", {{2.05, 3}, {2.05, 0.1}, {1.95, 0.1}, {1.95, 3}}},
    };
    std::vector<std::vector<API_Coord>> drawn;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        drawn.push_back(DrawnRing(svg, c.title, frame));
        const std::vector<API_Coord>& ring = drawn.back();
        ASSERT_EQ(ring.size(), c.corners.size()) << svg;
        for (const API_Coord& corner : c.corners) {
            EXPECT_TRUE(std::any_of(ring.begin(), ring.end(),
                                    [&](const API_Coord& p) { return std::hypot(p.x - corner.x, p.y - corner.y) < 1e-3; }))
                << corner.x << " " << corner.y;
        }
    }
    // The L's outer corner is drawn: no notch between the two walls.
    const API_Coord outer{4.07, -0.07};
    EXPECT_TRUE(Inside(outer, drawn[0]) || Inside(outer, drawn[1]));
}

TEST(PlanPicture, WallsAHairOutOfLineAreDrawnWithinTheirOwnReach)
{
    // A 6 m wall 0.04 mm out of line and a wall rebuilt along it with its
    // ends on the first one's reference line: their faces cross tens of
    // kilometres away, yet each wall is drawn where it stands, ends square.
    auto session = PlainSession();
    session->LoadModel(R"({"elements": [
        {"type": "line", "id": "frame", "begC": [0, 0], "endC": [6, 6]},
        {"type": "wall", "id": "long", "begC": [6, 0], "endC": [0, 0.0000425], "thickness": 0.3, "offset": -0.15, "height": 3},
        {"type": "wall", "id": "short", "begC": [4, 0.00002], "endC": [2.8, 0.00002], "thickness": 0.3, "offset": -0.15, "height": 3}]})");
    const std::string svg = session->Svg();
    const PictureFrame frame = FrameOf(svg, 6.0);
    ASSERT_GT(frame.scale, 100.0) << svg;  // the 6 m floor fills the picture
    const struct {
        const char* title;
        double x0, x1;
    } walls[] = {{"wall long", 0, 6}, {"wall short", 2.8, 4}};
    for (const auto& w : walls) {
        SCOPED_TRACE(w.title);
        const std::vector<API_Coord> ring = DrawnRing(svg, w.title, frame);
        ASSERT_EQ(ring.size(), 4u) << svg;
        for (const API_Coord& p : ring) {
            EXPECT_NEAR(p.x, p.x < (w.x0 + w.x1) / 2 ? w.x0 : w.x1, 0.01);
            EXPECT_NEAR(std::fabs(p.y), 0.15, 0.01);
        }
    }
}

namespace {

// The stroke width and dashes a legend symbol of that style is drawn with:
// its legend rule's, else its style's.
std::string LegendStroke(const std::string& svg, const std::string& style)
{
    std::smatch m;
    for (const std::string& rule : {"#legend \\." + style + "\\{([^}]*)\\}", "\\n\\." + style + "\\{([^}]*)\\}"}) {
        if (std::regex_search(svg, m, std::regex(rule))) {
            std::smatch part;
            const std::string body = m[1];
            std::string stroke;
            for (const char* property : {"stroke-width:[^;]*", "stroke-dasharray:[^;]*"})
                if (std::regex_search(body, part, std::regex(property)))
                    stroke += part[0].str() + ";";
            return stroke;
        }
    }
    return "";
}

}  // namespace

TEST(PlanPicture, LegendSymbolsKeepTheirStrokeAtAnyScaleOfThePlan)
{
    // A room and a 122 m floor, each with a line, an arc, a polyline and a beam.
    std::map<std::string, std::string> strokes[2];
    const double sizes[] = {10, 122};
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(sizes[n]);
        const std::string s = std::to_string(sizes[n]);
        auto session = PlainSession();
        session->LoadModel(R"({"elements": [
            {"type": "line", "id": "l", "begC": [0, 0], "endC": [)" +
                           s + ", " + s + R"(]},
            {"type": "arc", "id": "a", "origC": [1, 1], "r": 1, "begAng": 0, "endAng": 1},
            {"type": "polyline", "id": "p", "contours": [[[0, 2], [1, 3], [2, 2]]]},
            {"type": "beam", "id": "b", "begC": [0, 4], "endC": [3, 4], "width": 0.3}]})");
        const std::string svg = session->Svg();
        for (const char* style : {"line", "arc", "polyline", "beam"}) {
            ASSERT_THAT(svg, HasSubstr(std::string("<path class=\"") + style + "\" d=\"M")) << style;
            strokes[n][style] = LegendStroke(svg, style);
            EXPECT_NE(strokes[n][style], "") << style;
        }
    }
    EXPECT_EQ(strokes[0], strokes[1]);
}

namespace {

class PictureOfAModel : public drivertest::CommandLineRun {
protected:
    PictureOfAModel() : CommandLineRun("zarvo-plan-picture-") {}

    // The picture the driver writes of the model file's elements; empty when it stops.
    std::string Picture(const std::string& elements)
    {
        Write("model.json", R"({"elements": [)" + elements + "]}");
        const Outcome outcome = Run({"--model", Path("model.json"), "--svg", Path("plan.svg")});
        EXPECT_EQ(outcome.code, 0) << outcome.err;
        return outcome.code == 0 ? Contents("plan.svg") : std::string();
    }
};

// The numbers of a picture's attributes and path data: every one of them.
std::vector<std::string> PictureNumbers(const std::string& svg)
{
    std::vector<std::string> numbers;
    static const std::regex number(R"re([-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?|[-+]?(?:nan|inf)(?:inity)?)re", std::regex::icase);
    static const std::regex attribute(R"re( (?:[\w-]+)="([^"]*)")re");
    for (std::sregex_iterator it(svg.begin(), svg.end(), attribute), end; it != end; ++it) {
        const std::string value = (*it)[1];
        for (std::sregex_iterator n(value.begin(), value.end(), number), none; n != none; ++n)
            numbers.push_back(n->str());
    }
    return numbers;
}

}  // namespace

// A model whose span is past the largest double (its coordinates each
// finite, as the model reader takes them) is drawn as any other: a picture
// of finite sizes with its elements in it.
TEST_F(PictureOfAModel, SpanningPastTheLargestDoubleIsDrawnFinite)
{
    struct Case {
        const char* what;
        std::string elements;
    };
    const std::vector<Case> cases = {
        {"texts at -1e308 and 1e308 along x",
         R"({"type": "text", "id": "a", "loc": [-1e308, 0], "content": "a"}, {"type": "text", "id": "b", "loc": [1e308, 0], "content": "b"})"},
        {"texts at the largest double and at 0 along y",
         R"({"type": "text", "id": "a", "loc": [0, 1.7976931348623157e308], "content": "a"},
            {"type": "text", "id": "b", "loc": [0, 0], "content": "b"})"},
        {"a line from -1e308 to 1e308", R"({"type": "line", "id": "l", "begC": [-1e308, 0], "endC": [1e308, 0]})"},
        {"an arc's edge from -1e308 to 1e308, and a hotspot",
         R"({"type": "polyline", "id": "p", "contours": [[[-1e308, 0], [1e308, 0, 1.5]]]},
            {"type": "hotspot", "id": "h", "pos": [0, 0]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string svg = Picture(c.elements);
        ASSERT_FALSE(svg.empty());
        EXPECT_EQ(XmlFault(svg), "");
        for (const std::string& number : PictureNumbers(svg)) {
            const double value = std::strtod(number.c_str(), nullptr);
            EXPECT_TRUE(std::isfinite(value)) << number;
        }
        // The drawing's longer side 1,000 pixels, the margins and the legend about it.
        const auto [width, height] = PictureSize(svg);
        EXPECT_GT(std::max(width, height), 1000.0);
        EXPECT_LT(std::max(width, height), 1500.0);
        EXPECT_GT(std::min(width, height), 0.0);
        for (const DrawnText& t : DrawnTexts(svg))
            EXPECT_TRUE(t.x >= 0.0 && t.x <= width && t.y >= 0.0 && t.y <= height) << t.text << " at " << t.x << ", " << t.y;
        std::smatch m;
        if (std::regex_search(svg, m, std::regex(R"re(<path class="line" d="([^"]*)")re"))) {
            const auto points = PathPoints(m[1]);
            ASSERT_EQ(points.size(), 2u) << m[1];
            EXPECT_NEAR(points[0].first, 40.0, 0.01);
            EXPECT_NEAR(points[1].first, 1040.0, 0.01);
        }
    }
}

namespace {

// The text's anchor as drawn: x and y, by its content.
std::optional<std::pair<double, double>> DrawnAt(const std::string& svg, const std::string& content)
{
    std::smatch m;
    if (!std::regex_search(svg, m,
                           std::regex(R"re(<text class="[^"]*" x="([-\d.]+)" y="([-\d.]+)"[^>]*>)re" + content + "</text>")))
        return std::nullopt;
    return std::make_pair(std::stod(m[1]), std::stod(m[2]));
}

}  // namespace

// A text stays where it is unless it is known to cover a mark: where more
// marks lie near it than a lookup looks at, none of them under it, it stays.
TEST_F(PictureOfAModel, ATextOverNoMarkStaysHoweverManyMarksLieNear)
{
    const std::string corners =
        R"({"type": "hotspot", "id": "h1", "pos": [0, 0]}, {"type": "hotspot", "id": "h2", "pos": [10, 10]},
        {"type": "text", "id": "t", "loc": [5, 5], "content": "房间"})";
    for (const int near : {0, 256, 257, 1000}) {
        SCOPED_TRACE(near);
        std::string elements = corners;
        for (int i = 0; i < near; ++i)
            elements += R"(, {"type": "hotspot", "id": "k)" + std::to_string(i) + R"(", "pos": [5.3, 4.9]})";
        const std::string svg = Picture(elements);
        const auto at = DrawnAt(svg, "房间");
        ASSERT_TRUE(at.has_value()) << svg.substr(0, 2000);
        // 10 m over 1,000 pixels, a margin of 40: (5, 5) is drawn at (540, 540).
        EXPECT_NEAR(at->first, 540.0, 0.5);
        EXPECT_NEAR(at->second, 540.0, 1.0);
    }
}

// A text larger than the drawing (20 m characters among marks 10 m apart)
// stays where it is: moved off the marks it spans, it would widen the
// picture by its own size.
TEST_F(PictureOfAModel, ATextLargerThanTheDrawingStaysWhereItIs)
{
    const std::string svg =
        Picture(R"({"type": "hotspot", "id": "h1", "pos": [0, 0]}, {"type": "hotspot", "id": "h2", "pos": [10, 10]},
        {"type": "text", "id": "t", "loc": [5, 5], "size": 20000, "content": "房间"})");
    const auto at = DrawnAt(svg, "房间");
    ASSERT_TRUE(at.has_value()) << svg;
    // Its two characters 40 m wide from x = 5: the drawing from 0 to 45 m over 1,000 pixels.
    EXPECT_NEAR(at->first, 40.0 + 5.0 / 45.0 * 1000.0, 1.5);
    EXPECT_LT(PictureSize(svg).first, 1300.0);
}
