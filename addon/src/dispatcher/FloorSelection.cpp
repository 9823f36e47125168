/*
 * Maps the selected part's kind to a floor kind, none for anything else, and passes it with the
 * object to the floor module's loader.
 */
#include "dispatcher/FloorSelection.hpp"

#include "floor/SelectedFloorPart.hpp"

namespace {

std::optional<FloorKind> FloorKindOf(SelectedPartKind kind)
{
    switch (kind) {
        case SelectedPartKind::StoneFloor: return StoneKind;
        case SelectedPartKind::WoodFloor: return WoodKind;
        case SelectedPartKind::WaveLine: return WaveLineKind;
        // Every kind that is not a floor, including None, gives no floor kind.
        default: return std::nullopt;
    }
}

}  // namespace

void DispatchFloorSelection(const SelectedPart& selected) { LoadSelectedFloorPart(FloorKindOf(selected.kind), selected.object); }
