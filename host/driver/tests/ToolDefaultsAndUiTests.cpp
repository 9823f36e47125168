// What a user sets and sees outside the model: the tools' defaults the model
// file sets before the add-on reads them, and the UI file with every built
// palette, dialog and tab page and its items.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <json/json.h>

#include "ACAPinc.h"
#include "DGModule.hpp"
#include "DriverFixture.hpp"
#include "Sandbox.hpp"

using drivertest::PlainSession;

namespace {

// The model file's "defaults" entries are keyed by element type and, for objects, optionally by
// variation. ACAPI_Element_GetDefaults then returns them as an add-on reads tool settings.
TEST(ToolDefaults, TheModelFileSetsThemPerTypeAndVariationAsAUserWould)
{
    auto session = PlainSession();
    // The wall default names its layer "吊顶", which the layers list above gives index 2. Object
    // defaults name their library part by its name "TestBox".
    session->LoadModel(R"({"layers": [{"index": 1, "name": "默认"}, {"index": 2, "name": "吊顶"}],
      "defaults": [
        {"type": "wall", "thickness": 0.25, "layer": "吊顶"},
        {"type": "object", "part": "TestBox", "params": {"len": 2.5, "mat": "橡木"}},
        {"type": "object", "variation": "GREL", "part": "TestBox", "xRatio": 2}
      ]})");
    API_Element wall{};
    wall.header.typeID = API_WallID;
    ASSERT_EQ(ACAPI_Element_GetDefaults(&wall, nullptr), NoError);
    EXPECT_EQ(wall.wall.thickness, 0.25);
    // The file gives no height, so 3.0 is the host's own wall default.
    EXPECT_EQ(wall.wall.height, 3.0);  // what the file leaves out keeps the host's default
    // The layer set by name comes back as its index.
    EXPECT_EQ(wall.header.layer, 2);

    API_Element object{};
    object.header.typeID = API_ObjectID;
    API_ElementMemo memo{};
    ASSERT_EQ(ACAPI_Element_GetDefaults(&object, &memo), NoError);
    const headless::LibraryPart* box = session->Host().FindPartByName(GS::UniString("TestBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(object.object.libInd, box->index);
    // The plain object default sets no xRatio, so it takes the part's A. The xRatio 2 belongs only
    // to the GREL variation's entry.
    EXPECT_EQ(object.object.xRatio, 0.6);  // the part's A, as a part picked in the settings has
    ASSERT_NE(memo.params, nullptr);
    // Parameters are keyed by name so the checks below do not depend on their order in the memo.
    std::map<std::string, API_AddParType> params;
    for (GSSize i = 0; i < BMTypedCount(memo.params); ++i)
        params[(*memo.params)[i].name] = (*memo.params)[i];
    EXPECT_EQ(params.at("len").value.real, 2.5);
    EXPECT_EQ(GS::UniString(params.at("mat").value.uStr).ToUtf8(), "橡木");
    // B is not in the file's params; 0.4 is the part's own value, kept beside the two the file
    // set.
    EXPECT_EQ(params.at("B").value.real, 0.4);
    // GetDefaults allocated the memo's params handle, so it is disposed here.
    ACAPI_DisposeElemMemoHdls(&memo);

    API_Element marker{};
    marker.header.typeID = API_ObjectID;
    // APIVarId_GridElement asks for the defaults set under variation "GREL", which name the same
    // part with xRatio 2.
    marker.header.variationID = APIVarId_GridElement;
    ASSERT_EQ(ACAPI_Element_GetDefaults(&marker, nullptr), NoError);
    EXPECT_EQ(marker.object.libInd, box->index);
    EXPECT_EQ(marker.object.xRatio, 2.0);
}

// ---- the UI file, from a small add-on with one palette ----

constexpr short FakeMenu = 32100;
// Matches the 31500 in the layout file's name and "resource" member; DG calls below address the
// palette's items by it.
constexpr short FakePalette = 31500;

// Kept at namespace scope so the palette outlives FakeMenuCommand and stays built until freeData
// resets it.
std::unique_ptr<DG::Palette> palette;

// Builds the palette, then sets one value per item kind. Checkbox 2 is checked and popup 3 is set
// to entry 2. Length edit 4 gets 1.25 and is disabled, and text edit 6 gets a text. List box 5
// gets two rows with row 2 selected, and then the palette is shown.
GSErrCode FakeMenuCommand(const API_MenuParams*)
{
    palette = std::make_unique<DG::Palette>(0, FakePalette, 0, GS::Guid("11111111-2222-3333-4444-555555555555"));
    DGSetItemValLong(FakePalette, 2, 1);
    DGSetItemValLong(FakePalette, 3, 2);
    DGSetItemValDouble(FakePalette, 4, 1.25);
    DGDisableItem(FakePalette, 4);
    DGSetItemText(FakePalette, 6, GS::UniString("名称"));
    // The list box object is local, yet the rows it adds stay with the palette and show in UiJson
    // after the function returns.
    DG::SingleSelListBox list(*palette, 5);
    list.AppendItem();
    // Rows and columns are 1-based: row 1, column 1.
    list.SetTabItemText(1, 1, GS::UniString("第一行"));
    list.AppendItem();
    list.SetTabItemText(2, 1, GS::UniString("second"));
    list.SelectItem(2);
    palette->Show();
    return NoError;
}

// The static lambda writes the folder once, on the first call; later calls return the same path.
std::string FakeDataFolder()
{
    static const std::string folder = [] {
        const std::string data = driver::MakeTemporaryFolder("zarvo-ui-");
        std::filesystem::create_directories(data + "/addon/resources/layouts");
        // Menu 32100 has title "Fake" and one item, "palette", so Menu(FakeMenu, 1) runs
        // FakeMenuCommand.
        std::ofstream(data + "/addon/resources/strings.json") << R"({"32100": ["Fake", "palette"]})";
        // The layout gives each item's id, kind and rect, and the title and size. UiJson reports
        // these together with the values the add-on set.
        std::ofstream(data + "/addon/resources/layouts/31500-FakePalette.json") << R"({"resource": 31500, "kind": "palette",
          "class": "FakePalette", "title": "假的", "size": [300, 200], "items": [
            {"id": 1, "kind": "button", "rect": [10, 10, 80, 20], "text": "生成"},
            {"id": 2, "kind": "checkbox", "rect": [10, 40, 80, 20], "text": "check"},
            {"id": 3, "kind": "popup", "rect": [100, 40, 80, 20], "entries": ["一", "二", "三"]},
            {"id": 4, "kind": "lengthedit", "rect": [10, 70, 80, 20]},
            {"id": 5, "kind": "listbox", "rect": [10, 100, 200, 80]},
            {"id": 6, "kind": "textedit", "rect": [100, 70, 80, 20]}]})";
        return data;
    }();
    return folder;
}

