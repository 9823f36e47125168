// The layer list dialog ("设置参与标注图层"): the layers a tool takes elements
// from, added, removed and picked row by row; an empty list filters nothing.
#pragma once

#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"

class LayerToDimensionPanel : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32538;
    enum Items : short {
        SaveButton = 1,
        CancelButton = 2,
        HiddenEdit = 3,
        LayerPicker = 4,
        LayerList = 5,
        AddButton = 6,
        DeleteButton = 7,
        LockCheck = 8
    };
    static constexpr short NewRowLayer = 3;

    LayerToDimensionPanel();
    ~LayerToDimensionPanel() override;

    // Replaces the list and refills the rows.
    void SetLayers(GS::Array<short> layers);
    const GS::Array<short>& GetLayers() const { return layers; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) override;
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override;
    void TextEditChanged(const DG::TextEditChangeEvent&) override {}
    void CheckItemChanged(const DG::CheckItemChangeEvent&) override {}
    void Relabel();
    void EditRow(short row);

    DG::Button saveButton, cancelButton;
    DG::TextEdit hiddenEdit;
    DG::UserControl layerPicker;
    DG::SingleSelListBox list;
    DG::Button addButton, deleteButton;
    DG::CheckBox lockCheck;
    GS::Array<short> layers;
};

// Opens the layer dialog under `title` on `layers`; its OK writes the edited
// list back, its cancel leaves the list as it was.
void EditLayerListInDialog(const char* title, GS::Array<short>& layers);
