// The ceiling editor palette opened in a driver session, and the user's
// actions on it: the mode radios, the kind pop-up, and the items of its pages.
#pragma once

#include "EditFixture.hpp"
#include "HeadlessDialogs.hpp"
#include "ceiling_gypsum_edit/Ceil_EditDialog.hpp"

namespace edittest {

namespace dialogs = headless::dialogs;

constexpr short EditPalette = 32561;
constexpr short TypePage = 32581;
constexpr short BoardPage = 32582;
constexpr short MainKeelPage = 32583;
constexpr short HangerPage = 32584;
constexpr short MinorKeelPage = 32586;
constexpr short ClipPage = 32587;
constexpr short RodPage = 32588;
constexpr short SideKeelPage = 32589;
constexpr short TrimKeelPage = 32590;

inline headless::DialogItem ItemOf(short resource, short item) { return dialogs::FindItem(resource, item).value(); }
inline std::string TextOf(short resource, short item) { return ItemOf(resource, item).text.ToUtf8(); }
inline bool Shown(short resource)
{
    auto panel = dialogs::FindPanel(resource);
    return panel && panel->visible;
}

class EditorPalette : public EditSession {
protected:
    // The model, the palette built as the ceiling palette builds it and opened by the host's message 6.
    void Open(const std::string& modelJson)
    {
        Start(modelJson);
        Ceil_EditDialog::GetInstance();
        session->Run(R"([{"action": "palette_message", "palette": "Ceil_EditDialog", "message": 6}])");
        ASSERT_TRUE(Shown(EditPalette));
    }

    // Geometry editing on the page of that kind.
    void GeometryPage(const char* kind)
    {
        ASSERT_TRUE(dialogs::SelectRadio(EditPalette, Ceil_EditDialog::GeometryRadio));
        ASSERT_TRUE(dialogs::SelectPopUpText(EditPalette, Ceil_EditDialog::KindPopUp, GS::UniString(kind)));
    }

    void Click(short page, short item) { ASSERT_TRUE(dialogs::Click(page, item)) << page << "/" << item; }
    void Type(short page, short item, const std::string& text)
    {
        ASSERT_TRUE(dialogs::SetText(page, item, GS::UniString(text.c_str())));
    }
    void SetValue(short page, short item, double value) { ASSERT_TRUE(dialogs::SetReal(page, item, value)); }
    void Choose(short page, short item, const std::string& text)
    {
        ASSERT_TRUE(dialogs::SelectPopUpText(page, item, GS::UniString(text.c_str()))) << text;
    }
    void SelectOnly(const std::vector<std::string>& refs) { session->Select(refs); }
    std::vector<std::string> Alerts() { return session->Alerts(); }
};

}  // namespace edittest
