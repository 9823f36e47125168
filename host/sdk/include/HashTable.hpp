// GS::HashTable and GS::HashSet. Both enumerate in insertion order, so that
// everything the add-on derives from them is deterministic.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "GSTypes.hpp"
#include "UniString.hpp"

namespace GS {

// Keys hash with std::hash, except UniString, which hashes its UTF-16 text so that equal strings
// land in the same bucket.
template <typename K>
struct Hasher {
    std::size_t operator()(const K& k) const { return std::hash<K>()(k); }
};
template <>
struct Hasher<UniString> {
    std::size_t operator()(const UniString& k) const { return std::hash<std::u16string>()(k.GetUtf16()); }
};

// Values live in a vector in insertion order, and a hash map gives each key's position in that
// vector.
template <typename K, typename V>
class HashTable {
public:
    struct Pair {
        K key;
        V value;
    };

    USize GetSize() const { return USize(pairs.size()); }
    bool IsEmpty() const { return pairs.empty(); }
    void Clear()
    {
        pairs.clear();
        index.clear();
    }

    // Adds the pair unless the key is present; false when it was.
    bool Add(const K& key, const V& value)
    {
        if (index.count(key))
            return false;
        // The new pair's position is the vector's size before the push: with two pairs stored, the
        // new key maps to 2.
        index.emplace(key, pairs.size());
        pairs.push_back(Pair{key, value});
        return true;
    }
    // Adds or replaces.
    void Put(const K& key, const V& value)
    {
        auto it = index.find(key);
        if (it != index.end()) {
            // Replacing a value keeps the pair where it was first added, so the enumeration order
            // does not change.
            pairs[it->second].value = value;
            return;
        }
        Add(key, value);
    }
    bool ContainsKey(const K& key) const { return index.count(key) != 0; }
    // index.at throws std::out_of_range for an absent key; use GetPtr or the bool overload to test
    // first.
    V& Get(const K& key) { return pairs[index.at(key)].value; }
    const V& Get(const K& key) const { return pairs[index.at(key)].value; }
    // When the key is absent, *value is left as it was.
    bool Get(const K& key, V* value) const
    {
        auto it = index.find(key);
        if (it == index.end())
            return false;
        *value = pairs[it->second].value;
        return true;
    }
    V* GetPtr(const K& key)
    {
        auto it = index.find(key);
        // The pointer is invalidated by any later Add that grows the vector, and by Delete.
        return it == index.end() ? nullptr : &pairs[it->second].value;
    }
    const V* GetPtr(const K& key) const
    {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &pairs[it->second].value;
    }
    V& operator[](const K& key)
    {
        // A missing key gets a default-constructed value, appended at the end of the order.
        if (!ContainsKey(key))
            Add(key, V());
        return Get(key);
    }
    bool Delete(const K& key)
    {
        auto it = index.find(key);
        if (it == index.end())
            return false;
        // Erasing shifts every later pair down by one: deleting the first of a, b, c moves b to 0
        // and c to 1, so each stored position must be rebuilt.
        pairs.erase(pairs.begin() + it->second);
        Reindex();
        return true;
    }

    // for (auto& pair : table) { pair.key; pair.value; }
    auto begin() { return pairs.begin(); }
    auto end() { return pairs.end(); }
    auto begin() const { return pairs.begin(); }
    auto end() const { return pairs.end(); }
    const std::vector<Pair>& EnumeratePairs() const { return pairs; }
    std::vector<K> Keys() const
    {
        std::vector<K> keys;
        for (const auto& p : pairs)
            keys.push_back(p.key);
        return keys;
    }

private:
    void Reindex()
    {
        index.clear();
        for (std::size_t i = 0; i < pairs.size(); ++i)
            index.emplace(pairs[i].key, i);
    }

    // Invariant: each key has exactly one entry in index, and that entry is its pair's position
    // here.
    std::vector<Pair> pairs;
    std::unordered_map<K, std::size_t, Hasher<K>> index;
};

// Same scheme as HashTable: a vector holds the items in insertion order, and a map holds each
// item's position.
template <typename T>
class HashSet {
public:
    USize GetSize() const { return USize(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    void Clear()
    {
        items.clear();
        index.clear();
    }
    bool Add(const T& item)
    {
        if (index.count(item))
            return false;
        index.emplace(item, items.size());
        items.push_back(item);
        return true;
    }
    bool Contains(const T& item) const { return index.count(item) != 0; }
    bool Delete(const T& item)
    {
        auto it = index.find(item);
        if (it == index.end())
            return false;
        items.erase(items.begin() + it->second);
        // Deleting shifts the later items, so all positions are rebuilt, in linear time.
        index.clear();
        for (std::size_t i = 0; i < items.size(); ++i)
            index.emplace(items[i], i);
        return true;
    }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::vector<T> items;
    std::unordered_map<T, std::size_t, Hasher<T>> index;
};

}  // namespace GS
