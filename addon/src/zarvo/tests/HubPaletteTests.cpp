// The hub palette and the palette convention, driven as the user drives them:
// the hub command with the object library's version, the hub's items, the
// close boxes and the host's palette messages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "annotation/AutoDimentionMainPanel.hpp"
#include "annotation/AutoLabelMainPanel.hpp"
#include "annotation/BrenvikMainPanel.hpp"
#include "ceiling_gypsum/BoardCeiling.hpp"
#include "ceiling_gypsum_edit/Ceil_EditDialog.hpp"
#include "ceiling_gypsum_edit/Ceil_ListDialogMain.hpp"
#include "ceiling_mineral/CeilingModelPanelMain.hpp"
#include "floor/FloorModelPanel.hpp"
#include "rebuild/VurezudoRebuildMainPanel.hpp"
#include "zarvo/ZarvoMainPanel.hpp"
#include "tools/OtherModelPanel.hpp"
#include "wall/WallModelPanel.hpp"

namespace dialogs = headless::dialogs;
using testing::ElementsAre;

namespace {

// Resource id of the hub palette. Scripts also use it as the dialog number, as in the "check"
// actions below.
constexpr short Hub = 32400;
// Item 1 of this menu is the hub command. It shows the hub and checks the object library's
// version.
constexpr short HubMenu = 32505;
// Item 1 of this menu loads the object library that the hub command's version check looks for.
constexpr short LibraryMenu = 32511;

// Ties a hub check item to the module palette it shows, and to the title that palette carries once
// shown.
struct ModuleRow {
    short item;
    short resource;
    const char* titleAfterShow;
};
// Six rows for items 1 to 6. The tests loop over them to drive every module item the same way.
const ModuleRow Modules[] = {
    {1, 32401, "ZARVO-闪电翻模"}, {2, 32416, "ZARVO-墙面系统"}, {3, 32419, "ZARVO-吊顶系统"},
    {4, 32409, "ZARVO-地面系统"}, {5, 32533, "ZARVO-标注系统"}, {6, 32412, "ZARVO-其他模块"},
};

// False when no panel exists for the resource, so a palette never built reads as hidden, not as an
// error.
bool Visible(short resource)
{
    auto panel = dialogs::FindPanel(resource);
    return panel && panel->visible;
}

// The hub's check items read 1.0 when checked and 0.0 when unchecked, as the tests below compare.
double Value(short resource, short item) { return dialogs::FindItem(resource, item).value().value; }

// Edits the ZARVOversion parameter of the loaded ZARVOversioncheck part in place. A null version
// erases the parameter instead, which the hub command then treats like a library that is not
// loaded.
void SetLibraryVersion(driver::Session& session, const std::u16string* version)
{
    for (headless::LibraryPart& part : session.Host().LibraryParts()) {
        if (part.name != GS::UniString("ZARVOversioncheck"))
            continue;
        auto& params = part.params;
        for (auto it = params.begin(); it != params.end(); ++it)
            if (it->name == "ZARVOversion") {
                // Returning right after the erase means the loop never advances an iterator that
                // the erase has invalidated.
                if (version == nullptr)
                    params.erase(it);
                else
                    it->value.text = *version;
                return;
            }
    }
    // Reached when no part of that name carries the parameter, including when the library was
    // never loaded. As a gtest fatal failure it ends only this helper, and the calling test goes
    // on.
    FAIL() << "the object library has no ZARVOversioncheck";
}

// Gives each test its own Session, so hub and palette state never carries from one test to the
// next.
class HubPalette : public testing::Test {
protected:
    // The hub shown with the object library loaded.
    void OpenHub()
    {
        // Loading the library first keeps the hub command from raising its "not loaded" alert.
        // Tests that expect no alerts rely on this.
        session.Menu(LibraryMenu, 1);
        session.Menu(HubMenu, 1);
        // A failed assertion here returns from OpenHub only. The calling test still runs, against
        // a hub that is not shown.
        ASSERT_TRUE(Visible(Hub));
    }

    driver::Session session;
};

}  // namespace

