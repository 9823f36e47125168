// The furniture list through the dimension palette: the code tags on the
// selected furniture ("软装清单编码") and the list tables of the selected tags
// ("生成软装清单").
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "AnnotationFixture.hpp"
#include "annotation/FurnitureList.hpp"

using namespace annotationtest;

namespace {

// Without this path among the model's libraries, the codes button raises the alert that no library
// is loaded and places nothing (see MissingListPartsAreReportedAndNothingIsPlaced). Its
// backslashes are already doubled so that it can be pasted into the model's JSON as it stands.
constexpr const char* ZarvoLibrary =
    R"(C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf)";

// Furniture parts: a chair that keeps its sizes in "Size_A" and "Size_B", a table that does not.
std::string FurnitureLibrary()
{
    // The process id in the name keeps test processes running side by side from writing one shared
    // temporary file. Each call writes the file afresh.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zarvo-furniture-" + std::to_string(::getpid()) + ".lcf")).string();
    // "a" and "b" are a part's own footprint. The chair's "Size_A" and "Size_B" (0.6 x 0.45) give
    // its size text "600X450". The table has no such parameters, so its text comes from a and b:
    // "1200X800".
    std::ofstream(path) << R"({"container": "ZARVO library container", "version": 1, "parts": [
        {"name": "餐椅", "ownUnID": "{5A1B2C3D-0000-4000-8000-00000000C001}-{5A1B2C3D-0000-4000-8000-00000000C002}",
         "a": 0.5, "b": 0.5, "params": [{"name": "Size_A", "type": "length", "value": 0.6}, {"name": "Size_B", "type": "length", "value": 0.45}]},
        {"name": "餐桌", "ownUnID": "{5A1B2C3D-0000-4000-8000-00000000C003}-{5A1B2C3D-0000-4000-8000-00000000C004}",
         "a": 1.2, "b": 0.8, "params": []}]})";
    return path;
}

// Three chairs of one size, a table, and a chair whose "Size_A" is 0, so that its own 0.5 x 0.5 count.
std::string FurnitureModel(bool withZarvoLibrary = true)
{
    // Each library path is written as a quoted JSON string and joined with ", ".
    std::string libraries = "\"" + FurnitureLibrary() + "\"";
    if (withZarvoLibrary)
        libraries += std::string(", \"") + ZarvoLibrary + "\"";
    // s1 sits on layer 1 and sets "Size_A" to 0, so its size falls back to 0.5 x 0.5 and it
    // becomes a kind of its own. c3's "xRatio" moves the centre of its footprint, and so its tag,
    // to x 0.35, yet its size text stays "600X450".
    return R"({"layers": [{"index": 1, "name": "默认"}, {"index": 3, "name": "清单"}, {"index": 4, "name": "家具"}],
      "libraries": [)" +
           libraries + R"(],
      "elements": [
      {"type": "object", "id": "c1", "layer": 4, "part": "餐椅", "pos": [0, 0]},
      {"type": "object", "id": "t1", "layer": 4, "part": "餐桌", "pos": [2, 0]},
      {"type": "object", "id": "c2", "layer": 4, "part": "餐椅", "pos": [0, 1]},
      {"type": "object", "id": "s1", "layer": 1, "part": "餐椅", "pos": [4, 0], "params": {"Size_A": 0}},
      {"type": "object", "id": "c3", "layer": 4, "part": "餐椅", "pos": [0, 2], "xRatio": 0.7}]})";
}

// Dialog 32526 asks what type of code to use: button 1 gives digits (numtype 0), button 2 gives
// letters (numtype 1).
const char* DigitsAnswer = R"([{"action": "dialog", "dialog": 32526, "button": 1}])";
const char* LettersAnswer = R"([{"action": "dialog", "dialog": 32526, "button": 2}])";

// Each test builds a fresh session, with a freshly written library file, and opens the dimension
// palette before it starts.
class FurnitureList : public ::testing::Test {
protected:
    void SetUp() override { OpenDimensionPalette(session); }

