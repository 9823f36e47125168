// Memory handles and pointers of the host's base library. A handle points at
// a master pointer inside its block, so that resizing keeps the handle valid.
// Every handle and pointer is recorded while it lives, with the host that was
// current and what made it, so that a session can list what the add-on left
// allocated; freeing what was never allocated, or twice, is a fault.
#include "GSMemory.hpp"

#include "HostInternals.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace {

// Stamped into each block when it is made and set to 0 when it is freed; BlockOf accepts a handle
// only if this value is present.
constexpr UInt32 BlockMagic = 0x484E444C;  // "HNDL"

// One per handle. Because data is the first member, the address of data is also the address of the
// block, so a handle (a char**) casts straight back to its block, and reallocating data never
// changes the handle.
struct HandleBlock {
    char* data;  // first: the handle is the address of this pointer
    GSSize size;
    UInt32 magic;
};

// Kept for each live allocation: its kind, its current size, a running number that gives the
// allocation order, the serial of the host that was current, and the label of what made it.
struct Record {
    bool handle;
    GSSize size;
    UInt64 number;
    UInt64 host;  // CurrentHostSerial at allocation
    const char* maker;
};

// Guards records and allocations together; liveHandles is atomic and is counted outside this lock.
std::mutex recordsMutex;
std::unordered_map<const void*, Record> records;  // by handle or pointer
UInt64 allocations = 0;
std::atomic<Int64> liveHandles{0};
// Set per thread by HandedOver; while it is set, it replaces the allocating function's own name as
// the maker in new records.
thread_local const char* currentMaker = nullptr;
// The size from which the next handle allocation fails; -1: none fails.
std::atomic<GSSize> failNextFrom{-1};

// Numbers start at 1 because of the pre-increment; a key that is already recorded is overwritten
// with the new record.
void Remember(const void* key, bool handle, GSSize size, const char* ownMaker)
{
    std::lock_guard<std::mutex> lock(recordsMutex);
    records[key] =
        Record{handle, size, ++allocations, headless::CurrentHostSerial(), currentMaker != nullptr ? currentMaker : ownMaker};
}

// False when the key was not a live allocation of that kind.
bool Forget(const void* key, bool handle)
{
    std::lock_guard<std::mutex> lock(recordsMutex);
    auto it = records.find(key);
    // The kind must match as well, so a pointer passed to the handle free, or a handle passed to
    // the pointer free, is refused just like an unknown address.
    if (it == records.end() || it->second.handle != handle)
        return false;
    records.erase(it);
    return true;
}

// Keeps the recorded size in step after a reallocation; an unrecorded key is ignored.
void Resized(const void* key, GSSize size)
{
    std::lock_guard<std::mutex> lock(recordsMutex);
    auto it = records.find(key);
    if (it != records.end())
        it->second.size = size;
}

// Reports only while a host is current; with no host, the caller's return value is the only sign.
void NoteBadFree(const char* call, const void* what)
{
    if (headless::Host* host = headless::CurrentHost()) {
        char address[32];
        // snprintf truncates to the 32-byte buffer rather than overrunning it.
        std::snprintf(address, sizeof address, "%p", what);
        host->NoteFault("memory", std::string(call) + " of " + address +
                                      ", which is no live allocation of its kind (never allocated, or freed already)");
    }
}

// Null gives null; otherwise the magic is read through the handle, so only blocks made by
// BMAllocateHandle are accepted.
HandleBlock* BlockOf(GSConstHandle handle)
{
    if (handle == nullptr)
        return nullptr;
    HandleBlock* block = reinterpret_cast<HandleBlock*>(const_cast<char**>(handle));
    return block->magic == BlockMagic ? block : nullptr;
}

// Room for at least one byte, so that a handle of size 0 still has data.
char* AllocateData(GSSize size) { return static_cast<char*>(std::calloc(std::size_t(size > 0 ? size : 1), 1)); }

}  // namespace

