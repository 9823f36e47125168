// The layers the element list works with: the project's layers by name and
// index, the hidden layer that hidden ceiling parts are moved to, and a
// guard that makes layers usable for a batch of changes and gives each back
// its former visibility and lock when the batch ends.
#pragma once

#include <map>

#include "ACAPinc.h"

// The layer hidden ceiling parts go to.
constexpr const char* HiddenCeilingLayerName = "_石膏板吊顶隐藏图层_";

// The project's layers 2 and up by name and by index; deleted layers are left out.
struct LayerMaps {
    GS::HashTable<GS::UniString, short> indexByName;
    GS::HashTable<short, GS::UniString> nameByIndex;

    void Refresh();
    short IndexOf(const GS::UniString& name) const;  // 0 when there is none
};

// Makes sure a layer of that name exists and is hidden; failures are silent.
void EnsureHiddenCeilingLayer(const GS::UniString& name, LayerMaps& maps);

// Shows and unlocks layers for the changes of one batch, each once, and
// sets every one back to its former flags when it goes out of scope,
// whatever happened in between.
class LayerUseGuard {
public:
    LayerUseGuard() = default;
    ~LayerUseGuard();
    LayerUseGuard(const LayerUseGuard&) = delete;
    LayerUseGuard& operator=(const LayerUseGuard&) = delete;

    // False when the layer cannot be read or made visible and unlocked.
    bool MakeUsable(short layer);

private:
    std::map<short, GSFlags> formerFlags;  // of the layers this guard changed
    std::map<short, bool> usable;
};
