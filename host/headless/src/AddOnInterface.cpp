// The add-on's interface to the host: menus, modeless palettes, reports and
// alerts. Alerts never block: they go to the log, as report lines do.
#include <cstdarg>

#include "HostInternals.hpp"

namespace headless {
namespace {

// Joins the texts from index `from` onward with a newline between each pair and none at the end.
// For example, {"Menu", "A", "B"} from 1 gives "A\nB", and a `from` at or past the end gives an
// empty string. The registration uses it to log a menu's items without its first text.
std::string Joined(const std::vector<std::string>& texts, std::size_t from)
{
    std::string joined;
    for (std::size_t i = from; i < texts.size(); ++i)
        joined += (i > from ? "\n" : "") + texts[i];
    return joined;
}

}  // namespace

GSErrCode Host::RunMenu(short menuResID, Int32 itemIndex)
{
    APIMenuCommandProc* handler = nullptr;
    // The loop does not stop at the first match, so among several registrations with this id the
    // last one with a handler is the one that runs.
    for (const MenuRegistration& menu : menus)
        if (menu.menuResID == menuResID && menu.handler != nullptr)
            handler = menu.handler;
    if (handler == nullptr)
        return APIERR_BADID;
    UserAction action(*this);
    // The parameters start zeroed, so only the menu id and item index reach the handler.
    API_MenuParams params{};
    params.menuItemRef.menuResID = menuResID;
    params.menuItemRef.itemIndex = itemIndex;
    // The handler's own result is returned unchanged.
    return handler(&params);
}

GSErrCode Host::SendPaletteMessage(Int32 referenceID, API_PaletteMessageID message, bool* answer,
                                   std::optional<Int32> sentReferenceID)
{
    auto it = palettes.find(referenceID);
    if (it == palettes.end() || it->second.callback == nullptr)
        return APIERR_WINDNOTEXIST;
    // The callback may unregister its palette: keep what is needed of the registration.
    APIPaletteControlCallBackProc* callback = it->second.callback;
    bool ignored = false;
    // A caller may pass no answer, but the callback still gets a usable bool to write to.
    bool* out = answer != nullptr ? answer : &ignored;
    // Only the visibility query receives a parameter, which is the address of the answer flag;
    // every other message gets 0.
    const GS::IntPtr param = message == APIPalMsg_IsPaletteVisible ? reinterpret_cast<GS::IntPtr>(out) : 0;
    UserAction action(*this);
    // The lookup always uses `referenceID`. The callback may be told a different id when
    // `sentReferenceID` is given.
    return callback(sentReferenceID.value_or(referenceID), message, param);
}

// Duplicate ids are appended as well. `FindMenu` returns the first of them, while `RunMenu` runs
// the last one that has a handler.
void Host::AddMenu(const MenuRegistration& menu) { menus.push_back(menu); }

MenuRegistration* Host::FindMenu(short menuResID)
{
    // The returned pointer points into `menus`, so a later `AddMenu` that makes the vector
    // reallocate leaves it dangling.
    for (MenuRegistration& menu : menus)
        if (menu.menuResID == menuResID)
            return &menu;
    return nullptr;
}

}  // namespace headless

GSErrCode ACAPI_Register_Menu(short menuStrResID, short promptStrResID, APIMenuCodeID menuPosCode, GSFlags menuFlags)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    headless::MenuRegistration menu;
    menu.menuResID = menuStrResID;
    menu.promptResID = promptStrResID;
    menu.position = menuPosCode;
    menu.flags = menuFlags;
    // The first text becomes the log entry's title and the rest are logged as items. With no texts
    // the menu is not registered.
    menu.texts = headless::StringList(menuStrResID);
    if (menu.texts.empty())
        return APIERR_BADID;
    host->AddMenu(menu);
    headless::LogEntryOf(*host, "menu", menu.texts.front(),
                         {{"menu", std::to_string(menuStrResID)},
                          {"position", std::to_string(Int32(menuPosCode))},
                          {"items", headless::Joined(menu.texts, 1)}});
    return NoError;
}

GSErrCode ACAPI_Install_MenuHandler(short menuStrResID, APIMenuCommandProc* handlerProc)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    // A handler can only be installed on a menu that was registered first; otherwise the result is
    // APIERR_BADID.
    headless::MenuRegistration* menu = host->FindMenu(menuStrResID);
    if (menu == nullptr)
        return APIERR_BADID;
    menu->handler = handlerProc;
    return NoError;
}

// Nothing is recorded here; the only check is that a host is current.
GSErrCode ACAPI_Register_SupportedService(GSType, Int32) { return headless::CurrentHost() != nullptr ? NoError : APIERR_NOTINIT; }

GSErrCode ACAPI_Register_BuiltInLibrary() { return headless::CurrentHost() != nullptr ? NoError : APIERR_NOTINIT; }

GSErrCode ACAPI_RegisterModelessWindow(Int32 referenceID, APIPaletteControlCallBackProc* callBackProc, GSFlags controlFlags,
                                       const API_Guid& paletteGuid)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    if (callBackProc == nullptr)
        return APIERR_BADPARS;
    // A palette built again after it was destroyed registers again under its id.
    host->Palettes()[referenceID] = headless::PaletteRegistration{referenceID, callBackProc, controlFlags, paletteGuid};
    headless::LogEntryOf(*host, "palette", "registered",
                         {{"referenceID", std::to_string(referenceID)},
                          {"guid", APIGuidToString(paletteGuid).ToUtf8()},
                          {"flags", std::to_string(controlFlags)}});
    return NoError;
}

GSErrCode ACAPI_UnregisterModelessWindow(Int32 referenceID)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    // `erase` returns how many entries it removed, so 0 means the id was not registered.
    if (host->Palettes().erase(referenceID) == 0)
        return APIERR_WINDNOTEXIST;
    headless::LogEntryOf(*host, "palette", "unregistered", {{"referenceID", std::to_string(referenceID)}});
    return NoError;
}

// The withDialog flag is read through va_start: a bool parameter promotes to
// int in the variable argument area, which is how the host calls it as well.
GSErrCode ACAPI_WriteReport(const GS::UniString& format, bool withDialog, ...)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    va_list args;
    va_start(args, withDialog);
    // The format is converted to UTF-8 and then filled in from the variable arguments, which are
    // released right afterwards.
    const std::string text = GSText::VFormat(format.ToUtf8().c_str(), args);
    va_end(args);
    // `withDialog` decides only the log kind, "alert" or "report"; nothing waits for a reply.
    headless::LogEntryOf(*host, withDialog ? "alert" : "report", text);
    return NoError;
}
