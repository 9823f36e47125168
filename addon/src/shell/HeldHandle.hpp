// A memory handle owned by one scope.
#pragma once

#include <utility>

#include "GSMemory.hpp"

// Releases a handle of the base library's memory.
struct KillHandle {
    template <typename T>
    void operator()(T**& handle) const
    {
        BMKillHandle(reinterpret_cast<GSHandle*>(&handle));
    }
};

// A handle of T records, released by `Releaser` when this goes, whatever path
// leaves the scope, and before another takes its place. A handle the host
// fills through a pointer to it is filled through Fill(); one the host leaves
// in a record's field is taken as soon as the call returns.
template <typename T, typename Releaser = KillHandle>
class HeldHandle {
public:
    HeldHandle() = default;
    // Takes that handle (null: none).
    explicit HeldHandle(T** handle) : handle(handle) {}
    ~HeldHandle() { Reset(); }
    HeldHandle(const HeldHandle&) = delete;
    HeldHandle& operator=(const HeldHandle&) = delete;
    HeldHandle(HeldHandle&& other) noexcept : handle(other.Give()) {}
    HeldHandle& operator=(HeldHandle&& other) noexcept
    {
        if (this != &other)
            Reset(other.Give());
        return *this;
    }

    T** Get() const { return handle; }
    explicit operator bool() const { return handle != nullptr; }
    T& operator[](GSSize index) const { return (*handle)[index]; }
    // The records the handle holds; 0 when none.
    GSSize Count() const { return BMTypedCount(handle); }

    // Releases what was held; the place for the host to fill.
    T*** Fill()
    {
        Reset();
        return &handle;
    }
    // Releases what was held and takes that handle (null: none).
    void Reset(T** other = nullptr)
    {
        if (handle != nullptr)
            Releaser()(handle);
        handle = other;
    }
    // Hands the handle over: the taker releases it.
    T** Give() { return std::exchange(handle, nullptr); }
    // Exchanges with a handle held elsewhere (a memo's, a record's), which
    // this then releases.
    void Swap(T**& other) { std::swap(handle, other); }

private:
    T** handle = nullptr;
};