namespace headless {

// Saves the outer label, so nested scopes restore it one by one as they end.
HandedOver::HandedOver(const char* maker) : previous(currentMaker) { currentMaker = maker; }

HandedOver::~HandedOver() { currentMaker = previous; }

// Collects one host's records under the lock and sorts them outside it by number, so the list
// comes back in allocation order: numbers 7, 3, 5 are returned as 3, 5, 7.
std::vector<Allocation> LiveAllocationsOf(UInt64 serial)
{
    std::vector<Allocation> live;
    {
        std::lock_guard<std::mutex> lock(recordsMutex);
        for (const auto& entry : records) {
            const Record& r = entry.second;
            if (r.host == serial)
                live.push_back(Allocation{r.handle, r.size, r.number, r.maker});
        }
    }
    std::sort(live.begin(), live.end(), [](const Allocation& a, const Allocation& b) { return a.number < b.number; });
    return live;
}

// Frees every allocation recorded for that host and drops its records; a handle is torn down as
// BMKillHandle does it, with the magic cleared, both blocks freed and liveHandles lowered.
void FreeLiveAllocationsOf(UInt64 serial)
{
    std::lock_guard<std::mutex> lock(recordsMutex);
    for (auto it = records.begin(); it != records.end();) {
        if (it->second.host != serial) {
            ++it;
            continue;
        }
        if (it->second.handle) {
            // A handle's record key is &block->data, which is the block's own address.
            HandleBlock* block = reinterpret_cast<HandleBlock*>(const_cast<void*>(it->first));
            block->magic = 0;
            std::free(block->data);
            std::free(block);
            --liveHandles;
        } else {
            std::free(const_cast<void*>(it->first));
        }
        // erase returns the next element, so the walk goes on without a dangling iterator.
        it = records.erase(it);
    }
}

std::string Allocation::Describe() const
{
    // Gives, for example, "a handle of 16 bytes from BMAllocateHandle (allocation 4)"; maker is
    // set in every record because Remember falls back to the calling function's name.
    return std::string(handle ? "a handle" : "a pointer") + " of " + std::to_string(size) + " bytes from " + maker +
           " (allocation " + std::to_string(number) + ")";
}

// Counts handles only; pointers are not counted.
Int64 LiveHandleCount() { return liveHandles.load(); }

// Arms a failure that fires once: the next handle request of at least minimumSize bytes returns
// null and disarms it, while smaller requests go through. With 100, a request for 40 succeeds, one
// for 120 fails, and the next 120 succeeds.
void FailNextHandleAllocation(GSSize minimumSize) { failNextFrom = minimumSize; }

}  // namespace headless

// The flags and the last argument are ignored; the contents are always zeroed by calloc, so a
// request with ALLOCATE_CLEAR and one without behave alike.
GSHandle BMAllocateHandle(GSSize size, GSFlags, GSSize)
{
    if (size < 0)
        return nullptr;
    const GSSize failFrom = failNextFrom.load();
    if (failFrom >= 0 && size >= failFrom) {
        // The armed failure is spent even though nothing was allocated.
        failNextFrom = -1;
        return nullptr;
    }
    HandleBlock* block = static_cast<HandleBlock*>(std::malloc(sizeof(HandleBlock)));
    if (block == nullptr)
        return nullptr;
    block->data = AllocateData(size);
    if (block->data == nullptr) {
        std::free(block);
        return nullptr;
    }
    block->size = size;
    block->magic = BlockMagic;
    // The count and the record are made only after both allocations have succeeded, so a failed
    // request leaves no trace.
    ++liveHandles;
    Remember(&block->data, true, size, "BMAllocateHandle");
    return &block->data;
}

GSHandle BMhAll(GSSize size) { return BMAllocateHandle(size); }

GSHandle BMhAllClear(GSSize size) { return BMAllocateHandle(size, ALLOCATE_CLEAR); }