    void Click(short item) { ASSERT_TRUE(dialogs::Click(DimensionPalette, item)); }
    // Numbers the selection with the answer to the code-type question.
    void Number(const std::vector<std::string>& selection, const char* answer)
    {
        // The answer is queued before the click because the question is asked during the click. If
        // no answer is queued, the question is closed and nothing is numbered.
        session.Select(selection);
        session.Run(answer);
        Click(AutoDimentionMainPanel::ListCodesButton);
    }
    // The tests index these results in the order in which the tool placed the elements.
    std::vector<API_Guid> Tags() { return session.ObjectsOfPart(FurnitureCodeTagPart); }
    std::vector<API_Guid> Tables() { return session.ObjectsOfPart(FurnitureListTablePart); }
    // Ref gives a guid in the string form that the session's selection and parameter lookups take.
    // This lets Number select an existing tag by its guid.
    static std::string Ref(const API_Guid& guid) { return APIGuidToString(guid).ToCStr().Get(); }
    std::string Text(const API_Guid& guid, const char* name) { return session.ParamText(Ref(guid), name); }
    double Real(const API_Guid& guid, const char* name) { return session.ParamReal(Ref(guid), name); }
    std::vector<double> Reals(const API_Guid& guid, const char* name) { return session.Param(Ref(guid), name).reals; }
    std::vector<std::string> Texts(const API_Guid& guid, const char* name)
    {
        std::vector<std::string> texts;
        // Array parameters come back as UTF-16 texts and are turned into UTF-8 so they can be
        // compared with literals.
        for (const std::u16string& text : session.Param(Ref(guid), name).texts)
            texts.push_back(GS::UniString(text).ToUtf8());
        return texts;
    }

    driver::Session session{FurnitureModel()};
};

}  // namespace

TEST_F(FurnitureList, ThreeKindsAreNumberedTaggedAndTabulated)
{
    // Codes follow the order in which kinds first appear. c1 is a chair and gets 1, t1 gets 2, and
    // c2 and c3 match c1. s1 differs in size (500X500) and gets 3.
    Number({"c1", "t1", "c2", "s1", "c3"}, DigitsAnswer);

    // One tag per piece, kind by kind in the order the kinds first appear.
    const std::vector<API_Guid> tags = Tags();
    ASSERT_EQ(tags.size(), 5u);
    struct Expected {
        const char* code;
        double num;
        const char* name;
        const char* size;
        double count;
        API_Coord at;  // the centre of the piece's footprint
    };
    // "numbers" is how many pieces share the tag's kind: 3 chairs of 600X450, and 1 each of the
    // other two kinds.
    const Expected expected[] = {
        {"1", 1, "餐椅", "600X450", 3, {0.25, 0.25}}, {"1", 1, "餐椅", "600X450", 3, {0.25, 1.25}},
        {"1", 1, "餐椅", "600X450", 3, {0.35, 2.25}}, {"2", 2, "餐桌", "1200X800", 1, {2.6, 0.4}},
        {"3", 3, "餐椅", "500X500", 1, {4.25, 0.25}},
    };
    for (std::size_t i = 0; i < tags.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Text(tags[i], "objectnum"), expected[i].code);
        EXPECT_EQ(Real(tags[i], "num"), expected[i].num);
        EXPECT_EQ(Real(tags[i], "numtype"), 0.0);
        EXPECT_EQ(Text(tags[i], "names"), expected[i].name);
        EXPECT_EQ(Text(tags[i], "sizeall"), expected[i].size);
        EXPECT_EQ(Real(tags[i], "numbers"), expected[i].count);
        const headless::StoredElement& tag = session.Element(tags[i]);
        EXPECT_NEAR(tag.element.object.pos.x, expected[i].at.x, 1e-9);
        EXPECT_NEAR(tag.element.object.pos.y, expected[i].at.y, 1e-9);
        EXPECT_EQ(tag.element.object.angle, 0.0);
        // Every tag goes on layer 3, not on the furniture's layer 4 or s1's layer 1.
        EXPECT_EQ(tag.element.header.layer, 3);
    }
    // The tags are one group and join the selection.
    const auto& groups = session.Model().groups;
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(std::vector<API_Guid>(groups.begin()->second), tags);
    for (const API_Guid& tag : tags)
        EXPECT_NE(std::find(session.Model().selection.begin(), session.Model().selection.end(), tag),
                  session.Model().selection.end());
    // All five tags, and the group, are one undo step.
    EXPECT_EQ(session.UndoSteps(), std::vector<std::string>{"create Dim"});

    // The list of the tags: one row per code, counting the tags selected.
    session.Select(tags);
    // The point answers the click that asks where to place the table; the table's origin lands
    // exactly on it.
    session.Run(R"([{"action": "point", "at": [10, 5]}])");
    Click(AutoDimentionMainPanel::ListTableButton);
    ASSERT_EQ(Tables().size(), 1u);
    const API_Guid table = Tables()[0];
    EXPECT_EQ(session.Element(table).element.object.pos, (API_Coord{10, 5}));
    EXPECT_EQ(session.Element(table).element.header.layer, 3);
    // "listnum" is the row count. "numbers", "names" and "sizeall" are parallel arrays in code
    // order, so row 1 is code "1", with three chairs.
    EXPECT_EQ(Real(table, "listnum"), 3.0);
    EXPECT_EQ(Reals(table, "numbers"), (std::vector<double>{3, 1, 1}));
    EXPECT_EQ(Texts(table, "names"), (std::vector<std::string>{"餐椅", "餐桌", "餐椅"}));
    EXPECT_EQ(Texts(table, "sizeall"), (std::vector<std::string>{"600X450", "1200X800", "500X500"}));
    EXPECT_EQ(Real(table, "numtype"), 0.0);
    EXPECT_EQ(session.UndoSteps(), (std::vector<std::string>{"create Dim", "create Dim"}));
    EXPECT_TRUE(session.Alerts().empty());
    // The plan picture shows the tags' codes and the table's rows.
    const std::string svg = session.Svg();
    // The drawing shows s1's tag code "3" and a table row as name, size and "x" count, separated
    // by two spaces.
    EXPECT_NE(svg.find(">3</text>"), std::string::npos);
    EXPECT_NE(svg.find("餐桌  1200X800  x1"), std::string::npos);

    // Undo takes the table away, then the tags with their group.
    ASSERT_EQ(session.Undo(), NoError);
    EXPECT_TRUE(Tables().empty());
    ASSERT_EQ(session.Undo(), NoError);
    EXPECT_TRUE(Tags().empty());
}

