/*
 * Builds and drives the element list palette: a tree of placed ceiling parts grouped by area name,
 * then by catalogue kind, with one leaf per part labelled with its type text. FillCeilingTree
 * rebuilds the tree and all node tables from the model at construction, on close and on Refresh.
 * Every other handler reads those tables, so they are only as current as the last fill. Hide and
 * Show run inside an undoable command that moves parts to or from the hidden layer, and
 * SetPartIcon then resets each leaf's icon. Selecting an area or kind node also selects everything
 * beneath it, and the model's selection can be mirrored into the tree.
 */
#include "ceiling_gypsum_edit/Ceil_ListDialogMain.hpp"

#include <algorithm>
#include <numeric>
#include <vector>

#include "ceiling_gypsum_edit/EditorSelection.hpp"
#include "ceiling_gypsum_edit/HideShowCeilingParts.hpp"
#include "ceiling_gypsum_edit/PlacedCeilingParts.hpp"

Ceil_ListDialogMain::Ceil_ListDialogMain()
    : ModulePalette<Ceil_ListDialogMain>(ResourceId),
      partTree(*this, PartTree),
      hideButton(*this, HideButton),
      showButton(*this, ShowButton),
      showAllButton(*this, ShowAllButton),
      view3DButton(*this, View3DButton),
      highlightButton(*this, HighlightButton),
      findButton(*this, FindButton),
      refreshButton(*this, RefreshButton),
      hiddenLayerName(HiddenCeilingLayerName)
{
    // The kind table must be filled before the first fill of the tree, because
    // CollectPlacedCeilingParts looks parts up through it.
    BuildKindPartNameTable(kindPartNames);
    FillCeilingTree();
    // Paired with DetachFromAllItems in the destructor, so item events reach this palette only
    // while it exists.
    AttachToAllItems(*this);
}

Ceil_ListDialogMain::~Ceil_ListDialogMain() { DetachFromAllItems(*this); }

void Ceil_ListDialogMain::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    // Closing only hides the palette; the refill leaves the tree current for the next time it is
    // shown.
    Hide();
    FillCeilingTree();
}

void Ceil_ListDialogMain::FillCeilingTree()
{
    // Refreshes the layer maps and creates or re-hides the hidden layer before its index is read.
    // An index of 0 means no such layer, and then no leaf gets the hidden icon.
    EnsureHiddenCeilingLayer(hiddenLayerName, layers);
    const short hiddenLayer = layers.IndexOf(hiddenLayerName);

    partTree.DisableDraw();
    // Every node table is cleared together with the tree, because node ids from the old tree would
    // otherwise point at unrelated new nodes.
    partTree.DeleteItem(DG_ALL_ITEMS);
    areaNodeByName.Clear();
    areaNameByNode.Clear();
    kindNodesByArea.Clear();
    groupNodes.Clear();
    partByNode.Clear();
    nodeByPart.Clear();
    kindNodesOfArea.Clear();
    partNodesOfKind.Clear();

    PlacedCeilingParts parts;
    CollectPlacedCeilingParts(kindPartNames, parts);
    GS::Array<GS::UniString> areas = parts.areaNames;
    // Area roots appear in UniString order, whatever order the collector found the areas in.
    std::sort(areas.begin(), areas.end(), [](const GS::UniString& a, const GS::UniString& b) { return a < b; });

    // First pass: one root per area, and under it one node per catalogue kind, including kinds
    // with no parts, so every area has all eleven kind nodes.
    for (const GS::UniString& area : areas) {
        const Int32 areaNode = partTree.AppendItem(DG_TVI_ROOT);
        partTree.SetItemText(areaNode, area);
        areaNodeByName.Put(area, areaNode);
        areaNameByNode.Put(areaNode, area);
        groupNodes.Add(areaNode);
        GS::HashTable<GS::UniString, Int32> kindNodes;
        GS::Array<Int32> kindNodeList;
        for (const GS::UniString& kind : CatalogueKinds()) {
            const Int32 kindNode = partTree.AppendItem(areaNode);
            partTree.SetItemText(kindNode, kind);
            groupNodes.Add(kindNode);
            kindNodes.Put(kind, kindNode);
            kindNodeList.Push(kindNode);
        }
        kindNodesByArea.Put(area, kindNodes);
        kindNodesOfArea.Put(areaNode, kindNodeList);
    }

    // Second pass: each kind node gets the parts of that kind whose recorded area equals this
    // area.
    for (const GS::UniString& area : areas) {
        for (const GS::UniString& kind : CatalogueKinds()) {
            // Both lookups succeed, because the first pass stored every area with every catalogue
            // kind.
            const Int32 kindNode = kindNodesByArea.Get(area).Get(kind);
            std::vector<API_Guid> inArea;
            if (const GS::Array<API_Guid>* ofKind = parts.partsByKind.GetPtr(kind))
                for (const API_Guid& part : *ofKind)
                    if (parts.areaByPart.Get(part) == area)
                        inArea.push_back(part);
            // By type text; parts of one text in the order the model lists them.
            std::stable_sort(inArea.begin(), inArea.end(), [&](const API_Guid& a, const API_Guid& b) {
                return parts.typeByPart.Get(a) < parts.typeByPart.Get(b);
            });
            GS::Array<Int32> partNodes;
            for (const API_Guid& part : inArea) {
                const Int32 node = partTree.AppendItem(kindNode);
                partTree.SetItemText(node, parts.typeByPart.Get(part));
                partByNode.Put(node, part);
                nodeByPart.Put(part, node);
                // A part counts as hidden only when the hidden layer exists and the part's layer
                // index equals it.
                const bool hidden = hiddenLayer != 0 && parts.layerByPart.Get(part) == hiddenLayer;
                partTree.SetItemIcon(node, DG::Icon(ACAPI_GetOwnResModule(), hidden ? HiddenIcon : ShownIcon));
                partNodes.Push(node);
            }
            partNodesOfKind.Put(kindNode, partNodes);
        }
    }
    // Drawing was disabled for the rebuild so the tree repaints only once.
    partTree.EnableDraw();
    partTree.Redraw();
}