TEST(HubCommand, ChecksTheLibraryVersionAndAlwaysShowsTheHub)
{
    // A version different from the software's. The mismatch alert quotes it back verbatim.
    const std::u16string other = u"Release 24.3.5.1.20";
    struct Case {
        const char* name;
        bool loadLibrary;
        bool changeVersion;
        bool dropParameter;
        std::vector<std::string> alerts;
    };
    const std::string notLoaded = "ZARVO图库未加载，请使用菜单命令“加载图库”加载图库";
    // The three flags choose how the library is set up. The alerts are the exact sequence the
    // first hub command must raise.
    const Case cases[] = {
        {"same version", true, false, false, {}},
        {"other version",
         true,
         true,
         false,
         {"ZARVO图库版本与软件不匹配  \n当前图库版本是：Release 24.3.5.1.20\n当前软件版本是：Release "
          "24.3.5.1.33\n请注意检查图库"}},
        {"library not loaded", false, false, false, {notLoaded}},
        {"version part without its parameter", true, false, true, {notLoaded}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Session per case, so one case's library state and alerts cannot leak into the
        // next.
        driver::Session fresh;
        if (c.loadLibrary)
            fresh.Menu(LibraryMenu, 1);
        // Needs loadLibrary as well, since SetLibraryVersion fails when the version part is
        // absent.
        if (c.changeVersion)
            SetLibraryVersion(fresh, &other);
        if (c.dropParameter)
            SetLibraryVersion(fresh, nullptr);
        fresh.Menu(HubMenu, 1);
        EXPECT_EQ(fresh.Alerts(), c.alerts);
        EXPECT_TRUE(Visible(Hub));
        // The title carries the software's version whatever state the library is in.
        EXPECT_EQ(dialogs::FindPanel(Hub)->title, GS::UniString("ZARVO-辅助设计Release 24.3.5.1.33"));

        // Once the hub is shown the command does nothing, not even the check.
        fresh.Menu(HubMenu, 1);
        // The count is unchanged, which shows that the second command raised no alert.
        EXPECT_EQ(fresh.Alerts().size(), c.alerts.size());
    }
}

TEST_F(HubPalette, ItemsShowAndHideTheirModulePalettesWithTheirTitles)
{
    OpenHub();
    for (const ModuleRow& m : Modules) {
        SCOPED_TRACE(m.item);
        EXPECT_EQ(Value(Hub, m.item), 0.0);
        // The scripted "check" action drives the item as the user does. The later one with
        // "checked": false unchecks the item and hides the palette.
        session.Run(R"([{"action": "check", "dialog": 32400, "item": )" + std::to_string(m.item) + "}]");
        ASSERT_TRUE(Visible(m.resource));
        EXPECT_EQ(dialogs::FindPanel(m.resource)->title, GS::UniString(m.titleAfterShow));
        session.Run(R"([{"action": "check", "dialog": 32400, "item": )" + std::to_string(m.item) + R"(, "checked": false}])");
        EXPECT_FALSE(Visible(m.resource));
    }
    // None of the six show-and-hide rounds raised an alert.
    EXPECT_TRUE(session.Alerts().empty());
}

TEST_F(HubPalette, CheckingAnItemWhosePaletteIsAlreadyShownHidesIt)
{
    OpenHub();
    // Shown directly, bypassing the hub, so item 4 still reads unchecked. Checking it then hides
    // the palette, and the item stays checked.
    FloorModelPanel::GetInstance().Show(PaletteShowPosition);
    ASSERT_TRUE(dialogs::SetCheck(Hub, 4, true));
    EXPECT_FALSE(Visible(32409));
    EXPECT_EQ(Value(Hub, 4), 1.0);
}

TEST_F(HubPalette, ClosingAModulePaletteUnchecksItsItemAndKeepsIt)
{
    OpenHub();
    for (const ModuleRow& m : Modules) {
        SCOPED_TRACE(m.item);
        ASSERT_TRUE(dialogs::SetCheck(Hub, m.item, true));
        // Close acts as the palette's close box. The palette is hidden but stays built, and the
        // hub item goes back to unchecked.
        ASSERT_TRUE(dialogs::Close(m.resource));
        EXPECT_FALSE(Visible(m.resource));
        EXPECT_TRUE(dialogs::IsBuilt(m.resource));
        EXPECT_EQ(Value(Hub, m.item), 0.0);
    }
    // The default character code left after closing is 99, the same value the manual and updater
    // commands leave.
    EXPECT_EQ(CHGetDefaultCharCode(), 99);
}

TEST_F(HubPalette, EveryPaletteRegistersUnderTheSumOfItsGuidWords)
{
    OpenHub();
    // Building every palette registers it with the host. Together with the hub this makes the
    // twelve registrations counted below.
    CeilingModelPanelMain::GetInstance();
    FloorModelPanel::GetInstance();
    WallModelPanel::GetInstance();
    BrenvikMainPanel::GetInstance();
    VurezudoRebuildMainPanel::GetInstance();
    OtherModelPanel::GetInstance();
    AutoDimentionMainPanel::GetInstance();
    AutoLabelMainPanel::GetInstance();
    BoardCeiling::GetInstance();
    Ceil_EditDialog::GetInstance();
    Ceil_ListDialogMain::GetInstance();

    const char* guids[] = {
        "A367E038-07DF-4BEE-BBFF-E94FE78DB3E9", "A367E038-07DF-4BEE-BBFF-E94FE78DB2E9", "A367E038-07DF-4BEE-BBFF-E94FE78DB325",
        "A367E038-07DF-4BEE-BBFF-E94FE78DB339", "A367E038-07DF-4BEE-BBFF-E94FE78DB775", "A367E038-07DF-4BEE-BBFF-E923E784B3D9",
        "A367E038-07DF-4BEE-BBFF-E94FE78DB315", "A367E038-07DF-4BEE-BBFF-E923E78DB3D9", "A367E038-07DF-4BEE-BBFF-E923E78D23D9",
        "B69AED35-3C1F-4246-8598-3C5A4013FD40", "D1F8AC1A-5DEF-47BD-916A-968EAA2070FA", "48E67109-D0EE-4179-8526-34B9EC3C75CD",
    };
    // The host keeps its registrations keyed by the Int32 reference id each palette registers
    // under.
    auto& registered = session.Host().Palettes();
    EXPECT_EQ(registered.size(), 12u);
    for (const char* text : guids) {
        SCOPED_TRACE(text);
        const GS::Guid guid(text);
        // The four words are summed as UInt32, so an overflow wraps. The result is then cast to
        // the Int32 key.
        UInt32 sum = 0;
        for (int i = 0; i < 4; ++i)
            sum += guid.GetWord(i);
        auto it = registered.find(Int32(sum));
        ASSERT_NE(it, registered.end());
        // Every palette registers with the same flags.
        EXPECT_EQ(it->second.flags, 1015u);
        EXPECT_EQ(it->second.guid, GSGuid2APIGuid(guid));
    }
}

TEST_F(HubPalette, ClosingTheHubHidesEveryPaletteAndBuildsThoseNeverOpened)
{
    OpenHub();
    // Items 2 and 5 show the wall and annotation palettes. AutoLabelMainPanel is shown directly,
    // while AutoDimentionMainPanel is never built.
    ASSERT_TRUE(dialogs::SetCheck(Hub, 2, true));
    ASSERT_TRUE(dialogs::SetCheck(Hub, 5, true));
    AutoLabelMainPanel::GetInstance().Show(PaletteShowPosition);
    ASSERT_FALSE(AutoDimentionMainPanel::IsBuilt());

    // The close action names the hub by its class, not by its resource id.
    session.Run(R"([{"action": "close", "dialog": "ZarvoMainPanel"}])");

    EXPECT_FALSE(Visible(Hub));
    // These nine resources include palettes never built before the close. Each one ends up built
    // and hidden.
    for (short resource : {32401, 32416, 32419, 32409, 32533, 32412, 32438, 32435, 32436}) {
        SCOPED_TRACE(resource);
        EXPECT_TRUE(dialogs::IsBuilt(resource));
        EXPECT_FALSE(Visible(resource));
    }
    // Closing the hub also unchecks each of its items.
    for (const ModuleRow& m : Modules)
        EXPECT_EQ(Value(Hub, m.item), 0.0);

    // The hub command shows it again, its items unchecked.
    session.Menu(HubMenu, 1);
    EXPECT_TRUE(Visible(Hub));
}

TEST_F(HubPalette, MessageOneDestroysAndUnregistersAndTheNextUseBuildsANewPalette)
{
    OpenHub();
    ASSERT_TRUE(dialogs::SetCheck(Hub, 4, true));
    // The id is taken before the destroy, so the same id can be looked up after the rebuild.
    const Int32 refId = FloorModelPanel::GetRefId();
    // Message 1 destroys the floor palette and removes its registration, unlike the close box,
    // which only hides it.
    session.Run(R"([{"action": "palette_message", "palette": "FloorModelPanel", "message": 1}])");
    EXPECT_FALSE(dialogs::IsBuilt(32409));
    EXPECT_EQ(session.Host().Palettes().count(refId), 0u);

    // The hub's item reaches a fresh palette, registered again under the same id.
    ASSERT_TRUE(dialogs::SetCheck(Hub, 4, false));
    ASSERT_TRUE(dialogs::SetCheck(Hub, 4, true));
    EXPECT_TRUE(Visible(32409));
    // The new palette registers under the same id, since the id comes from its guid as in the
    // registration test above.
    EXPECT_EQ(session.Host().Palettes().count(refId), 1u);
}

TEST_F(HubPalette, MessagesOpenAndVisibilityQuery)
{
    OpenHub();
    const Int32 refId = ZarvoMainPanel::GetRefId();
    bool visible = false;
    // The message writes its answer into the bool passed. Starting it at false means the first
    // expectation shows that the callback did write true.
    session.Host().SendPaletteMessage(refId, APIPalMsg_IsPaletteVisible, &visible);
    EXPECT_TRUE(visible);
    ZarvoMainPanel::GetInstance().Hide();
    session.Host().SendPaletteMessage(refId, APIPalMsg_IsPaletteVisible, &visible);
    EXPECT_FALSE(visible);
    // The open message shows the hub again after it was hidden by a direct call.
    session.Host().SendPaletteMessage(refId, APIPalMsg_OpenPalette);
    EXPECT_TRUE(Visible(Hub));
}

TEST_F(HubPalette, HidingTheHubDisablesItsItemsUntilTheHidingEnds)
{
    OpenHub();
    // Message 2 starts the hiding and message 3 ends it. Here both are sent to the hub by its
    // resource number.
    session.Run(R"([{"action": "palette_message", "palette": 32400, "message": 2}])");
    for (const ModuleRow& m : Modules)
        EXPECT_FALSE(dialogs::FindItem(Hub, m.item)->enabled);
    // SetCheck refuses a disabled item and returns false, so the module palette stays hidden.
    EXPECT_FALSE(dialogs::SetCheck(Hub, 1, true));
    EXPECT_FALSE(Visible(32401));
    session.Run(R"([{"action": "palette_message", "palette": 32400, "message": 3}])");
    EXPECT_TRUE(dialogs::SetCheck(Hub, 1, true));
    EXPECT_TRUE(Visible(32401));
}

TEST_F(HubPalette, HidingFoldsTheTabbedPalettesWithADisabledCollapseBox)
{
    OpenHub();
    struct Fold {
        const char* palette;
        short resource;
        short hubItem;
        // The palette's size when unfolded, which message 3 restores.
        short width, height;  // expanded
        // Whether folding also narrows the palette to 415. Where it does not, the expanded width
        // is kept.
        bool setsWidth;
    };
    const Fold folds[] = {{"VurezudoRebuildMainPanel", 32401, 1, 455, 520, false},
                          {"WallModelPanel", 32416, 2, 545, 670, true},
                          {"CeilingModelPanelMain", 32419, 3, 450, 535, true},
                          {"FloorModelPanel", 32409, 4, 410, 530, true},
                          {"OtherModelPanel", 32412, 6, 450, 200, true}};
    for (const Fold& f : folds) {
        SCOPED_TRACE(f.palette);
        ASSERT_TRUE(dialogs::SetCheck(Hub, f.hubItem, true));
        session.Run(std::string(R"([{"action": "palette_message", "palette": ")") + f.palette + R"(", "message": 2}])");
        auto folded = dialogs::FindPanel(f.resource);
        // Folded, the palette is 38 high. Item 1 is hidden, and the collapse box, item 2, is
        // checked and disabled.
        EXPECT_EQ(folded->height, 38);
        EXPECT_EQ(folded->width, f.setsWidth ? 415 : f.width);
        EXPECT_FALSE(dialogs::FindItem(f.resource, 1)->visible);
        EXPECT_EQ(Value(f.resource, 2), 1.0);
        EXPECT_FALSE(dialogs::FindItem(f.resource, 2)->enabled);
        if (f.setsWidth) {
            // The box sits 80 from the folded palette's right edge, so its left is 415 - 80 = 335.
            EXPECT_EQ(dialogs::FindItem(f.resource, 2)->rect.left, 415 - 80);
        }

        // Message 3 restores the expanded size, shows item 1 and leaves the box unchecked and
        // enabled.
        session.Run(std::string(R"([{"action": "palette_message", "palette": ")") + f.palette + R"(", "message": 3}])");
        auto unfolded = dialogs::FindPanel(f.resource);
        EXPECT_EQ(unfolded->height, f.height);
        EXPECT_EQ(unfolded->width, f.width);
        EXPECT_TRUE(dialogs::FindItem(f.resource, 1)->visible);
        EXPECT_EQ(Value(f.resource, 2), 0.0);
        EXPECT_TRUE(dialogs::FindItem(f.resource, 2)->enabled);

        // The user folds it with the box, which stays enabled.
        ASSERT_TRUE(dialogs::SetCheck(f.resource, 2, true));
        EXPECT_EQ(dialogs::FindPanel(f.resource)->height, 38);
        EXPECT_TRUE(dialogs::FindItem(f.resource, 2)->enabled);
        ASSERT_TRUE(dialogs::SetCheck(f.resource, 2, false));
        EXPECT_EQ(dialogs::FindPanel(f.resource)->height, f.height);
    }
}

TEST_F(HubPalette, AnnotationPaletteHidesAndShowsItsCheckedSubPalettesAgain)
{
    OpenHub();
    ASSERT_TRUE(dialogs::SetCheck(Hub, 5, true));
    // Message 2 hides the annotation palette itself.
    session.Run(R"([{"action": "palette_message", "palette": "BrenvikMainPanel", "message": 2}])");
    EXPECT_FALSE(Visible(32533));
    session.Run(R"([{"action": "palette_message", "palette": "BrenvikMainPanel", "message": 3}])");
    // No sub-palette was shown before the hiding, so message 3 leaves both of these hidden.
    EXPECT_FALSE(Visible(32435));
    EXPECT_FALSE(Visible(32436));
}

TEST_F(HubPalette, GypsumCeilingPaletteAnswersMessageOneWithItsCloseBox)
{
    OpenHub();
    BoardCeiling::GetInstance().Show(PaletteShowPosition);
    // The callback is called directly. Here closing acts like the close box: the palette is hidden
    // but still built, unlike the floor palette under message 1.
    EXPECT_EQ(BoardCeiling::ControlCallback(BoardCeiling::GetRefId(), APIPalMsg_ClosePalette, 0), NoError);
    EXPECT_TRUE(BoardCeiling::IsBuilt());
    EXPECT_FALSE(Visible(32438));
}

TEST_F(HubPalette, ScriptActionsTheUserCannotDoStopTheScript)
{
    OpenHub();
    // Item 1 is a push check, so a click is an action the user cannot make on it.
    EXPECT_THROW(session.Run(R"([{"action": "click", "dialog": 32400, "item": 1}])"), driver::InputError);  // a push check
    EXPECT_THROW(session.Run(R"([{"action": "check", "dialog": "NoSuchPanel", "item": 1}])"), driver::InputError);
    // A menu step inside this dialog's steps is refused like the other impossible actions.
    EXPECT_THROW(session.Run(R"([{"action": "dialog", "dialog": 32422, "steps": [{"action": "menu", "menu": 32505}]}])"),
                 driver::InputError);
    EXPECT_THROW(session.Run(R"([{"action": "value", "dialog": 32422, "item": 3}])"), driver::InputError);
    session.Run(R"([{"action": "palette_message", "palette": 32400, "message": 2}])");
    // While the hub is hidden its items are disabled, so a scripted check throws. A direct
    // SetCheck only returns false.
    EXPECT_THROW(session.Run(R"([{"action": "check", "dialog": 32400, "item": 3}])"), driver::InputError);
    // The refused check leaves the ceiling palette unshown.
    EXPECT_FALSE(Visible(32419));
}
