// Gathering the BoardCeiling pages into the generator's settings, and the
// generate button that runs the generator with them.
#include <gmock/gmock.h>

#include <sstream>

#include "PaletteFixture.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"

namespace palettetest {
namespace {

// Every field of the settings, one "name=value" line each, so that a
// difference names the field.
std::string Describe(const Bone& b)
{
    // Builds one "name=value" line per field in a fixed order, so comparing two descriptions with
    // EXPECT_EQ shows a mismatch as the differing line, which names the field. FIELD streams the
    // value as it is. TEXT converts it to UTF-8 and puts it in quotes, so an empty text or a
    // trailing blank shows, as in "CS45x15 " against "CS45x15".
    std::ostringstream out;
    auto text = [](const GS::UniString& t) { return "\"" + t.ToUtf8() + "\""; };
// `#name` turns the member's name into a string literal that joins with "=", so the macro argument
// is both the label and the member that is read.
#define FIELD(name) out << #name "=" << b.name << "\n"
#define TEXT(name) out << #name "=" << text(b.name) << "\n"
    FIELD(faceOn);
    FIELD(faceMaterial);
    TEXT(faceMaterialName);
    FIELD(boardLayer);
    TEXT(boardLayerName);
    FIELD(topElevation);
    FIELD(finishDistance);
    FIELD(boardThickness);
    TEXT(areaName);
    FIELD(troughTypeIndex);
    TEXT(troughType);
    FIELD(dropHeight);
    FIELD(troughDepth);
    FIELD(ledStripLength);
    FIELD(ledLineOn);
    FIELD(ledStripOn);
    FIELD(ledStripLayer);
    TEXT(ledStripLayerName);
    FIELD(ledLineLayer);
    TEXT(ledLineLayerName);
    FIELD(keelBaseOn);
    FIELD(mainKeelModelIndex);
    TEXT(mainKeelModel);
    FIELD(mainKeelLayer);
    TEXT(mainKeelLayerName);
    FIELD(mainKeelOn);
    FIELD(connectorModelIndex);
    TEXT(connectorModel);
    FIELD(connectorLayer);
    TEXT(connectorLayerName);
    FIELD(connectorOn);
    FIELD(mainKeelSpacing);
    FIELD(mainKeelEdgeDistance);
    FIELD(minorKeelModelIndex);
    TEXT(minorKeelModel);
    FIELD(minorKeelLayer);
    TEXT(minorKeelLayerName);
    FIELD(minorKeelOn);
    FIELD(minorKeelSpacing);
    FIELD(minorKeelEdgeDistance);
    FIELD(crossKeelModelIndex);
    TEXT(crossKeelModel);
    FIELD(crossKeelLayer);
    TEXT(crossKeelLayerName);
    FIELD(crossKeelOn);
    FIELD(crossKeelSpacing);
    FIELD(crossKeelEdgeDistance);
    FIELD(rodModelIndex);
    TEXT(rodModel);
    FIELD(rodLayer);
    TEXT(rodLayerName);
    FIELD(rodOn);
    FIELD(clipModelIndex);
    TEXT(clipModel);
    FIELD(clipLayer);
    TEXT(clipLayerName);
    FIELD(clipOn);
    FIELD(hangerSpacing);
    FIELD(hangerEndDistance);
    FIELD(sideKeelModelIndex);
    TEXT(sideKeelModel);
    FIELD(sideKeelLayer);
    TEXT(sideKeelLayerName);
    FIELD(sideKeelOn);
    FIELD(trimKeelModelIndex);
    TEXT(trimKeelModel);
    FIELD(trimKeelLayer);
    TEXT(trimKeelLayerName);
    FIELD(trimKeelOn);
    FIELD(boardInset);
#undef FIELD
#undef TEXT
    return out.str();
}

// The palette's defaults with the names its pickers show on the test model.
Bone DefaultsWithNames()
{
    // Starts from the palette's own defaults and sets only the texts that the fixture model's
    // pickers show. The face material and layer numbers keep their default values.
    Bone b = Bone::PaletteDefaults();
    b.faceMaterialName = "石膏板-白";
    // Writes through pointers so that each of the eleven layer-name fields is set in place. Every
    // default layer picker shows the same layer, so they all get one name.
    for (GS::UniString* layer : {&b.boardLayerName, &b.ledStripLayerName, &b.ledLineLayerName, &b.mainKeelLayerName,
                                 &b.connectorLayerName, &b.minorKeelLayerName, &b.crossKeelLayerName, &b.rodLayerName,
                                 &b.clipLayerName, &b.sideKeelLayerName, &b.trimKeelLayerName})
        *layer = "吊顶";
    return b;
}

// Reads the settings from the single BoardCeiling instance, so the result reflects whichever
// session last opened the palette.
Bone Gather() { return BoardCeiling::GetInstance().GatherSettings(); }

TEST_F(BoardCeilingPalette, DefaultsGatherAsThePaletteShowsThemWithoutTrailingBlanks)
{
    // Compares the whole description, so any field whose gathered value differs from the default,
    // including a pop-up text that keeps its trailing blank, fails with that field's name.
    EXPECT_EQ(Describe(Gather()), Describe(DefaultsWithNames()));
}

TEST(BoardCeilingGather, EachControlFillsItsOwnFieldAsTheUserSetIt)
{
    // `action` is a JSON fragment without its dialog. `page` adds the dialog and chooses the tab
    // to click first. `expect` turns the defaults into that case's expected settings.
    struct Case {
        const char* action;  // on the page of `page`, which is shown first
        short page;
        void (*expect)(Bone&);
    };
    // Each case changes one control from the defaults. The second finish-distance case types 2000
    // and expects 1500 because item 6 on the face page has the range 0 to 1500. Hanger spacing 0
    // is gathered as 0.
    const Case cases[] = {
        // The minor keel's distance A and the cross keel's distance B are separate edits.
        {R"("action": "value", "item": 25, "real": 350)", KeelPage, [](Bone& b) { b.minorKeelEdgeDistance = 350; }},
        {R"("action": "value", "item": 34, "real": 150)", KeelPage, [](Bone& b) { b.crossKeelEdgeDistance = 150; }},
        // Lengths stay in millimetres; the finish distance keeps to its range.
        {R"("action": "value", "item": 6, "real": 1200)", FacePage, [](Bone& b) { b.finishDistance = 1200; }},
        {R"("action": "value", "item": 6, "real": 2000)", FacePage, [](Bone& b) { b.finishDistance = 1500; }},
        {R"("action": "value", "item": 44, "real": 0)", KeelPage, [](Bone& b) { b.hangerSpacing = 0; }},
        // Pop-up texts lose their trailing blank; those without one are kept.
        {R"("action": "popup", "item": 5, "entry": 4)", KeelPage,
         [](Bone& b) {
             b.mainKeelModelIndex = 4;
             // Entry 4 of item 5 is "CS45x15 " in the list. The gathered text drops the trailing
             // blank.
             b.mainKeelModel = "CS45x15";
         }},
        {R"("action": "popup", "item": 9, "entry": 3)", KeelPage,
         [](Bone& b) {
             b.connectorModelIndex = 3;
             // The list entry is "C60-L " and is gathered as "C60-L".
             b.connectorModel = "C60-L";
         }},
        {R"("action": "popup", "item": 18, "entry": 4)", KeelPage,
         [](Bone& b) {
             b.minorKeelModelIndex = 4;
             // "DF47" has no trailing blank in the list, so it is kept exactly.
             b.minorKeelModel = "DF47";
         }},
        {R"("action": "popup", "item": 28, "entry": 3)", KeelPage,
         [](Bone& b) {
             b.crossKeelModelIndex = 3;
             b.crossKeelModel = "C60x27";
         }},
        {R"("action": "popup", "item": 38, "entry": 4)", KeelPage,
         [](Bone& b) {
             b.rodModelIndex = 4;
             // Entry 4 is "10mm" with no blank. Entry 7 below is "M10 " and becomes "M10".
             b.rodModel = "10mm";
         }},
        {R"("action": "popup", "item": 38, "entry": 7)", KeelPage,
         [](Bone& b) {
             b.rodModelIndex = 7;
             b.rodModel = "M10";
         }},
        {R"("action": "popup", "item": 42, "entry": 3)", KeelPage,
         [](Bone& b) {
             b.clipModelIndex = 3;
             b.clipModel = "CK38";
         }},
        {R"("action": "popup", "item": 42, "entry": 5)", KeelPage,
         [](Bone& b) {
             b.clipModelIndex = 5;
             // Entry 5 is "CSK60 " and is trimmed. Entry 3 above, "CK38", had nothing to trim.
             b.clipModel = "CSK60";
         }},
        {R"("action": "popup", "item": 50, "entry": 2)", KeelPage,
         [](Bone& b) {
             b.sideKeelModelIndex = 2;
             b.sideKeelModel = "W形";
         }},
        {R"("action": "popup", "item": 54, "entry": 3)", KeelPage,
         [](Bone& b) {
             b.trimKeelModelIndex = 3;
             // "1000.00" is a text entry like the others and is kept exactly as listed.
             b.trimKeelModel = "1000.00";
         }},
        {R"("action": "popup", "item": 19, "entry": 2)", FacePage,
         [](Bone& b) {
             b.troughTypeIndex = 2;
             // The trough list shows "类型2 " with a trailing blank, and the gathered type drops it.
             b.troughType = "类型2";
         }},
        // Texts as typed, an empty area name included.
        {R"("action": "value", "item": 14, "text": "")", FacePage, [](Bone& b) { b.areaName = ""; }},
        {R"("action": "value", "item": 14, "text": "三楼 大厅")", FacePage, [](Bone& b) { b.areaName = "三楼 大厅"; }},
        // Attribute pop-ups give the index and the name they show.
        {R"("action": "user_control", "item": 3, "value": 4)", FacePage,
         [](Bone& b) {
             b.boardLayer = 4;
             // The picker supplies only the index. The name is the one the fixture model gives
             // layer 4.
             b.boardLayerName = "灯带";
         }},
        {R"("action": "user_control", "item": 2, "value": 57)", FacePage,
         [](Bone& b) {
             b.faceMaterial = 57;
             // Material 57 is accepted here because the fixture model names it. On a model with no
             // named materials the picker refuses 57.
             b.faceMaterialName = "木饰面";
         }},
        {R"("action": "user_control", "item": 55, "value": 1)", KeelPage,
         [](Bone& b) {
             b.trimKeelLayer = 1;
             b.trimKeelLayerName = "默认";
         }},
        // Switches.
        {R"("action": "check", "item": 34, "checked": false)", FacePage, [](Bone& b) { b.ledStripOn = false; }},
        {R"("action": "check", "item": 60, "checked": false)", KeelPage, [](Bone& b) { b.connectorOn = false; }},
        {R"("action": "check", "item": 4, "checked": false)", FacePage, [](Bone& b) { b.faceOn = false; }},
    };
    // Each case gets a fresh session with a newly opened palette, so earlier edits never build up.
    // The expected settings are always the defaults plus that one case's change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        driver::Session fresh(PaletteModel());
        OpenPalette(fresh);
        // Sends a two-step JSON array. First comes a tab click on the palette's item 2 (tab 1 for
        // FacePage, otherwise tab 2), then the case's action with "dialog" set to the page number.
        // For example, a KeelPage case clicks tab 2 before editing.
        fresh.Run(R"([{"action": "tab", "dialog": "BoardCeiling", "item": 2, "tab": )" +
                  std::to_string(c.page == FacePage ? 1 : 2) + "}, {" + c.action + R"(, "dialog": )" + std::to_string(c.page) +
                  "}]");
        Bone expected = DefaultsWithNames();
        c.expect(expected);
        EXPECT_EQ(Describe(Gather()), Describe(expected));
    }
}

TEST_F(BoardCeilingPalette, AreaNameKeepsToItsHundredCharacters)
{
    const std::string longName(150, 'a');
    // 150 characters are typed and only the first 100 are expected back, so the limit cuts the
    // text rather than rejecting it.
    Run(R"({"action": "value", "dialog": "FirstRollDownTabPage", "item": 14, "text": ")" + longName + "\"}");
    EXPECT_EQ(Gather().areaName.ToUtf8(), std::string(100, 'a'));
}

