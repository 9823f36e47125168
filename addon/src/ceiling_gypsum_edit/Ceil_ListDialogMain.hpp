// The gypsum-board ceiling element list palette, opened from the ceiling
// palette: the placed parts in a tree by area name and kind, hidden and shown
// again, selected in the model with or without a 3D view, and found in the
// tree from the model's selection.
#pragma once

#include "ceiling_gypsum_edit/CeilingLayers.hpp"
#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"
#include "shell/ModulePalette.hpp"

class Ceil_ListDialogMain : public ModulePalette<Ceil_ListDialogMain> {
public:
    static constexpr short ResourceId = 32570;
    static constexpr const char* GuidText = "48E67109-D0EE-4179-8526-34B9EC3C75CD";
    enum Items : short {
        PartTree = 1,
        HideButton = 2,
        ShowButton = 3,
        ShowAllButton = 4,
        View3DButton = 5,
        HighlightButton = 6,
        FindButton = 7,
        RefreshButton = 8
    };
    // Node icons of parts on a visible layer and on the hidden layer.
    static constexpr short ShownIcon = 31801;
    static constexpr short HiddenIcon = 31802;

    ~Ceil_ListDialogMain() override;

    // The host's palette messages 2 to 5.
    void OnHideBegin() { Hide(); }
    void OnHideEnd() { Hide(); }
    void OnDisableBegin() { DisableItems(); }
    void OnDisableEnd() { EnableItems(); }

    // Rebuilds the tree and every node table from the model.
    void FillCeilingTree();

private:
    friend class PaletteConvention<Ceil_ListDialogMain>;
    Ceil_ListDialogMain();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void TreeViewSelectionChanged(const DG::TreeViewSelectionEvent& ev) override;

    // The parts of the selected part nodes, in tree order.
    GS::Array<API_Guid> SelectedParts() const;
    void SelectInModel(bool show3D);
    void FindModelSelection();
    void SetPartIcon(const API_Guid& part, bool hidden);

    DG::MultiSelTreeView partTree;
    DG::Button hideButton, showButton, showAllButton, view3DButton, highlightButton, findButton, refreshButton;

    GS::HashTable<GS::UniString, Int32> areaNodeByName;
    GS::HashTable<Int32, GS::UniString> areaNameByNode;
    GS::HashTable<GS::UniString, GS::HashTable<GS::UniString, Int32>> kindNodesByArea;
    GS::HashSet<Int32> groupNodes;
    KindPartNames kindPartNames;
    GS::HashTable<Int32, API_Guid> partByNode;
    GS::HashTable<API_Guid, Int32> nodeByPart;
    LayerMaps layers;
    GS::UniString hiddenLayerName;
    GS::HashTable<Int32, GS::Array<Int32>> kindNodesOfArea;
    GS::HashTable<Int32, GS::Array<Int32>> partNodesOfKind;
};
