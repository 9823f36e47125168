// The explode's layer dialog: the layer of each of the seven kinds of part it places.
#pragma once

#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"

// Main keel, carrying keel, minor keel, side keel, panel, hanger and DT hanger layers.
struct KMBExplodeLayers {
    short layers[7] = {3, 3, 3, 3, 3, 3, 3};
};

class KMBAppartAllElemLayerPanel : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32434;
    enum Items : short { OkButton = 1, CancelButton = 2 };
    // The pickers, in the order of the layers.
    static constexpr short Pickers[7] = {4, 6, 8, 10, 12, 14, 16};

    explicit KMBAppartAllElemLayerPanel(const KMBExplodeLayers& shown);
    ~KMBAppartAllElemLayerPanel() override;

    // After a true Invoke: the chosen layers.
    const KMBExplodeLayers& GetResult() const { return result; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;

    DG::Button okButton;
    DG::Button cancelButton;
    DG::UserControl pickers[7];
    KMBExplodeLayers input;
    KMBExplodeLayers result;
};
