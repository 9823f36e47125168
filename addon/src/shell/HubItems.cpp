/*
 * Unchecks a hub item by setting the hub dialog item's long value to 0.
 */
#include "shell/HubItems.hpp"

#include "DGModule.hpp"

void UncheckHubItem(HubItem item) { DGSetItemValLong(HubResourceId, item, 0); }