TEST_F(FurnitureList, DigitAndLetterCodesMakeTwoTablesPlacedByTheFirstTablesValues)
{
    // The second run starts letter codes at "a", whatever digit codes already exist. tags[3] is
    // s1's tag.
    Number({"c1", "c2", "t1"}, DigitsAnswer);
    Number({"s1"}, LettersAnswer);
    const std::vector<API_Guid> tags = Tags();
    ASSERT_EQ(tags.size(), 4u);
    EXPECT_EQ(Text(tags[3], "objectnum"), "a");
    EXPECT_EQ(Real(tags[3], "numtype"), 1.0);

    // The first table's rows: "1" twice, "2" once; the second below it, (2 rows + 2) row heights of 0.5 lower.
    session.Select(tags);
    session.Run(R"([{"action": "point", "at": [10, 5]}])");
    Click(AutoDimentionMainPanel::ListTableButton);
    std::vector<API_Guid> tables = Tables();
    ASSERT_EQ(tables.size(), 2u);
    // The digit-coded rows go into the first table (numtype 0) and the letter-coded rows into the
    // second (numtype 1).
    EXPECT_EQ(Reals(tables[0], "numbers"), (std::vector<double>{2, 1}));
    EXPECT_EQ(Real(tables[0], "numtype"), 0.0);
    EXPECT_EQ(Reals(tables[1], "numbers"), (std::vector<double>{1}));
    EXPECT_EQ(Texts(tables[1], "sizeall"), (std::vector<std::string>{"500X500"}));
    EXPECT_EQ(Real(tables[1], "numtype"), 1.0);
    EXPECT_EQ(session.Element(tables[1]).element.object.pos, (API_Coord{10, 3}));
    // The tables are neither grouped nor selected.
    EXPECT_EQ(session.Model().groups.size(), 2u);
    EXPECT_EQ(session.Model().selection, tags);
}