TEST(UiFile, EveryBuiltPanelWithItsItemsAsTheUserSeesThem)
{
    headless::AddOnEntryPoints addOn;
    addOn.checkEnvironment = [](API_EnvirParams*) { return APIAddon_Normal; };
    addOn.registerInterface = [] { return ACAPI_Register_Menu(FakeMenu, 0, MenuCode_UserDef, Menu_NoFlags); };
    addOn.initialize = [] { return ACAPI_Install_MenuHandler(FakeMenu, FakeMenuCommand); };
    addOn.freeData = [] {
        palette.reset();
        return NoError;
    };
    driver::SessionOptions options;
    options.addOn = addOn;
    options.dataFolder = FakeDataFolder();
    options.addOnFiles = false;
    driver::Session session(options);
    // No panel exists until the menu command builds one, so the list is empty at first.
    EXPECT_EQ(session.UiJson(), "{\"panels\": []}\n");
    session.Menu(FakeMenu, 1);

    Json::Value ui;
    // Parsed back with jsoncpp so the checks compare values, not layout of the text.
    std::istringstream(session.UiJson()) >> ui;
    ASSERT_EQ(ui["panels"].size(), 1u);
    const Json::Value& panel = ui["panels"][0];
    EXPECT_EQ(panel["resource"].asInt(), FakePalette);
    EXPECT_EQ(panel["kind"].asString(), "palette");
    EXPECT_EQ(panel["class"].asString(), "FakePalette");
    EXPECT_EQ(panel["title"].asString(), "假的");
    EXPECT_EQ(panel["size"][0].asInt(), 300);
    EXPECT_EQ(panel["size"][1].asInt(), 200);
    EXPECT_TRUE(panel["visible"].asBool());
    const Json::Value& items = panel["items"];
    ASSERT_EQ(items.size(), 6u);
    // Compared as parsed: members in name order.
    Json::StreamWriterBuilder compact;
    // An empty indentation makes writeString emit one line. jsoncpp writes an object's members in
    // name order, hence the alphabetical order of the expected string.
    compact["indentation"] = "";
    auto text = [&](const Json::Value& v) { return Json::writeString(compact, v); };
    EXPECT_EQ(items[0]["text"].asString(), "生成");
    // A button gets neither "value" nor "checked"; those members appear only for kinds that hold
    // them.
    EXPECT_FALSE(items[0].isMember("value"));
    EXPECT_FALSE(items[0].isMember("checked"));
    EXPECT_EQ(text(items[1]),
              R"({"checked":true,"enabled":true,"id":2,"kind":"checkbox","rect":[10,40,80,20],"text":"check","visible":true})");
    EXPECT_EQ(items[2]["value"].asInt(), 2);
    EXPECT_EQ(items[2]["entries"].size(), 3u);
    EXPECT_EQ(items[3]["value"].asDouble(), 1.25);
    // The DGDisableItem call on item 4 shows as "enabled": false.
    EXPECT_FALSE(items[3]["enabled"].asBool());
    ASSERT_EQ(items[4]["rows"].size(), 2u);
    EXPECT_EQ(items[4]["rows"][0][0].asString(), "第一行");
    EXPECT_EQ(text(items[4]["rows"][1]), R"(["second"])");
    // The selection lists the 1-based row index given to SelectItem(2).
    EXPECT_EQ(text(items[4]["selection"]), "[2]");
    EXPECT_EQ(items[5]["text"].asString(), "名称");
    // A text edit reports its content under "text", not "value".
    EXPECT_FALSE(items[5].isMember("value"));
}

}  // namespace
