// GS::Array: the host's growable array.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "GSTypes.hpp"

namespace GS {

// A thin wrapper of std::vector: indices are USize and no access, insert or delete checks its
// range, so an index past the end is undefined behaviour.
template <typename T>
class Array {
public:
    Array() = default;
    Array(std::initializer_list<T> items) : items(items) {}
    explicit Array(const std::vector<T>& v) : items(v) {}

    USize GetSize() const { return USize(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    void Clear() { items.clear(); }
    void SetSize(USize n) { items.resize(n); }
    void EnsureCapacity(USize n) { items.reserve(n); }

    void Push(const T& item) { items.push_back(item); }
    void Push(T&& item) { items.push_back(std::move(item)); }
    // The array must not be empty; the last item is moved out before pop_back destroys it.
    T Pop()
    {
        T last = std::move(items.back());
        items.pop_back();
        return last;
    }
    void Append(const Array& other) { items.insert(items.end(), other.items.begin(), other.items.end()); }
    void Insert(USize index, const T& item) { items.insert(items.begin() + index, item); }
    void Delete(USize index) { items.erase(items.begin() + index); }
    // Removes items from through from + count - 1, all of which must exist; Delete(1, 2) on
    // {a,b,c,d} leaves {a,d}.
    void Delete(USize from, USize count) { items.erase(items.begin() + from, items.begin() + from + count); }
    void DeleteLast() { items.pop_back(); }
    // Never grows the array: the loop stops at the end, and the default count means up to the end.
    // On five items, Fill(v, 3) sets items 3 and 4; a from past the end sets nothing.
    void Fill(const T& value, USize from = 0, USize count = 0xFFFFFFFFu)
    {
        for (USize i = from; i < items.size() && i - from < count; ++i)
            items[i] = value;
    }

    T& operator[](USize i) { return items[i]; }
    const T& operator[](USize i) const { return items[i]; }
    T& Get(USize i) { return items[i]; }
    const T& Get(USize i) const { return items[i]; }
    T& GetFirst() { return items.front(); }
    const T& GetFirst() const { return items.front(); }
    T& GetLast() { return items.back(); }
    const T& GetLast() const { return items.back(); }

    bool Contains(const T& item) const { return std::find(items.begin(), items.end(), item) != items.end(); }
    // Returns the index of the first equal item, or MaxUSize when none; on {4,7,7}, FindFirst(7)
    // is 1.
    USize FindFirst(const T& item) const
    {
        auto it = std::find(items.begin(), items.end(), item);
        return it == items.end() ? MaxUSize : USize(it - items.begin());
    }
    // Only the first equal item is removed; returns false when none matched.
    bool DeleteFirst(const T& item)
    {
        auto it = std::find(items.begin(), items.end(), item);
        if (it == items.end())
            return false;
        items.erase(it);
        return true;
    }

    bool operator==(const Array& other) const { return items == other.items; }
    bool operator!=(const Array& other) const { return items != other.items; }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    std::vector<T>& Std() { return items; }
    const std::vector<T>& Std() const { return items; }

    static constexpr USize MaxUSize = 0xFFFFFFFFu;

private:
    std::vector<T> items;
};

// Same value as Array::MaxUSize, so FindFirst's result can be compared with either.
constexpr USize MaxUSize = 0xFFFFFFFFu;

}  // namespace GS
