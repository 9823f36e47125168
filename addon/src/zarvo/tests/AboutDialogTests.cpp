// The about dialog, opened from its menu command and closed with its button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <json/json.h>

#include <sstream>

#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "zarvo/AboutMenuCommand.hpp"

namespace dialogs = headless::dialogs;

namespace {

constexpr short AboutMenu = 32512;
constexpr short About = 32518;

// Collects one field from each dialog entry of the session log, in log order. at() throws if a
// dialog entry lacks the field, which fails the test.
std::vector<std::string> DialogLog(driver::Session& session, const std::string& field)
{
    std::vector<std::string> values;
    for (const headless::LogEntry& e : session.Log().Entries())
        if (e.kind == "dialog")
            values.push_back(e.fields.at(field));
    return values;
}

}  // namespace

TEST(AboutDialog, ShowsTheProductRowsAndClosesWithItsButton)
{
    driver::Session session;
    std::optional<headless::DialogItem> list;
    headless::DialogAnswer answer;
    answer.resourceId = About;
    // The action runs while the dialog is open, so FindItem sees the built list item 11. Button 1
    // then answers the dialog.
    answer.actions.push_back([&] { list = dialogs::FindItem(About, 11); });
    answer.button = 1;
    session.Host().QueueDialog(answer);

    session.Menu(AboutMenu, 1);

    ASSERT_TRUE(list.has_value());
    const std::vector<std::vector<GS::UniString>> rows = {
        {GS::UniString("产品名称："), GS::UniString("ZARVO")},
        {GS::UniString("版本："), GS::UniString("Release 24.3.5.1.33")},
        {GS::UniString("语言："), GS::UniString("简体中文")},
    };
    // The rows are label and value pairs, and the version value must equal LibraryVersion's text.
    EXPECT_EQ(list->rows, rows);
    EXPECT_EQ(list->tabFields, (std::vector<std::pair<short, short>>{{0, 80}, {80, 290}}));
    EXPECT_EQ(DialogLog(session, "response"), std::vector<std::string>{"accept"});
    // Once the button is pressed the dialog is no longer built, and the default character code
    // reads 99.
    EXPECT_FALSE(dialogs::IsBuilt(About));
    EXPECT_EQ(CHGetDefaultCharCode(), 99);
}

TEST(AboutDialog, AScriptTakesTheUiFileWhileTheDialogIsOpen)
{
    driver::Session session;
    // The dialog step queues an answer for the dialog by name before the menu opens it. Its ui
    // step writes about.json while the dialog is open, which is why the about panel appears in the
    // kept file.
    session.Run(R"([
        {"action": "dialog", "dialog": "AddonsInfoPanel", "steps": [{"action": "ui", "file": "about.json"}]},
        {"action": "menu", "menu": 32512}
    ])");
    ASSERT_EQ(session.KeptUis().size(), 1u);
    EXPECT_EQ(session.KeptUis()[0].first, "about.json");
    Json::Value ui;
    std::istringstream(session.KeptUis()[0].second) >> ui;
    const Json::Value* about = nullptr;
    for (const Json::Value& panel : ui["panels"])
        if (panel["resource"].asInt() == About)
            about = &panel;
    ASSERT_NE(about, nullptr);
    EXPECT_EQ((*about)["kind"].asString(), "dialog");
    EXPECT_EQ((*about)["title"].asString(), "关于ZARVO");
    const Json::Value* list = nullptr;
    for (const Json::Value& item : (*about)["items"])
        if (item["id"].asInt() == 11)
            list = &item;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ((*list)["rows"][1][1].asString(), "Release 24.3.5.1.33");
    // After the script the dialog is gone from the UI file.
    EXPECT_EQ(session.UiJson().find("\"resource\": 32518"), std::string::npos);
}

TEST(AboutDialog, VersionRowIgnoresTheLoadedLibrarysVersion)
{
    driver::Session session;
    session.Menu(32511, 1);
    // The loaded library's ZARVOversion parameter is changed to Release 1, so a version row read
    // from the library would show that text instead.
    for (headless::LibraryPart& part : session.Host().LibraryParts())
        for (headless::ParamDef& p : part.params)
            if (p.name == "ZARVOversion")
                p.value.text = u"Release 1";
    GS::UniString version;
    session.Run(R"([{"action": "dialog", "dialog": "AddonsInfoPanel", "button": 1}])");
    // The script only queues the answer. This appends an action to that pending answer to read row
    // 1, column 1 while the dialog is open.
    session.Host().PendingDialogs().front().actions.push_back([&] { version = dialogs::FindItem(About, 11)->rows[1][1]; });
    session.Menu(AboutMenu, 1);
    EXPECT_EQ(version, GS::UniString("Release 24.3.5.1.33"));
}

TEST(AboutDialog, WithoutAnAnswerTheDialogIsCancelledAndOtherMenusDoNothing)
{
    driver::Session session;
    session.Menu(AboutMenu, 1);
    // With no answer queued, the dialog is logged as cancelled.
    EXPECT_EQ(DialogLog(session, "response"), std::vector<std::string>{"cancel"});

    API_MenuParams other{};
    // 32505 is the hub's menu id, so AboutMenuCommand returns NoError without opening a dialog,
    // and the log still has just one response.
    other.menuItemRef.menuResID = 32505;
    other.menuItemRef.itemIndex = 1;
    EXPECT_EQ(AboutMenuCommand(&other), NoError);
    EXPECT_EQ(DialogLog(session, "response").size(), 1u);
}
