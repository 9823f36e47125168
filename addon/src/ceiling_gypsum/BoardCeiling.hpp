// The gypsum-board ceiling generator palette, opened from the ceiling palette.
#pragma once

#include "shell/ModulePalette.hpp"

class BoardCeiling : public ModulePalette<BoardCeiling> {
public:
    static constexpr short ResourceId = 32438;
    static constexpr const char* GuidText = "B69AED35-3C1F-4246-8598-3C5A4013FD40";

    ~BoardCeiling() override;

    // The host's message 1 asks it to close, as its close box does; it is not destroyed.
    void OnClosePalette() { SendCloseRequest(); }
    // The host's palette messages 2 to 5.
    void OnHideBegin() { Hide(); }
    void OnHideEnd() { Hide(); }
    void OnDisableBegin() { DisableItems(); }
    void OnDisableEnd() { EnableItems(); }

private:
    friend class PaletteConvention<BoardCeiling>;
    BoardCeiling();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
};
