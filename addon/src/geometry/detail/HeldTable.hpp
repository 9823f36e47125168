// New host tables, and one owned by the scope that fills it.
#pragma once

#include <utility>

#include "GSMemory.hpp"

// A zero-filled table of `entries` records, the taker's to release; null when
// it could not be allocated.
template <typename T>
T** NewTable(USize entries)
{
    return reinterpret_cast<T**>(BMAllocateHandle(GSSize(entries) * GSSize(sizeof(T)), ALLOCATE_CLEAR));
}

// A zero-filled table of `entries` records, released when this goes unless
// handed over with Give(); null when it could not be allocated.
template <typename T>
class HeldTable {
public:
    explicit HeldTable(USize entries) : table(NewTable<T>(entries)) {}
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
