// The edges of a list of fans by their edge number: the fan and position of
// every edge, grouped by number, in fan order and then position order within
// a number. A number's run is found through a table of run starts when the
// numbers are dense enough, else through a search of the sorted numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "rebuild/RegionDetection.hpp"

namespace rebuild_detail {

class EdgesByNumber {
public:
    struct Place {
        std::uint32_t fan;
        std::uint32_t position;
    };

    explicit EdgesByNumber(const GS::Array<RadiusEdge>& fans)
    {
        std::size_t count = 0;
        std::int64_t high = std::numeric_limits<std::int64_t>::min();
        low = std::numeric_limits<std::int64_t>::max();
        for (const RadiusEdge& fan : fans)
            for (const EdgeInfo& e : fan.edges) {
                ++count;
                low = std::min<std::int64_t>(low, e.number);
                high = std::max<std::int64_t>(high, e.number);
            }
        if (count == 0)
            return;
        places.resize(count);
        table = std::uint64_t(high - low) < 4 * std::uint64_t(count) + 1024;
        if (table) {
            // A counting sort: the fans are visited in order, so each run keeps it.
            starts.assign(std::size_t(high - low) + 2, 0);
            for (const RadiusEdge& fan : fans)
                for (const EdgeInfo& e : fan.edges)
                    ++starts[std::size_t(e.number - low) + 1];
            for (std::size_t k = 1; k < starts.size(); ++k)
                starts[k] += starts[k - 1];
            std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
            for (std::uint32_t f = 0; f < fans.GetSize(); ++f)
                for (std::uint32_t p = 0; p < fans[f].edges.GetSize(); ++p)
                    places[next[std::size_t(fans[f].edges[p].number - low)]++] = Place{f, p};
            return;
        }
        std::vector<std::pair<Int32, Place>> numbered;
        numbered.reserve(count);
        for (std::uint32_t f = 0; f < fans.GetSize(); ++f)
            for (std::uint32_t p = 0; p < fans[f].edges.GetSize(); ++p)
                numbered.push_back({fans[f].edges[p].number, Place{f, p}});
        std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        numbers.reserve(count);
        for (std::size_t k = 0; k < count; ++k) {
            numbers.push_back(numbered[k].first);
            places[k] = numbered[k].second;
        }
    }

    // The places of the edges with that number: positions [first, second) of this list.
    std::pair<std::size_t, std::size_t> Run(Int32 number) const
    {
        if (table) {
            if (number < low || std::uint64_t(number - low) + 1 >= starts.size())
                return {0, 0};
            return {starts[std::size_t(number - low)], starts[std::size_t(number - low) + 1]};
        }
        const auto [first, last] = std::equal_range(numbers.begin(), numbers.end(), number);
        return {std::size_t(first - numbers.begin()), std::size_t(last - numbers.begin())};
    }

    const Place& operator[](std::size_t k) const { return places[k]; }

private:
    std::vector<Place> places;
    std::vector<std::size_t> starts;  // the table: run of number low + k is [starts[k], starts[k + 1])
    std::vector<Int32> numbers;       // or the number of each place
    std::int64_t low = 0;
    bool table = false;
};

}  // namespace rebuild_detail
