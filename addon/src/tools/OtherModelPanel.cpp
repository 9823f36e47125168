/*
 * Runs the other-tools palette with two tab pages. Its height follows the selected tab, and
 * closing it first restores every element that its first page still holds as hidden.
 */
#include "tools/OtherModelPanel.hpp"

#include "shell/CharCodes.hpp"
#include "shell/Reports.hpp"

namespace {

constexpr short PaletteWidth = 450;
constexpr short OtherTabHeight = 200;
constexpr short AxisTabHeight = 400;

}  // namespace

OtherModelPanel::OtherModelPanel()
    : TabbedModulePalette<OtherModelPanel>(ResourceId), otherPage(tabControl, OtherTab), axisPage(tabControl, AxisTab)
{
    SetTitle("ZARVO-其他工具");
    tabControl.Attach(*this);
}

OtherModelPanel::~OtherModelPanel() { tabControl.Detach(*this); }

DG::Rect OtherModelPanel::ExpandedSize() const
{
    DG::Rect size;
    size.width = PaletteWidth;
    // Example: with the grid tab selected, the size is 450 by 400; on the first tab it is 450 by
    // 200.
    size.height = tabControl.GetSelectedItem() == AxisTab ? AxisTabHeight : OtherTabHeight;
    return size;
}

void OtherModelPanel::NormalTabChanged(const DG::TabControlChangeEvent&)
{
    // Each tab switch resizes the client area to the new tab's height.
    SetClientHeight(ExpandedSize().height, DG::TopLeft, false);
}

void OtherModelPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(HostCharCode);
    HideHistory& history = otherPage.GetHideHistory();
    if (!history.IsEmpty()) {
        AlertPrintf("关闭此面板将显示所有之前通过此面板隐藏的元素！");
        // Each batch is restored in its own undo step. The history is then cleared, so a later
        // close does not restore the same records again.
        for (const HideBatch& batch : history)
            RunUnhideCommand(batch);
        history.Clear();
    }
    UncheckHubItem(HubItemTools);
    Hide();
}
