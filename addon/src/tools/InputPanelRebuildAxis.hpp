// The dialog of the grids from a drawing: the story (index + 1) and the layer.
#pragma once

#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"

// Holds the values the dialog shows and returns. story counts from 1, so the default 1 is the
// story at index 0.
struct StoryAndLayer {
    short story = 1;
    short layer = 2;
};

class InputPanelRebuildAxis : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32427;
    enum Items : short { OkButton = 1, CancelButton = 2, StoryEdit = 3, LayerPicker = 8 };

    explicit InputPanelRebuildAxis(const StoryAndLayer& shown);
    ~InputPanelRebuildAxis() override;

    // Holds the shown values unless OK was pressed.
    const StoryAndLayer& GetResult() const { return result; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;

    DG::Button okButton;
    DG::Button cancelButton;
    DG::IntEdit storyEdit;
    DG::UserControl layerPicker;
    StoryAndLayer result;
};
