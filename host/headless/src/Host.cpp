// The headless host: one at a time, reached by the SDK calls through
// CurrentHost. Everything a host keeps lives in the Host object, so a new
// host starts from nothing.
#include <stdexcept>

#include "HostInternals.hpp"

namespace headless {
namespace {

Host* current = nullptr;
UInt64 hostsMade = 0;

UInt64 SplitMix(UInt64 x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

Host* CurrentHost() { return current; }

UInt64 CurrentHostSerial() { return current != nullptr ? current->Inner().serial : 0; }

Host::Host(HostConfig hostConfig) : config(std::move(hostConfig)), inner(std::make_unique<Internals>())
{
    if (current != nullptr)
        throw std::logic_error("a headless host exists already");
    current = this;
    inner->serial = ++hostsMade;
    // A failure armed for an earlier host does not carry over.
    FailNextHandleAllocation(-1);
    inner->floorPlanDatabase = NewGuid(*this);
    inner->modelDatabase = NewGuid(*this);
    if (!config.standardLibrary.empty()) {
        const GSErrCode err = LoadLibraryContainer(config.standardLibrary);
        if (err != NoError)
            LogEntryOf(*this, "note", "the standard library could not be loaded: " + config.standardLibrary);
    }
}

Host::~Host()
{
    if (inner->unloadAddOn != nullptr)
        inner->unloadAddOn(*this);
    current = nullptr;
}

Host& Host::Current()
{
    if (current == nullptr)
        throw std::logic_error("no headless host exists");
    return *current;
}

bool Host::Exists() { return current != nullptr; }

void Host::NoteFault(const std::string& kind, const std::string& text)
{
    for (const std::string& known : faults)
        if (known == text)
            return;
    faults.push_back(text);
    LogEntryOf(*this, "note", text, {{"fault", kind}});
}

std::vector<Allocation> Host::LiveAllocations() const { return LiveAllocationsOf(inner->serial); }

void Host::FreeLiveAllocations() { FreeLiveAllocationsOf(inner->serial); }

bool Host::IsObserved(const API_Guid& guid) const { return inner->observed.count(guid) != 0; }

namespace {

API_Guid CountedGuid(UInt64 n)
{
    const UInt64 hi = SplitMix(n * 2);
    const UInt64 lo = SplitMix(n * 2 + 1);
    API_Guid guid;
    guid.time_low = UInt32(hi >> 32);
    guid.time_mid = UInt16(hi >> 16);
    guid.time_hi_and_version = UInt16((hi & 0x0FFF) | 0x4000);
    guid.clock_seq_hi_and_reserved = UInt8(((lo >> 56) & 0x3F) | 0x80);
    guid.clock_seq_low = UInt8(lo >> 48);
    for (int i = 0; i < 6; ++i)
        guid.node[i] = UInt8(lo >> (8 * (5 - i)));
    return guid;
}

// Whether the GUID names an element that is or was in the model, or a group.
// A model read from a file holds GUIDs an earlier session counted out.
bool GuidTaken(Host& host, const API_Guid& guid)
{
    const Model& model = host.GetModel();
    if (model.elements.count(guid) != 0 || model.groups.count(guid) != 0)
        return true;
    // While the creation order is as long as the elements, it names no other.
    if (model.order.size() == model.elements.size())
        return false;
    Host::Internals& inner = host.Inner();
    if (model.order.size() < inner.orderedSeen) {
        inner.orderedGuids.Clear();
        inner.orderedSeen = 0;
    }
    for (; inner.orderedSeen < model.order.size(); ++inner.orderedSeen)
        inner.orderedGuids.TryInsert(model.order[inner.orderedSeen], true);
    return inner.orderedGuids.Find(guid);
}

}  // namespace

// New GUIDs follow from a counter, so that a session gives the same GUIDs
// every time it runs; one the model already holds is passed over.
API_Guid NewGuid(Host& host)
{
    for (;;) {
        const API_Guid guid = CountedGuid(++host.Inner().guidCounter);
        if (!GuidTaken(host, guid)) {
            // The next one's place in the element table is read meanwhile, so
            // that an add-on creating many elements waits for memory less.
            host.GetModel().elements.Prefetch(CountedGuid(host.Inner().guidCounter + 1));
            return guid;
        }
    }
}

}  // namespace headless
