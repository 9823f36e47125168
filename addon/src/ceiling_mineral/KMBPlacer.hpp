// Places the explode's objects: each part found and its parameter list read
// once, every object created with its values in one go, on its kind's layer.
#pragma once

#include <map>
#include <vector>

#include "ceiling_mineral/KMBAppartAllElemLayerPanel.hpp"
#include "ceiling_mineral/KMBExplodeLayout.hpp"
#include "shell/HeldMemo.hpp"

class KMBPlacer {
public:
    explicit KMBPlacer(const KMBExplodeLayers& layers) : layers(layers) {}

    // Whether every part the placements name is loaded.
    bool AllPartsLoaded(const std::vector<KMBPlacement>& placements);
    // Creates the object and appends its GUID; false when the host refuses it.
    bool Place(const KMBPlacement& placement, GS::Array<API_Guid>& placed);

private:
    struct Part {
        Int32 libInd = -1;
        API_Element defaults;
        HeldMemo memo;  // the part's parameter list
        Int32 count = 0;
    };
    Part* Find(const GS::UniString& name);

    KMBExplodeLayers layers;
    std::map<GS::UniString, Part> parts;
};
