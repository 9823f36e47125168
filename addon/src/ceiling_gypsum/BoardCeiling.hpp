// The gypsum-board ceiling generator palette, opened from the ceiling palette:
// the face layer page and the keel base page on a tab control, the generate
// button, which gathers both pages into the settings and runs the generator,
// and the button that folds the palette to its title strip and unfolds it.
#pragma once

#include "ceiling_gypsum/Bone.hpp"
#include "ceiling_gypsum/FirstRollDownTabPage.hpp"
#include "ceiling_gypsum/ThirdRollDownTabPage.hpp"
#include "shell/ModulePalette.hpp"

class BoardCeiling : public ModulePalette<BoardCeiling> {
public:
    static constexpr short ResourceId = 32438;
    static constexpr const char* GuidText = "B69AED35-3C1F-4246-8598-3C5A4013FD40";
    enum Items : short { GenerateButton = 1, PageTabs = 2, FoldButton = 3 };
    enum Tabs : short { FaceTab = 1, KeelTab = 2 };

    ~BoardCeiling() override;

    // The host's message 1 asks it to close, as its close box does; it is not destroyed.
    void OnClosePalette() { SendCloseRequest(); }
    // The host's palette messages 2 to 5.
    void OnHideBegin() { Hide(); }
    void OnHideEnd() { Hide(); }
    void OnDisableBegin() { DisableItems(); }
    void OnDisableEnd() { EnableItems(); }

    // Refreshes the palette's settings from both pages and returns a copy.
    Bone GatherSettings();

private:
    friend class PaletteConvention<BoardCeiling>;
    BoardCeiling();

    void PanelOpened(const DG::PanelOpenEvent& ev) override;
    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void NormalTabClicked(const DG::TabControlClickEvent& ev) override;

    void Fold();
    void Unfold();
    void ShowPage(short tab);

    Bone settings;
    short currentTab = FaceTab;
    DG::Button generateButton;
    DG::NormalTab pageTabs;
    DG::Button foldButton;
    FirstRollDownTabPage facePage;
    ThirdRollDownTabPage keelPage;
};
