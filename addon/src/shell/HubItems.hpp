// The hub palette's resource and its items, one per module palette. Module
// palettes uncheck their item through the dialog manager when they close.
#pragma once

#include "GSRoot.hpp"

constexpr short HubResourceId = 32400;

enum HubItem : short {
    HubItemRebuild = 1,
    HubItemWall = 2,
    HubItemCeiling = 3,
    HubItemFloor = 4,
    HubItemAnnotation = 5,
    HubItemTools = 6,
};
constexpr short HubItemCount = 6;

// Unchecks the hub's item (nothing when the hub is not built).
void UncheckHubItem(HubItem item);