class BoardCeilingGenerate : public BoardCeilingPalette {
protected:
    // The text parameter `name` of every object of the part.
    std::vector<std::u16string> Texts(const char* part, const char* name)
    {
        std::vector<std::u16string> texts;
        // Collects in the order ObjectsOfPart returns. Each object must have the named parameter
        // in ParamsOf.
        for (const API_Guid& guid : session.ObjectsOfPart(part))
            texts.push_back(session.ParamsOf(guid)[name].text);
        return texts;
    }
};

TEST_F(BoardCeilingGenerate, GenerateButtonRunsOneCreateStepWithThePagesSettings)
{
    // A slab is selected before clicking generate. The zero-spacing test does the same.
    session.Select({"slab"});
    // Empties the area name. It is checked below as an empty "sProjectName" on boards, main keels
    // and clips.
    Run(R"({"action": "value", "dialog": "FirstRollDownTabPage", "item": 14, "text": ""})");
    Run(R"({"action": "tab", "dialog": "BoardCeiling", "item": 2, "tab": 2})");
    // Picks the entry by its text, trailing blank included. The placed main keels' "type"
    // parameter is expected without the blank.
    Run(R"({"action": "popup", "dialog": "ThirdRollDownTabPage", "item": 5, "text": "CS50x15 "})");
    // Sets the keel page's item 19 to layer 4. Every minor keel placed is expected on layer 4.
    Run(R"({"action": "user_control", "dialog": "ThirdRollDownTabPage", "item": 19, "value": 4})");
    Run(R"({"action": "click", "dialog": "BoardCeiling", "item": 1})");

    // The whole run must form exactly one "Create" undo step and raise no alert.
    EXPECT_EQ(session.UndoSteps(), std::vector<std::string>{"Create"});
    EXPECT_TRUE(session.Alerts().empty());
    ASSERT_FALSE(session.ObjectsOfPart(CeilPart::MainKeel).empty());
    for (const std::u16string& type : Texts(CeilPart::MainKeel, "type"))
        EXPECT_EQ(type, u"CS50x15");
    ASSERT_FALSE(session.ObjectsOfPart(CeilPart::MinorKeel).empty());
    for (const API_Guid& keel : session.ObjectsOfPart(CeilPart::MinorKeel))
        EXPECT_EQ(session.Element(keel).element.header.layer, 4);
    for (const char* part : {CeilPart::Board, CeilPart::MainKeel, CeilPart::Clip})
        for (const std::u16string& name : Texts(part, "sProjectName"))
            EXPECT_EQ(name, u"") << part;

    // A second click is a run of its own with the same settings.
    const std::size_t made = session.Model().ElementsInOrder().size();
    // `made` counts the whole model, including its 4 starting elements. The second run must add
    // made − 4 elements. For example, if the first run placed 120, the model holds 124 and the
    // second run adds 120.
    Run(R"({"action": "click", "dialog": "BoardCeiling", "item": 1})");
    EXPECT_EQ(session.UndoSteps(), (std::vector<std::string>{"Create", "Create"}));
    EXPECT_EQ(session.Model().ElementsInOrder().size() - made, made - 4);
}

TEST_F(BoardCeilingGenerate, ZeroSpacingIsRefusedAndChangesNothing)
{
    session.Select({"slab"});
    ShowKeelPage();
    // A hanger spacing of 0 is gathered as 0. Generating with it must raise one alert and leave
    // only the model's 4 starting elements.
    Run(R"({"action": "value", "dialog": "ThirdRollDownTabPage", "item": 44, "real": 0})");
    Run(R"({"action": "click", "dialog": "BoardCeiling", "item": 1})");
    EXPECT_EQ(session.Alerts().size(), 1u);
    EXPECT_EQ(session.Model().ElementsInOrder().size(), 4u);
}

}  // namespace
}  // namespace palettetest
