// GS::VAArray: the host's variable array of plain records, numbered from 1.
// Element 0 always exists and is value-initialised (zeroed for plain records);
// the elements proper are 1 .. GetSize().
#pragma once

#include <vector>

#include "GSTypes.hpp"

namespace GS {

template <typename T>
class VAArray {
public:
    VAArray() : items(1) {}
    explicit VAArray(USize initialCapacity) : items(1) { items.reserve(std::size_t(initialCapacity) + 1); }

    USize GetSize() const { return USize(items.size() - 1); }
    USize GetLastIndex() const { return GetSize(); }
    bool IsEmpty() const { return items.size() == 1; }

    void Push(const T& item) { items.push_back(item); }
    // Removes the elements 1 .. GetSize(); element 0 stays.
    void Clear() { items.resize(1); }

    T& operator[](USize index) { return items[index]; }
    const T& operator[](USize index) const { return items[index]; }

private:
    std::vector<T> items;
};

}  // namespace GS
