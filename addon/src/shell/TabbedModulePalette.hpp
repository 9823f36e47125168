// A module palette whose pages sit in a tab control (item 1) with the
// collapse box "收起面板" (item 2): collapsed, only a 38-pixel strip with the
// box is left; expanded, the palette takes its own size again.
#pragma once

#include "shell/ModulePalette.hpp"

constexpr short CollapsedPaletteHeight = 38;
constexpr short CollapsedPaletteWidth = 415;
constexpr short CollapseBoxOffset = 80;  // the box's x is the client width less this

template <typename T>
class TabbedModulePalette : public ModulePalette<T> {
public:
    // Folds the palette; the host's hiding disables the box.
    void Collapse(bool boxEnabled)
    {
        this->SetClientHeight(CollapsedPaletteHeight, DG::TopLeft, false);
        if (T::SetsWidth)
            this->SetClientWidth(CollapsedPaletteWidth);
        tabControl.Hide();
        collapseBox.Check();
        collapseBox.SetStatus(boxEnabled);
        PlaceCollapseBox();
    }

    void Expand()
    {
        const DG::Rect size = static_cast<T*>(this)->ExpandedSize();
        if (T::SetsWidth)
            this->SetClientWidth(size.width);
        this->SetClientHeight(size.height, DG::TopLeft, false);
        tabControl.Show();
        collapseBox.Uncheck();
        collapseBox.Enable();
        PlaceCollapseBox();
    }

    // The palette's own size: its layout's, until its pages say otherwise.
    DG::Rect ExpandedSize() const { return layoutSize; }

    bool IsCollapsed() const { return collapseBox.IsChecked(); }

protected:
    explicit TabbedModulePalette(short resourceId, PaletteCharCode charCode = PaletteCharCode::AddOn)
        : ModulePalette<T>(resourceId, charCode), tabControl(*this, 1), collapseBox(*this, 2)
    {
        layoutSize.width = this->GetClientWidth();
        layoutSize.height = this->GetClientHeight();
        collapseBox.Attach(*this);
    }

    ~TabbedModulePalette() override { collapseBox.Detach(*this); }

    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override
    {
        if (ev.GetItemId() != collapseBox.GetId())
            return;
        if (collapseBox.IsChecked())
            Collapse(true);
        else
            Expand();
    }

    DG::NormalTab tabControl;
    DG::CheckBox collapseBox;

private:
    void PlaceCollapseBox()
    {
        if (T::SetsWidth)
            collapseBox.SetPosition(short(this->GetClientWidth() - CollapseBoxOffset), collapseBox.GetRect().top);
    }

    DG::Rect layoutSize;
};
