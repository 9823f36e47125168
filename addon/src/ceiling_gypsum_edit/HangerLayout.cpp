#include "ceiling_gypsum_edit/HangerLayout.hpp"

#include <cstdint>
#include <optional>

#include "shell/WholeNumber.hpp"

std::vector<HangerStation> HangerStations(double length, double endDistance, double spacing)
{
    std::vector<HangerStation> stations;
    if (!(spacing > 0.0))
        return stations;
    const double extent = (length - 2.0 * endDistance) / spacing;
    // An exact multiple of the spacing counts as exact.
    // A run longer than any count of stations has none (the run's bound
    // refuses it before).
    const std::optional<int32_t> counted = WholeNumberOf<int32_t>(extent + (extent >= 0 ? 1e-9 : -1e-9));
    if (!counted)
        return stations;
    const int32_t whole = *counted;
    double remainder = (extent - whole) * spacing;
    int placed = 0;
    if (remainder > 0.1) {
        stations.push_back({endDistance, false});
        placed = 1;
    } else {
        remainder /= 2.0;
    }
    if (whole != 0 && whole + 1 > 0) {
        for (int32_t m = 0; m <= whole; ++m) {
            stations.push_back({endDistance + remainder + m * spacing, placed % 2 == 1});
            ++placed;
        }
    }
    return stations;
}
