// The four tabs of the rebuild palette, walls, beams, columns and slabs, as
// rows of what tells them apart: their items, lists and ways, and the
// rebuild each one's generate button runs. One page class
// (rebuild/RebuildTabPage.hpp) shows each.
#pragma once

#include <vector>

#include "rebuild/RebuildConfigurations.hpp"

inline constexpr short NoTabItem = 0;

// The items every rebuild tab has.
struct RebuildTabItems {
    short clearButton, generateButton, hideBox, showButton, configPopUp, saveButton, deleteButton, hideAllButton;
};

// A layer list of a tab: its pick and delete buttons and list box, and the
// list of the tab's values that it shows.
struct RebuildLayerListItems {
    short pick, remove, list;
    LayerList& (*of)(RebuildConfiguration&);
};

// A preset list of a tab: its add and delete buttons, list box and in-place
// editor, the list of the tab's values, and the value a first row starts with.
template <typename T>
struct RebuildPresetItems {
    short add, remove, list, editor;
    GS::Array<T>& (*of)(RebuildConfiguration&);
    T start;
};

// A control of one of the tab's values; item NoTabItem on a tab without it.
template <typename T>
struct RebuildValueItem {
    short item = NoTabItem;
    T& (*of)(RebuildConfiguration&) = nullptr;
};

// What tells the rebuild tabs apart.
struct RebuildTab {
    short resourceId;
    ConfigKind kind;
    RebuildTabItems items;
    std::vector<RebuildLayerListItems> layerLists;
    // A preset list of lengths and one of codes, or neither.
    bool hasPresets = false;
    RebuildPresetItems<double> lengths{};
    RebuildPresetItems<GS::UniString> codes{};
    RebuildValueItem<double> maxEdit;   // a length edit
    RebuildValueItem<short> modePopUp;  // the selected entry of a pop-up
    RebuildValueItem<bool> switchBox;   // a push check
    // Layers the show button shows with the lists' layers; null for none.
    const LayerList* (*alsoShown)(RebuildConfiguration&) = nullptr;
    // A change of a list, and the clear button, select "未命名".
    bool changesUnname = true;
    // A change of the hide box selects "未命名".
    bool hideBoxUnnames = false;
    // Choosing a name in the configuration pop-up loads it.
    bool choiceLoads = true;
    // The generate button: asks for the run's values where the tab has a
    // dialog, takes the tab's values and runs the rebuild as one undo step.
    void (*generate)(RebuildSettings& settings, const RebuildConfiguration& values) = nullptr;
};

namespace rebuildtab {

const RebuildTab& Walls();
const RebuildTab& Beams();
const RebuildTab& Columns();
const RebuildTab& Slabs();

}  // namespace rebuildtab
