// A text block with a width (a drawing's MTEXT) is drawn in rows no wider
// than its width, wrapped as a CAD program wraps it: the row splitter on a
// table of cases, and a drawing's room labels through the driver's command
// line, run in process (with a no-op add-on, registered by
// OutputCreationTests.cpp).
#include <gmock/gmock.h>

#include <json/reader.h>
#include <json/value.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "CommandLineFixture.hpp"
#include "TextRows.hpp"

namespace {

// The expected rows were worked out by hand: a wide (CJK) character is one
// em wide, any other 0.6.
TEST(TextRows, WrapAtTheirWidthAsACadProgramWrapsATextBlock)
{
    const struct {
        const char* what;
        std::string text;
        double ems;
        std::vector<std::string> rows;
    } cases[] = {
        {"words at spaces", "the quick brown fox", 6.0, {"the quick", "brown fox"}},
        {"the spaces where a row breaks left out", "ab   cd", 2.0, {"ab", "cd"}},
        // 15.2 ems: 3800 mm at 250 mm a character.
        {"CJK between any two characters",
         "使用人员：刘玉春，杨志勇，于立宏，梁润秀",
         15.2,
         {"使用人员：刘玉春，杨志勇，于立", "宏，梁润秀"}},
        {"a row exactly as wide as the width", "ab使用", 2.0, {"ab", "使用"}},
        {"CJK then a Latin word", "实验室Lab 2", 4.0, {"实验室", "Lab 2"}},
        {"a Latin word then CJK, at a space", "Lab 实验室", 3.0, {"Lab", "实验室"}},
        {"CJK after a space broken between its characters", "Lab 实验室", 4.0, {"Lab 实", "验室"}},
        {"line breaks kept, each line wrapped", "ab\ncd ef\r\ng", 2.0, {"ab", "cd", "ef", "g"}},
        {"an empty line kept", "a\n\nb", 2.0, {"a", "", "b"}},
        {"a word longer than the width broken inside it", "see abcdefgh", 3.0, {"see", "abcde", "fgh"}},
        {"a character wider than the width alone in its row", "房间", 0.5, {"房", "间"}},
        {"no width: lines as they are", "the quick brown fox\r\nsee abcdefgh ", 0.0, {"the quick brown fox", "see abcdefgh "}},
        {"a width wider than the text", "the quick brown fox", 100.0, {"the quick brown fox"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string_view> rows = driver::TextRows(c.text, c.ems);
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.end()), c.rows);
    }
}

// The characters of a UTF-8 text.
std::vector<char32_t> CodePoints(std::string_view text)
{
    std::vector<char32_t> characters;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
        characters.push_back(c);
        i += std::size_t(length);
    }
    return characters;
}

// At any width, each row is no wider than the width, unless it is one
// character; and the rows hold every character of the text, but the spaces
// where they break.
TEST(TextRows, AtAnyWidthNoRowIsWiderAndNoCharacterIsLost)
{
    const std::string text = "房间编号：101 Meeting room 使用人员：刘玉春，杨志勇  Extraordinarily-long-word 梁润秀\n㎡ a b";
    auto withoutSpaces = [](std::string_view from) {
        std::string kept;
        for (const char c : from) {
            if (c != ' ' && c != '\n')
                kept += c;
        }
        return kept;
    };
    for (int tenths = 1; tenths <= 300; ++tenths) {
        const double ems = tenths / 10.0;
        SCOPED_TRACE(ems);
        std::string joined;
        for (const std::string_view row : driver::TextRows(text, ems)) {
            const std::vector<char32_t> characters = CodePoints(row);
            double wide = 0.0;
            for (const char32_t c : characters)
                wide += c >= 0x2000 ? 1.0 : 0.6;
            if (characters.size() > 1) {
                EXPECT_LE(wide, ems + 1e-9) << row;
            }
            EXPECT_TRUE(row.empty() || (row.front() != ' ' && row.back() != ' ')) << row;
            joined += withoutSpaces(row);
        }
        EXPECT_EQ(joined, withoutSpaces(text));
    }
}

// A drawing in millimetres of two room labels side by side, 250 mm high
// with a width of 3800, 3970 apart (their top left corners at y = 0); below
// them the first label's words again in an MTEXT without a width, and a
// TEXT; a line for the picture's scale, 8 m long.
std::string RoomLabels()
{
    auto mtext = [](int handle, int x, int y, const std::string& width, const std::string& content) {
        return "  0\nMTEXT\n  5\n" + std::to_string(handle) + "\n100\nAcDbEntity\n  8\nROOM\n100\nAcDbMText\n 10\n" +
               std::to_string(x) + "\n 20\n" + std::to_string(y) + "\n 30\n0.0\n 40\n250.0\n" + width + " 71\n1\n  1\n" +
               content + "\n";
    };
    const std::string first = "使用人员：刘玉春，杨志勇，于立宏，梁润秀";
    return "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n  9\n$DWGCODEPAGE\n  3\nANSI_936\n  9\n$INSUNITS\n 70\n4\n"
           "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" +
           mtext(101, 0, 0, " 41\n3800.0\n", first) + mtext(102, 3970, 0, " 41\n3800.0\n", "使用人员：石芳") +
           mtext(103, 0, -2000, "", first) +
           "  0\nTEXT\n  5\n104\n100\nAcDbEntity\n  8\nROOM\n100\nAcDbText\n 10\n0\n 20\n-4000\n 30\n0.0\n 40\n250.0\n  1\n" +
           first +
           "\n100\nAcDbText\n  0\nLINE\n  5\n105\n100\nAcDbEntity\n  8\nROOM\n100\nAcDbLine\n 10\n0\n 20\n-6000\n 30\n0.0\n"
           " 11\n8000\n 21\n-6000\n 31\n0.0\n  0\nENDSEC\n  0\nEOF\n";
}

