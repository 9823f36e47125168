/*
 * Tells a contour's direction from the sign of its signed area and reverses counter-clockwise
 * ones; a zero area counts as clockwise, so that contour is kept as it is.
 */
#include "geometry/ContourOrientation.hpp"

#include "geometry/detail/ContourOrientationSteps.hpp"

bool IsContourCounterClockwise(const FlatContour& contour) { return ContourSignedArea(contour) > 0.0; }

void MakeContourClockwise(FlatContour& contour)
{
    if (contour.GetSize() % FlatVertexSize != 0 || FlatVertexCount(contour) <= 2)
        return;
    if (IsContourCounterClockwise(contour))
        contour = ReverseContour(contour);
}
