// The live panels, by the order they were built: what the C-style item
// functions and the driver reach by resource id.
#include <algorithm>

#include "DGState.hpp"
#include "../HostInternals.hpp"

namespace DG {
namespace {

std::vector<Panel*>& Panels()
{
    // Function-local static, so the list exists whenever the first panel registers. It holds raw
    // pointers that panels add in their constructor and remove in their destructor.
    static std::vector<Panel*> panels;
    return panels;
}

}  // namespace

void RegisterLivePanel(Panel* panel) { Panels().push_back(panel); }

void UnregisterLivePanel(Panel* panel)
{
    auto& panels = Panels();
    // Removes every entry for this panel.
    panels.erase(std::remove(panels.begin(), panels.end(), panel), panels.end());
}

const std::vector<Panel*>& LivePanels() { return Panels(); }

Panel* FindLivePanel(short resourceId)
{
    const auto& panels = Panels();
    // Searches from the newest panel backward, so when several live panels share a resource id,
    // the most recently built one is found.
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if ((*it)->GetResourceId() == resourceId)
            return *it;
    return nullptr;
}

ItemState* FindLiveItem(short resourceId, short id)
{
    Panel* panel = FindLivePanel(resourceId);
    return panel == nullptr ? nullptr : panel->Impl().Find(id);
}

void NoteMissingItem(const PanelImpl& panel, short id, const std::string& what)
{
    // Without a current host, the fault is not recorded anywhere.
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return;
    host->NoteFault("dialog item", "the add-on addressed item " + std::to_string(id) + " of " + panel.className + " (" +
                                       std::to_string(panel.resourceId) + "), which its layout does not have: " + what);
}

ItemState* PanelImpl::Find(short id)
{
    // The binary search relies on items being sorted by id, as ParseLayout leaves them and Panel's
    // constructor copies them.
    auto it = std::lower_bound(items.begin(), items.end(), id, [](const ItemState& s, short v) { return s.id < v; });
    return it != items.end() && it->id == id ? &*it : nullptr;
}

// Reuses the non-const lookup. The cast only drops const, since Find itself modifies nothing.
const ItemState* PanelImpl::Find(short id) const { return const_cast<PanelImpl*>(this)->Find(id); }

}  // namespace DG