TEST_F(FurnitureList, OldTagsAndLayersOffTheFilterFormNoKind)
{
    // This first run leaves a tag on layer 3, which the next run then selects.
    Number({"c1"}, DigitsAnswer);
    // Layer 3 is in the filter, so the old tag is left out for being a tag and not because of its
    // layer.
    AutoDimentionMainPanel::GetInstance().Settings().ObjectMarkLayerArr = GS::Array<short>{3, 4};
    // The old tag (on layer 3) forms no kind, s1 on layer 1 is filtered out: the chair makes kind "a", the table "b".
    Number({Ref(Tags()[0]), "s1", "c2", "t1"}, LettersAnswer);
    const std::vector<API_Guid> tags = Tags();
    // The three tags are the old one plus new ones for c2 and t1. Letters are given again from "a"
    // in the order the kinds appear.
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(Text(tags[1], "objectnum"), "a");
    EXPECT_EQ(Text(tags[1], "sizeall"), "600X450");
    EXPECT_EQ(Text(tags[2], "objectnum"), "b");
    EXPECT_EQ(Text(tags[2], "names"), "餐桌");
}

TEST_F(FurnitureList, RefusalsPlaceNothing)
{
    struct Case {
        const char* name;
        std::vector<std::string> selection;
        short button;
        std::string alert;
    };
    const Case cases[] = {
        {"nothing to number", {}, AutoDimentionMainPanel::ListCodesButton, "请先选择需要创建清单编号的对象!"},
        {"no object on the filter's layers",
         {"s1"},
         AutoDimentionMainPanel::ListCodesButton,
         "没有可以生成道具清单的对象，请检查选择集和图层过滤设置！!"},
        {"nothing to list", {}, AutoDimentionMainPanel::ListTableButton, "请先选择生成的道具编码对象!"},
        {"no tag to list",
         {"c1", "t1"},
         AutoDimentionMainPanel::ListTableButton,
         "没有可以生成道具清单的道具编码对象，请检查选择集"},
    };
    // With only layer 4 in the filter, s1 (layer 1) on its own leaves nothing to number.
    AutoDimentionMainPanel::GetInstance().Settings().ObjectMarkLayerArr = GS::Array<short>{4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is cleared so that Alerts shows only this case's alert.
        session.Log().Clear();
        session.Select(c.selection);
        // Every case queues both the code answer and a placement point, so each refusal is the one
        // expected alert and not a missing answer.
        session.Run(R"([{"action": "dialog", "dialog": 32526, "button": 1}, {"action": "point", "at": [0, 0]}])");
        Click(c.button);
        EXPECT_EQ(session.Alerts(), std::vector<std::string>{c.alert});
        EXPECT_TRUE(Tags().empty());
        EXPECT_TRUE(Tables().empty());
    }
}

TEST_F(FurnitureList, ClosingTheQuestionOrCancellingTheClickPlacesNothing)
{
    session.Select(std::vector<std::string>{"c1", "t1"});
    Click(AutoDimentionMainPanel::ListCodesButton);  // no answer: the question is closed
    EXPECT_TRUE(Tags().empty());
    Number({"c1", "t1"}, DigitsAnswer);
    session.Select(Tags());
    // Cancelling the placement click places no table and raises no alert.
    session.Run(R"([{"action": "cancel"}])");
    Click(AutoDimentionMainPanel::ListTableButton);
    EXPECT_TRUE(Tables().empty());
    EXPECT_TRUE(session.Alerts().empty());
}

TEST(FurnitureListLibrary, MissingListPartsAreReportedAndNothingIsPlaced)
{
    // A model without the second library path, built outside the fixture.
    driver::Session session{FurnitureModel(false)};
    OpenDimensionPalette(session);
    session.Select(std::vector<std::string>{"c1", "t1"});
    session.Run(DigitsAnswer);
    ASSERT_TRUE(dialogs::Click(DimensionPalette, AutoDimentionMainPanel::ListCodesButton));
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"未加载图库对象！"});
    // Only the model's five pieces remain: no tags were created.
    EXPECT_EQ(session.ElementsOfType(API_ObjectID).size(), 5u);
}
