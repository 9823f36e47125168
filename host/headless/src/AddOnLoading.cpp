// Loading and unloading the add-on through the entry points the host was
// handed in its configuration.
#include "HostInternals.hpp"

namespace headless {
namespace {

void UnloadLoadedAddOn(Host& host) { host.UnloadAddOn(); }

}  // namespace

GSErrCode Host::LoadAddOn()
{
    if (inner->unloadAddOn != nullptr)
        return APIERR_GENERAL;
    const AddOnEntryPoints& addOn = config.addOn;
    if (addOn.checkEnvironment == nullptr || addOn.registerInterface == nullptr || addOn.initialize == nullptr ||
        addOn.freeData == nullptr) {
        LogEntryOf(*this, "note", "no add-on to load: the host was handed no entry points");
        return APIERR_GENERAL;
    }
    UserAction action(*this);
    envir = API_EnvirParams{};
    const API_AddonType type = addOn.checkEnvironment(&envir);
    LogEntryOf(*this, "addon", envir.addOnInfo.name.ToUtf8(),
               {{"description", envir.addOnInfo.description.ToUtf8()}, {"type", std::to_string(Int32(type))}});
    if (type == APIAddon_DontRegister || type == APIAddon_Unknown)
        return APIERR_GENERAL;
    GSErrCode err = addOn.registerInterface();
    if (err != NoError)
        return err;
    inner->unloadAddOn = &UnloadLoadedAddOn;
    return addOn.initialize();
}

// Closes the palettes the add-on left registered, then lets it free its data.
void Host::UnloadAddOn()
{
    if (inner->unloadAddOn == nullptr)
        return;
    inner->unloadAddOn = nullptr;
    // An add-on on its way out hears no more notifications.
    inner->selectionHandler = nullptr;
    inner->elementHandler = nullptr;
    inner->selectionChanged = false;
    std::vector<Int32> open;
    for (const auto& palette : palettes)
        open.push_back(palette.first);
    for (Int32 referenceID : open)
        SendPaletteMessage(referenceID, APIPalMsg_ClosePalette);
    config.addOn.freeData();
}

}  // namespace headless
