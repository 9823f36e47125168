#include "shell/GenerationBound.hpp"

#include <cmath>

#include "shell/Reports.hpp"

namespace {

// A step must stay this many times larger than the rounding unit of the
// largest coordinate, so that adding it moves a position by about itself.
constexpr double StepResolution = 1e-9;

const char* const NotFiniteAlert = "轮廓或参数超出可计算的范围，未生成任何对象";
const char* const TooManyAlert = "将生成超过%.0f个对象，请加大间距或缩小范围，未生成任何对象";

}  // namespace

void GenerationEstimate::Values(std::initializer_list<double> values)
{
    for (double v : values)
        finite = finite && std::isfinite(v);
}

void GenerationEstimate::Point(const API_Coord& point)
{
    finite = finite && std::isfinite(point.x) && std::isfinite(point.y);
    largestCoordinate = std::fmax(largestCoordinate, std::fmax(std::fabs(point.x), std::fabs(point.y)));
}

void GenerationEstimate::Values(const GS::Array<double>& values)
{
    for (double v : values)
        finite = finite && std::isfinite(v);
}

void GenerationEstimate::Steps(std::initializer_list<double> steps)
{
    for (double s : steps) {
        finite = finite && std::isfinite(s);
        const double size = std::fabs(s);
        if (smallestStep == 0.0 || size < smallestStep)
            smallestStep = size;
    }
}

void GenerationEstimate::AddObjects(double count)
{
    // NaN (an estimate from values that are not finite) counts as too many.
    objects = std::isnan(count) ? HUGE_VAL : objects + std::fmax(count, 0.0);
}

bool GenerationEstimate::ValuesUsable() const
{
    return finite && (smallestStep == 0.0 ? true : smallestStep > largestCoordinate * StepResolution);
}

bool CheckGenerationBound(const GenerationEstimate& estimate)
{
    if (!estimate.ValuesUsable()) {
        AlertPrintf("%s", NotFiniteAlert);
        return false;
    }
    if (!estimate.WithinObjectLimit()) {
        AlertPrintf(TooManyAlert, MaxGeneratedObjects);
        return false;
    }
    return true;
}
