// Memory handles of the host's base library (BM...).
#pragma once

#include <cstring>

#include "GSTypes.hpp"

GSHandle BMAllocateHandle(GSSize size, GSFlags flags = 0, GSSize reserved = 0);
GSHandle BMhAll(GSSize size);
GSHandle BMhAllClear(GSSize size);
GSErrCode BMKillHandle(GSHandle* handle);
GSErrCode BMhKill(GSHandle* handle);
GSSize BMGetHandleSize(GSConstHandle handle);
GSSize BMhGetSize(GSConstHandle handle);
GSHandle BMReallocHandle(GSHandle handle, GSSize newSize, GSFlags flags = 0, GSSize reserved = 0);
GSErrCode BMhSetSize(GSHandle handle, GSSize newSize);
GSErrCode BMHandleToHandle(GSConstHandle source, GSHandle* target);
GSPtr BMAllocatePtr(GSSize size, GSFlags flags = 0, GSSize reserved = 0);
GSPtr BMpAll(GSSize size);
GSPtr BMpAllClear(GSSize size);
void BMKillPtr(GSPtr* ptr);
void BMpFree(GSPtr ptr);

inline void BNZeroMemory(void* p, GSSize size) { std::memset(p, 0, std::size_t(size)); }
inline void BNClear(void* p, GSSize size) { std::memset(p, 0, std::size_t(size)); }
template <typename T>
inline void BNZeroMemory(T& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(T));
}

constexpr GSFlags ALLOCATE_CLEAR = 1;

// Typed convenience for handles of records.
template <typename T>
inline T** BMTypedHandle(GSHandle h)
{
    // The cast does not check the handle's size, so indexing (*h)[i] is meaningful only for i
    // below BMTypedCount(h).
    return reinterpret_cast<T**>(h);
}
template <typename T>
inline GSSize BMTypedCount(T** h)
{
    // The count is the handle's byte size divided by sizeof(T), rounded down. For example, a
    // 20-byte handle of 8-byte records gives 2. A null handle gives 0 without calling
    // BMGetHandleSize.
    return h ? BMGetHandleSize(reinterpret_cast<GSConstHandle>(h)) / GSSize(sizeof(T)) : 0;
}
