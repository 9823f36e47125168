#include "ceiling_gypsum/BoardCeiling.hpp"

#include "ceiling_gypsum/BoardCeilingJob.hpp"

namespace {

const char* const FoldText = "折叠面板";
const char* const UnfoldText = "展开面板";

constexpr short PaletteWidth = 445;
constexpr short LayoutHeight = 370;
constexpr short FoldedHeight = 35;
constexpr short GenerateButtonLeft = 300;

// The palette unfolded on one of its pages.
struct PageSize {
    short paletteHeight;
    short pageHeight;
    short tabsClientHeight;
    short generateButtonTop;
};
constexpr PageSize FacePageSize = {371, 306, 307, 341};
constexpr PageSize KeelPageSize = {625, 585, 545, 590};

// The size for the page of `tab`; none for a tab the palette does not have.
const PageSize* PageSizeOf(short tab)
{
    if (tab == BoardCeiling::FaceTab)
        return &FacePageSize;
    if (tab == BoardCeiling::KeelTab)
        return &KeelPageSize;
    return nullptr;
}

}  // namespace

BoardCeiling::BoardCeiling()
    : ModulePalette<BoardCeiling>(ResourceId),
      generateButton(*this, GenerateButton),
      pageTabs(*this, PageTabs),
      foldButton(*this, FoldButton),
      facePage(pageTabs, FaceTab),
      keelPage(pageTabs, KeelTab)
{
    pageTabs.SelectItem(FaceTab);
    AttachToAllItems(*this);
}

BoardCeiling::~BoardCeiling() { DetachFromAllItems(*this); }

void BoardCeiling::PanelOpened(const DG::PanelOpenEvent&) { SetClientSize(PaletteWidth, LayoutHeight, DG::TopLeft); }

void BoardCeiling::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*) { Hide(); }

void BoardCeiling::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    switch (ev.GetItemId()) {
        case GenerateButton: {
            BoardCeilingJob job;
            job.Generate(GatherSettings());
            break;
        }
        case FoldButton:
            if (foldButton.GetText() == GS::UniString(FoldText))
                Fold();
            else if (foldButton.GetText() == GS::UniString(UnfoldText))
                Unfold();
            break;
        default: break;
    }
}

void BoardCeiling::NormalTabClicked(const DG::TabControlClickEvent& ev) { ShowPage(ev.GetClickedTabItem()); }

// Leaves the title strip with the fold button.
void BoardCeiling::Fold()
{
    SetClientSize(PaletteWidth, FoldedHeight, DG::TopLeft);
    pageTabs.SetClientHeight(0);
    foldButton.SetText(UnfoldText);
}

// The palette's size for the current page again; the page keeps its own height.
void BoardCeiling::Unfold()
{
    const PageSize* size = PageSizeOf(currentTab);
    if (size == nullptr)
        return;
    SetClientSize(PaletteWidth, size->paletteHeight, DG::TopLeft);
    pageTabs.SetClientHeight(size->tabsClientHeight);
    foldButton.SetText(FoldText);
}

// Sizes the palette for the page of the tab the user asked for.
void BoardCeiling::ShowPage(short tab)
{
    const PageSize* size = PageSizeOf(tab);
    if (size == nullptr)
        return;
    SetClientSize(PaletteWidth, size->paletteHeight, DG::TopLeft);
    if (tab == FaceTab)
        facePage.SetClientHeight(size->pageHeight);
    else
        keelPage.SetClientHeight(size->pageHeight);
    pageTabs.SetClientHeight(size->tabsClientHeight);
    generateButton.SetPosition(GenerateButtonLeft, size->generateButtonTop);
    currentTab = tab;
    foldButton.SetText(FoldText);
}