// Selected area and kind nodes are skipped, so only part leaves contribute, in the order
// GetSelectedItems returns them.
GS::Array<API_Guid> Ceil_ListDialogMain::SelectedParts() const
{
    GS::Array<API_Guid> selected;
    for (Int32 node : partTree.GetSelectedItems()) {
        if (groupNodes.Contains(node))
            continue;
        if (const API_Guid* part = partByNode.GetPtr(node))
            selected.Push(*part);
    }
    return selected;
}

// A part with no leaf in the current tree is ignored.
void Ceil_ListDialogMain::SetPartIcon(const API_Guid& part, bool hidden)
{
    if (const Int32* node = nodeByPart.GetPtr(part))
        partTree.SetItemIcon(*node, DG::Icon(ACAPI_GetOwnResModule(), hidden ? HiddenIcon : ShownIcon));
}

void Ceil_ListDialogMain::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    // Hide and show share one callback, so each leaf's icon follows the layer its part ended on.
    const PartOutcome icon = [this](const API_Guid& part, bool hidden) { SetPartIcon(part, hidden); };
    switch (ev.GetItemId()) {
        case HideButton: {
            // The selection is read before the undoable command starts, so the command works on a
            // fixed list.
            const GS::Array<API_Guid> parts = SelectedParts();
            ACAPI_CallUndoableCommand("HideElem", [&]() -> GSErrCode {
                HideCeilingParts(parts, layers, icon);
                return NoError;
            });
            break;
        }
        case ShowButton: {
            const GS::Array<API_Guid> parts = SelectedParts();
            ACAPI_CallUndoableCommand("ShowElem", [&]() -> GSErrCode {
                ShowCeilingParts(parts, layers, icon);
                return NoError;
            });
            break;
        }
        case ShowAllButton:
            // Show all takes every object in the project that has a leaf in the tree, not only the
            // selected ones. If the element list cannot be read, the list stays empty and nothing
            // is shown.
            ACAPI_CallUndoableCommand("ShowElem", [&]() -> GSErrCode {
                GS::Array<API_Guid> objects, listed;
                if (ACAPI_Element_GetElemList(API_ObjectID, &objects) == NoError)
                    for (const API_Guid& object : objects)
                        if (nodeByPart.ContainsKey(object))
                            listed.Push(object);
                ShowCeilingParts(listed, layers, icon);
                return NoError;
            });
            break;
        case View3DButton: SelectInModel(true); break;
        case HighlightButton: SelectInModel(false); break;
        case FindButton: FindModelSelection(); break;
        case RefreshButton: FillCeilingTree(); break;
        default: break;
    }
}

void Ceil_ListDialogMain::SelectInModel(bool show3D)
{
    const GS::Array<API_Guid> parts = SelectedParts();
    // With nothing selected in the tree, the model selection is left untouched.
    if (parts.IsEmpty())
        return;
    GS::Array<API_Neig> neigs;
    for (const API_Guid& part : parts) {
        API_Neig neig;
        BNZeroMemory(neig);
        neig.guid = part;
        neigs.Push(neig);
    }
    // The 3D view is asked for only when the selection call succeeded.
    if (ACAPI_Element_Select(neigs, true) == NoError && show3D)
        ACAPI_Automate(APIDo_ShowSelectionIn3DID);
}

void Ceil_ListDialogMain::FindModelSelection()
{
    GS::Array<API_Neig> selection;
    const GSErrCode err = GetEditableSelection(selection);
    // APIERR_NOSEL is tolerated, but an empty selection still ends the search.
    if ((err != NoError && err != APIERR_NOSEL) || selection.IsEmpty())
        return;
    GS::Array<Int32> nodes;
    for (const API_Neig& neig : selection)
        if (const Int32* node = nodeByPart.GetPtr(neig.guid))
            nodes.Push(*node);
    // The tree's selection is replaced only when at least one selected element has a leaf, so
    // selecting unrelated elements leaves the tree as it was.
    if (nodes.IsEmpty())
        return;
    partTree.DeselectItem(DG_ALL_ITEMS);
    for (Int32 node : nodes)
        partTree.SelectItem(node);
}

void Ceil_ListDialogMain::TreeViewSelectionChanged(const DG::TreeViewSelectionEvent&)
{
    const GS::Array<Int32> selected = partTree.GetSelectedItems();
    if (selected.IsEmpty())
        return;
    // The kinds of the selected areas, then the selected kinds; each once.
    GS::HashSet<Int32> kinds;
    // Example: selecting one area root adds its eleven kind nodes here; the next loop adds any
    // kind nodes selected directly.
    for (Int32 node : selected)
        if (const GS::Array<Int32>* areaKinds = kindNodesOfArea.GetPtr(node))
            for (Int32 kind : *areaKinds)
                kinds.Add(kind);
    for (Int32 node : selected)
        if (partNodesOfKind.ContainsKey(node))
            kinds.Add(node);
    partTree.DisableDraw();
    for (Int32 kind : kinds)
        partTree.SelectItem(kind);
    // Nothing is deselected, so earlier selections stay and every leaf under each collected kind
    // is added.
    for (Int32 kind : kinds)
        for (Int32 part : partNodesOfKind.Get(kind))
            partTree.SelectItem(part);
    partTree.EnableDraw();
    partTree.Redraw();
}