// A null argument, or a null handle, returns NoError and does nothing.
GSErrCode BMKillHandle(GSHandle* handle)
{
    if (handle == nullptr || *handle == nullptr)
        return NoError;
    // Looked up before its block is touched: a handle killed already has none.
    if (!Forget(*handle, true)) {
        NoteBadFree("BMKillHandle", *handle);
        return ErrParam;
    }
    // Forget succeeded, so this handle was live and its block still carries the magic.
    HandleBlock* block = BlockOf(*handle);
    block->magic = 0;
    std::free(block->data);
    std::free(block);
    --liveHandles;
    *handle = nullptr;
    return NoError;
}

GSErrCode BMhKill(GSHandle* handle) { return BMKillHandle(handle); }

GSSize BMGetHandleSize(GSConstHandle handle)
{
    // Gives 0 both for a null or unknown handle and for an empty one.
    const HandleBlock* block = BlockOf(handle);
    return block != nullptr ? block->size : 0;
}

GSSize BMhGetSize(GSConstHandle handle) { return BMGetHandleSize(handle); }

// A null handle makes a new, recorded handle. A negative size or an unknown handle returns null,
// and a failed realloc returns null with the block unchanged; at least one byte is kept, as
// AllocateData does.
GSHandle BMReallocHandle(GSHandle handle, GSSize newSize, GSFlags, GSSize)
{
    if (handle == nullptr)
        return BMAllocateHandle(newSize);
    HandleBlock* block = BlockOf(handle);
    if (block == nullptr || newSize < 0)
        return nullptr;
    char* data = static_cast<char*>(std::realloc(block->data, std::size_t(newSize > 0 ? newSize : 1)));
    if (data == nullptr)
        return nullptr;
    // Grown bytes read as zero, as in a new handle: growing from 4 to 10 bytes clears bytes 4
    // through 9.
    if (newSize > block->size)
        std::memset(data + block->size, 0, std::size_t(newSize - block->size));
    block->data = data;
    block->size = newSize;
    Resized(handle, newSize);
    return handle;
}

GSErrCode BMhSetSize(GSHandle handle, GSSize newSize)
{
    // Every null result is reported as ErrMemoryFull, including an unknown handle or a negative
    // size.
    return BMReallocHandle(handle, newSize) != nullptr ? NoError : ErrMemoryFull;
}

GSErrCode BMHandleToHandle(GSConstHandle source, GSHandle* target)
{
    // The target is set to null before any check that can fail, so it is null on every error
    // return; on success it holds a new, recorded handle of the same size.
    if (target == nullptr)
        return ErrParam;
    *target = nullptr;
    const HandleBlock* block = BlockOf(source);
    if (block == nullptr)
        return ErrParam;
    *target = BMAllocateHandle(block->size);
    if (*target == nullptr)
        return ErrMemoryFull;
    // An empty source copies nothing; the new handle still has its one zeroed byte from
    // AllocateData.
    if (block->size > 0)
        std::memcpy(**target, block->data, std::size_t(block->size));
    return NoError;
}

// Like a handle's data, a pointer is zeroed and has at least one byte; it is recorded under its
// own address.
GSPtr BMAllocatePtr(GSSize size, GSFlags, GSSize)
{
    if (size < 0)
        return nullptr;
    GSPtr ptr = AllocateData(size);
    if (ptr != nullptr)
        Remember(ptr, false, size, "BMAllocatePtr");
    return ptr;
}

GSPtr BMpAll(GSSize size) { return BMAllocatePtr(size); }

GSPtr BMpAllClear(GSSize size) { return BMAllocatePtr(size, ALLOCATE_CLEAR); }

void BMKillPtr(GSPtr* ptr)
{
    if (ptr == nullptr)
        return;
    // Goes through BMpFree so that a bad free is reported; the caller's variable is set to null
    // even when the free is refused.
    BMpFree(*ptr);
    *ptr = nullptr;
}

void BMpFree(GSPtr ptr)
{
    if (ptr == nullptr)
        return;
    // An address that is not a live pointer is reported but not freed.
    if (!Forget(ptr, false)) {
        NoteBadFree("BMpFree", ptr);
        return;
    }
    std::free(ptr);
}
