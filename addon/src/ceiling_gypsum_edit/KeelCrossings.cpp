/*
 * Finds where main keels cross minor keels and turns each crossing into a clip point with the main
 * keel's rotation. FindMainMinorCrossings reads each keel's bound parameters, builds its axis from
 * its position to KeelEnd, and keeps the main keels' values and elements in lists that run
 * parallel to their axes. A crossing's main index therefore leads straight back to the keel it
 * came from. CrossMainAndMinorAxes files the minor axes' reach boxes in a BoxGrid and compares
 * each main axis only with the candidates the grid returns.
 */
#include "ceiling_gypsum_edit/KeelCrossings.hpp"

#include <algorithm>
#include <cmath>

#include "ceiling_gypsum_edit/KeelParamReading.hpp"
#include "geometry/BoxGrid.hpp"
#include "geometry/EdgeBoxes.hpp"
#include "geometry/SegmentTests.hpp"
#include "geometry/Pi.hpp"

namespace {

bool ReadBound(const KeelBindings& bindings, const API_Element& keel, KeelValues& values)
{
    // The binding is looked up by the keel's library part index. A keel whose part has no binding
    // is skipped, just like a keel whose parameters cannot be read.
    const KEELELEMENTINDEXANDVALUES* record = bindings.GetPtr(keel.object.libInd);
    return record != nullptr && ReadKeelValues(keel, *record, values);
}

}  // namespace

std::vector<KeelCrossing> CrossMainAndMinorAxes(const std::vector<KeelAxis>& mains, const std::vector<KeelAxis>& minors)
{
    std::vector<API_Box> reaches;
    reaches.reserve(minors.size());
    for (const KeelAxis& minor : minors)
        reaches.push_back(SegmentReachBox(minor.start, minor.end));
    // Grid indices are positions in `minors`, so each candidate k indexes `minors` directly.
    const BoxGrid grid(std::move(reaches));
    std::vector<KeelCrossing> crossings;
    // Reused for every main axis instead of being made anew per keel.
    std::vector<USize> candidates;
    for (USize m = 0; m < mains.size(); ++m) {
        grid.Candidates(SegmentReachBox(mains[m].start, mains[m].end), candidates);
        for (USize k : candidates) {
            double t = 0.0, u = 0.0;
            API_Coord at{};
            // Only result 1 counts as a crossing; t and u are not used here.
            if (ClassifySegmentIntersection(mains[m].start, mains[m].end, minors[k].start, minors[k].end, t, u, at) == 1)
                crossings.push_back({m, k, at});
        }
    }
    return crossings;
}

bool FindMainMinorCrossings(KeelBindings bindings, const GS::Array<API_Element>& mainKeels,
                            const GS::Array<API_Element>& minorKeels, GS::Array<API_Coord3D>& points, GS::Array<double>& angles)
{
    points.Clear();
    std::vector<KeelAxis> minors;
    for (const API_Element& minor : minorKeels) {
        KeelValues values;
        if (ReadBound(bindings, minor, values))
            minors.push_back({minor.object.pos, KeelEnd(minor, values.length)});
    }
    std::vector<KeelAxis> mains;
    std::vector<KeelValues> mainValues;
    // These pointers stay valid because `mainKeels` is const and outlives this function.
    std::vector<const API_Element*> mainElements;
    for (const API_Element& main : mainKeels) {
        KeelValues values;
        if (!ReadBound(bindings, main, values))
            continue;
        mains.push_back({main.object.pos, KeelEnd(main, values.length)});
        mainValues.push_back(values);
        mainElements.push_back(&main);
    }
    for (const KeelCrossing& crossing : CrossMainAndMinorAxes(mains, minors)) {
        const API_Element& main = *mainElements[crossing.main];
        const KeelValues& values = mainValues[crossing.main];
        const double a = main.object.angle;
        // Example: _a 0.05, _th 0.0095 and level 2.8 give z = 0.025 + 0.0095 + 2.8 = 2.8345.
        const double z = values.a / 2.0 + values.th + main.object.level;
        // The point is set off by half of _b in the direction a + pi. For a = 0 and _b = 0.05, x
        // drops by 0.025 and y stays.
        points.Push(
            API_Coord3D{crossing.at.x + values.b / 2.0 * std::cos(a + Pi), crossing.at.y + values.b / 2.0 * std::sin(a + Pi), z});
        angles.Push(a);
    }
    // True only when at least one crossing was found.
    return !points.IsEmpty();
}
