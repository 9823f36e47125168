// The hub palette: six push checks in a row, each showing or hiding one
// module palette.
#pragma once

#include "shell/DialogObservers.hpp"
#include "shell/HubItems.hpp"
#include "shell/PaletteConvention.hpp"

class ZarvoMainPanel : public DG::Palette, public PaletteConvention<ZarvoMainPanel>, public DialogObservers {
public:
    static constexpr short ResourceId = HubResourceId;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E94FE78DB3E9";

    ~ZarvoMainPanel() override;

    // The host's palette messages 2 and 3.
    void OnHideBegin() { DisableItems(); }
    void OnHideEnd() { EnableItems(); }

private:
    friend class PaletteConvention<ZarvoMainPanel>;
    ZarvoMainPanel();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;

    DG::PushCheck rebuildItem;
    DG::PushCheck wallItem;
    DG::PushCheck ceilingItem;
    DG::PushCheck floorItem;
    DG::PushCheck annotationItem;
    DG::PushCheck toolsItem;
};
