// Naming elements in model files and scripts: by the label the model file
// gives an element ("id": "slab1") or by its GUID text.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ACAPinc.h"
#include "GuidTable.hpp"
#include "JsonIn.hpp"

namespace driver {

// GUID text in the usual form, upper-case: "A367E038-07DF-4BEE-BBFF-E94FE78DB3E9".
std::string GuidToText(const API_Guid& guid);
// Reads that form, in either case, with or without braces.
std::optional<API_Guid> GuidFromText(std::string_view text);
// A GUID that depends only on the seed, so that a model file without GUIDs
// gives the same model every time it is read.
API_Guid StableGuid(const std::string& seed);

// The labels lie in a list in the order they were given, found through two
// flat tables (by label, and by GUID the label an element goes by): a model
// file names every element, and each is looked up when it is read and again
// when it is written.
class ElementRefs {
public:
    // Throws InputError when the label is taken by another element.
    void Add(const std::string& label, const API_Guid& guid);
    // A new label: false, changing nothing, when the label is taken.
    bool TryAdd(const std::string& label, const API_Guid& guid);
    // Room for `count` more labels.
    void Reserve(std::size_t count);
    void Clear();

    std::optional<API_Guid> Find(const std::string& label) const;
    const std::string* LabelOf(const API_Guid& guid) const;
    // A label or a GUID text; nullopt for neither.
    std::optional<API_Guid> Lookup(const std::string& ref) const;
    // The same; throws InputError for neither.
    API_Guid Resolve(const std::string& ref) const;
    API_Guid Read(const JsonValue& value) const;
    // The label when the element has one, else the GUID text.
    std::string RefOf(const API_Guid& guid) const;
    // Asks for the element's label to be brought into the cache: a loop
    // over many elements asks a few ahead of the one it names.
    void Prefetch(const API_Guid& guid) const { labels.Prefetch(guid); }
    // How many elements ahead such a loop asks.
    static constexpr std::size_t LookAhead = 8;
    // Whether every labelled element passes `keep`.
    bool Every(const std::function<bool(const API_Guid&)>& keep) const;
    // The labels of the elements that pass `keep`, the others' dropped.
    ElementRefs Only(const std::function<bool(const API_Guid&)>& keep) const;

private:
    struct Entry {
        std::string label;
        API_Guid guid;
    };
    // An entry's index plus 1 (0: the slot is free), and the high half of
    // its label's hash, so that a look-up reads only the labels that may match.
    struct Slot {
        std::uint32_t entry;
        std::uint32_t tag;
    };
    static std::size_t Hash(std::string_view label);
    static Slot Filed(std::size_t entry, std::string_view label);  // the slot of the entry at that index
    // The label's slot in `byLabel`, or the free slot where it would go.
    std::size_t SlotOf(std::string_view label) const;
    // Files a new entry in the free slot; its index plus 1.
    std::uint32_t FileEntry(std::size_t slot, const std::string& label, const API_Guid& guid);
    // The element goes by the entry's label from now on.
    void GoBy(const API_Guid& guid, std::uint32_t entry);

    std::deque<Entry> entries;  // a label stays in place while others are added
    std::vector<Slot> byLabel;  // open addressing, at most half full
    // The entry an element goes by (its index plus 1): the label given it last.
    headless::GuidTable<std::uint32_t> labels;
};

}  // namespace driver
