// An iterator over the entries of an index keyed by GUID that gives each
// entry as `first` (the GUID) and `second`: what `Read` makes of the index's
// value (a record, an image).
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "ACAPinc.h"

namespace headless {

template <typename Base, typename Read>
class IndexEntryIterator {
    using Second = decltype(std::declval<const Read&>()(std::declval<Base>()->second));

public:
    struct Entry {
        const API_Guid& first;
        Second second;
    };
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using reference = Entry;
    using difference_type = std::ptrdiff_t;

    IndexEntryIterator(Base base, Read read) : base(base), read(read) {}

    Entry operator*() const { return Entry{base->first, read(base->second)}; }
    IndexEntryIterator& operator++()
    {
        ++base;
        return *this;
    }
    bool operator==(const IndexEntryIterator& other) const { return base == other.base; }
    bool operator!=(const IndexEntryIterator& other) const { return base != other.base; }

private:
    Base base;
    Read read;
};

}  // namespace headless
