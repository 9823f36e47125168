// A new host table owned by the scope that fills it.
#pragma once

#include <utility>

#include "GSMemory.hpp"

// A zero-filled table of `entries` records, released when this goes unless
// handed over with Give(); null when it could not be allocated.
template <typename T>
class HeldTable {
public:
    explicit HeldTable(USize entries)
        : table(reinterpret_cast<T**>(BMAllocateHandle(GSSize(entries * sizeof(T)), ALLOCATE_CLEAR)))
    {
    }
    ~HeldTable() { BMKillHandle(reinterpret_cast<GSHandle*>(&table)); }
    HeldTable(const HeldTable&) = delete;
    HeldTable& operator=(const HeldTable&) = delete;

    explicit operator bool() const { return table != nullptr; }
    T& operator[](USize index) const { return (*table)[index]; }
    // Hands the table over: the taker releases it.
    T** Give() { return std::exchange(table, nullptr); }

private:
    T** table;
};