// A text as drawn: its x, its font size and each row's text.
struct DrawnText {
    double x = 0.0, font = 0.0;
    std::vector<std::string> rows;
};

std::vector<DrawnText> DrawnTexts(const std::string& svg)
{
    std::vector<DrawnText> texts;
    static const std::regex text(R"re(<text class="text" x="([-\d.]+)" y="[-\d.]+" style="font-size:([\d.]+)px">(.*?)</text>)re");
    static const std::regex span(R"re(<tspan x="[-\d.]+" y="[-\d.]+">([^<]*)</tspan>)re");
    for (std::sregex_iterator it(svg.begin(), svg.end(), text), end; it != end; ++it) {
        DrawnText drawn{std::stod((*it)[1]), std::stod((*it)[2]), {}};
        const std::string body = (*it)[3];
        for (std::sregex_iterator row(body.begin(), body.end(), span); row != end; ++row)
            drawn.rows.push_back((*row)[1]);
        if (drawn.rows.empty())
            drawn.rows.push_back(body);
        if (drawn.x < 1000.0)  // not the legend's
            texts.push_back(drawn);
    }
    return texts;
}

class WrappedLabels : public drivertest::CommandLineRun {
protected:
    WrappedLabels() : CommandLineRun("zarvo-wrapped-labels-") {}
};

TEST_F(WrappedLabels, ARoomLabelIsDrawnInRowsInsideItsWidthClearOfTheNextRoomsLabel)
{
    Write("labels.dxf", RoomLabels());
    const Outcome run = Run({"--dxf", Path("labels.dxf"), "--out-model", Path("model.json"), "--svg", Path("plan.svg")});
    ASSERT_EQ(run.code, 0) << run.err;

    // The model: each text as the drawing gives it, its content as written;
    // a width only on the labels that have one.
    Json::Value model;
    std::string errors;
    const std::string written = Contents("model.json");
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    ASSERT_TRUE(reader->parse(written.data(), written.data() + written.size(), &model, &errors)) << errors;
    const Json::Value& elements = model["elements"];
    ASSERT_EQ(elements.size(), 5u) << written;
    const double widths[] = {3800.0, 3800.0, 0.0, 0.0};
    for (Json::ArrayIndex i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(elements[i]["type"].asString(), "text");
        EXPECT_EQ(elements[i]["size"].asDouble(), 250.0);
        if (widths[i] > 0.0) {
            EXPECT_EQ(elements[i]["width"].asDouble(), widths[i]);
        } else {
            EXPECT_FALSE(elements[i].isMember("width"));
        }
    }
    EXPECT_EQ(elements[0]["content"].asString(), "使用人员：刘玉春，杨志勇，于立宏，梁润秀");

    // The picture: 8 m across 1000 px.
    const std::vector<DrawnText> texts = DrawnTexts(Contents("plan.svg"));
    ASSERT_EQ(texts.size(), 4u) << Contents("plan.svg");
    const double scale = 1000.0 / 8.0, font = 0.25 * scale;
    for (const DrawnText& text : texts)
        EXPECT_NEAR(text.font, font, 0.01);
    // The first label in two rows of 15 and 5 wide characters: 3750 mm and
    // 1250 mm, inside its 3800; its first row ends before the second label.
    const DrawnText& first = texts[0];
    EXPECT_THAT(first.rows, testing::ElementsAre("使用人员：刘玉春，杨志勇，于立", "宏，梁润秀"));
    EXPECT_LE(15 * font, 3.8 * scale);
    const DrawnText& second = texts[1];
    EXPECT_NEAR(second.x - first.x, 3.97 * scale, 0.02);
    EXPECT_LT(first.x + 15 * font, second.x);
    EXPECT_THAT(second.rows, testing::ElementsAre("使用人员：石芳"));
    // Without a width, the MTEXT and the TEXT stay in one row.
    EXPECT_THAT(texts[2].rows, testing::ElementsAre("使用人员：刘玉春，杨志勇，于立宏，梁润秀"));
    EXPECT_THAT(texts[3].rows, testing::ElementsAre("使用人员：刘玉春，杨志勇，于立宏，梁润秀"));
}

}  // namespace
