// The other-tools palette, opened from the hub's item 6: its first page holds
// the view switches, hiding and showing and the profile sweep, its second the
// grid tools.
#pragma once

#include "shell/HubItems.hpp"
#include "shell/TabbedModulePalette.hpp"
#include "tools/HeaderTabPageAxis.hpp"
#include "tools/HeaderTabPageOther.hpp"

class OtherModelPanel : public TabbedModulePalette<OtherModelPanel> {
public:
    static constexpr short ResourceId = 32412;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E94FE78DB315";
    static constexpr bool SetsWidth = true;
    enum Tabs : short { OtherTab = 1, AxisTab = 2 };

    ~OtherModelPanel() override;

    // The host's palette messages 2 to 5.
    void OnHideBegin() { Collapse(false); }
    void OnHideEnd() { Expand(); }

    // Expanded: 450 wide, 400 high on the grid tab, else 200.
    DG::Rect ExpandedSize() const;

    HeaderTabPageOther& GetOtherPage() { return otherPage; }

private:
    friend class PaletteConvention<OtherModelPanel>;
    OtherModelPanel();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
    void NormalTabChanged(const DG::TabControlChangeEvent& ev) override;

    HeaderTabPageOther otherPage;
    HeaderTabPageAxis axisPage;
};
