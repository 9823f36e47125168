// The kinds of custom panel and their dispatcher parts.
#include "custom_parts/CustomLibraryParts.hpp"

namespace {

const CustomPanelKind Kinds[] = {
    {CustomPanelKindNumber::Stone, "FloorStonePanel", "自定义石材面板01"},
    {CustomPanelKindNumber::Tile, "FloorTilesPanel", "自定义瓷砖面板01"},
    {CustomPanelKindNumber::WoodFloor, "FloorMDBPanel", "自定义木地板面板01"},
    {CustomPanelKindNumber::MineralWool, "KMBPanel", "自定义矿棉板面板01"},
    // The wall-paving tab manages its tile panels with the floor's tile panels.
    {CustomPanelKindNumber::WallTile, "FloorTilesPanel", "自定义瓷砖面板01"},
};

}  // namespace

const CustomPanelKind* FindCustomPanelKind(short kindNumber)
{
    for (const CustomPanelKind& kind : Kinds) {
        if (kind.number == kindNumber)
            return &kind;
    }
    return nullptr;
}
