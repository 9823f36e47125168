#include "ceiling_gypsum_edit/KeelCrossings.hpp"

#include <cmath>

#include "ceiling_gypsum_edit/KeelParamReading.hpp"
#include "geometry/SegmentTests.hpp"
#include "geometry/Pi.hpp"

namespace {

bool ReadBound(const KeelBindings& bindings, const API_Element& keel, KeelValues& values)
{
    const KEELELEMENTINDEXANDVALUES* record = bindings.GetPtr(keel.object.libInd);
    return record != nullptr && ReadKeelValues(keel, *record, values);
}

}  // namespace

bool FindMainMinorCrossings(KeelBindings bindings, GS::Array<API_Element> mainKeels, GS::Array<API_Element> minorKeels,
                            GS::Array<API_Coord3D>& points, GS::Array<double>& angles)
{
    points.Clear();
    struct Segment {
        API_Coord start, end;
    };
    std::vector<Segment> minors;
    for (const API_Element& minor : minorKeels) {
        KeelValues values;
        if (ReadBound(bindings, minor, values))
            minors.push_back({minor.object.pos, KeelEnd(minor, values.length)});
    }
    for (const API_Element& main : mainKeels) {
        KeelValues values;
        if (!ReadBound(bindings, main, values))
            continue;
        const double a = main.object.angle;
        const double z = values.a / 2.0 + values.th + main.object.level;
        const API_Coord start = main.object.pos, end = KeelEnd(main, values.length);
        for (const Segment& minor : minors) {
            double t = 0.0, u = 0.0;
            API_Coord crossing{};
            if (ClassifySegmentIntersection(start, end, minor.start, minor.end, t, u, crossing) != 1)
                continue;
            points.Push(API_Coord3D{crossing.x + values.b / 2.0 * std::cos(a + Pi), crossing.y + values.b / 2.0 * std::sin(a + Pi), z});
            angles.Push(a);
        }
    }
    return !points.IsEmpty();
}
