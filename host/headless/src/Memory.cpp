// Memory handles and pointers of the host's base library. A handle points at
// a master pointer inside its block, so that resizing keeps the handle valid.
// The live count covers every handle of the process, whatever host made it.
#include "GSMemory.hpp"

#include "HeadlessHost.hpp"

#include <atomic>
#include <cstdlib>

namespace {

constexpr UInt32 BlockMagic = 0x484E444C;  // "HNDL"

struct HandleBlock {
    char* data;          // first: the handle is the address of this pointer
    GSSize size;
    UInt32 magic;
};

std::atomic<Int64> liveHandles{0};
// The size from which the next handle allocation fails; -1: none fails.
std::atomic<GSSize> failNextFrom{-1};

HandleBlock* BlockOf(GSConstHandle handle)
{
    if (handle == nullptr)
        return nullptr;
    HandleBlock* block = reinterpret_cast<HandleBlock*>(const_cast<char**>(handle));
    return block->magic == BlockMagic ? block : nullptr;
}

// Room for at least one byte, so that a handle of size 0 still has data.
char* AllocateData(GSSize size)
{
    return static_cast<char*>(std::calloc(std::size_t(size > 0 ? size : 1), 1));
}

}  // namespace

GSHandle BMAllocateHandle(GSSize size, GSFlags, GSSize)
{
    if (size < 0)
        return nullptr;
    const GSSize failFrom = failNextFrom.load();
    if (failFrom >= 0 && size >= failFrom) {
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
    ++liveHandles;
    return &block->data;
}

GSHandle BMhAll(GSSize size)
{
    return BMAllocateHandle(size);
}

GSHandle BMhAllClear(GSSize size)
{
    return BMAllocateHandle(size, ALLOCATE_CLEAR);
}

GSErrCode BMKillHandle(GSHandle* handle)
{
    if (handle == nullptr || *handle == nullptr)
        return NoError;
    HandleBlock* block = BlockOf(*handle);
    if (block == nullptr)
        return ErrParam;
    block->magic = 0;
    std::free(block->data);
    std::free(block);
    --liveHandles;
    *handle = nullptr;
    return NoError;
}

GSErrCode BMhKill(GSHandle* handle)
{
    return BMKillHandle(handle);
}

GSSize BMGetHandleSize(GSConstHandle handle)
{
    const HandleBlock* block = BlockOf(handle);
    return block != nullptr ? block->size : 0;
}

GSSize BMhGetSize(GSConstHandle handle)
{
    return BMGetHandleSize(handle);
}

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
    if (newSize > block->size)
        std::memset(data + block->size, 0, std::size_t(newSize - block->size));
    block->data = data;
    block->size = newSize;
    return handle;
}

GSErrCode BMhSetSize(GSHandle handle, GSSize newSize)
{
    return BMReallocHandle(handle, newSize) != nullptr ? NoError : ErrMemoryFull;
}

GSErrCode BMHandleToHandle(GSConstHandle source, GSHandle* target)
{
    if (target == nullptr)
        return ErrParam;
    *target = nullptr;
    const HandleBlock* block = BlockOf(source);
    if (block == nullptr)
        return ErrParam;
    *target = BMAllocateHandle(block->size);
    if (*target == nullptr)
        return ErrMemoryFull;
    if (block->size > 0)
        std::memcpy(**target, block->data, std::size_t(block->size));
    return NoError;
}

GSPtr BMAllocatePtr(GSSize size, GSFlags, GSSize)
{
    if (size < 0)
        return nullptr;
    return AllocateData(size);
}

GSPtr BMpAll(GSSize size)
{
    return BMAllocatePtr(size);
}

GSPtr BMpAllClear(GSSize size)
{
    return BMAllocatePtr(size, ALLOCATE_CLEAR);
}

void BMKillPtr(GSPtr* ptr)
{
    if (ptr == nullptr)
        return;
    std::free(*ptr);
    *ptr = nullptr;
}

void BMpFree(GSPtr ptr)
{
    std::free(ptr);
}

Int64 BMLiveHandleCount()
{
    return liveHandles.load();
}

void headless::FailNextHandleAllocation(GSSize minimumSize)
{
    failNextFrom = minimumSize;
}
