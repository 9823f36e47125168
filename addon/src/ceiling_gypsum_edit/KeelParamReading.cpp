/*
 * Reads a keel's length, "_a", "_b" and "_th" at the record's bound parameter positions, and
 * computes the far end of the keel's axis.
 */
#include "ceiling_gypsum_edit/KeelParamReading.hpp"

#include <cmath>

#include "shell/HeldMemo.hpp"
#include "geometry/Pi.hpp"

bool ReadKeelValues(const API_Element& keel, const KEELELEMENTINDEXANDVALUES& record, KeelValues& values)
{
    const HeldMemo memo(keel.header.guid, APIMemoMask_AddPars);
    if (memo.Error() != NoError)
        return false;
    const PartParams params(memo->params, record.layout);
    auto real = [&](KeelParam param) { return params.Real(KeelParamNames[param]); };
    values.length = real(KeelParam_Length);
    values.a = real(KeelParam_A);
    values.b = real(KeelParam_B);
    values.th = real(KeelParam_Th);
    return true;
}

API_Coord KeelEnd(const API_Element& keel, double length)
{
    // Example: rotation 0 gives axis pi/2, so a length of 3 from (1, 2) ends at (1, 5).
    const double axis = keel.object.angle + Pi / 2.0;
    return API_Coord{keel.object.pos.x + length * std::cos(axis), keel.object.pos.y + length * std::sin(axis)};
}
