/*
 * Maps the selected part's kind to one of the wall module's four object kinds, or None, and hands
 * it with the object to the wall loader.
 */
#include "dispatcher/WallSelection.hpp"

#include "wall/WallSelection.hpp"

namespace {

WallObjectKind WallKindOf(SelectedPartKind kind)
{
    switch (kind) {
        case SelectedPartKind::WallPaving: return WallObjectKind::Paving;
        case SelectedPartKind::WallPanel: return WallObjectKind::Panel;
        case SelectedPartKind::Fabric: return WallObjectKind::Fabric;
        case SelectedPartKind::Veneer: return WallObjectKind::Veneer;
        // Kinds from other palettes give None, which the wall loader receives like no selection.
        default: return WallObjectKind::None;
    }
}

}  // namespace

void DispatchWallSelection(const SelectedPart& selected) { LoadWallSelection(WallKindOf(selected.kind), selected.object); }
