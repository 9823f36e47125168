// The add-on's geometry library: pure 2D computations on points, segments and
// FlatContour contours, shared by every module.
#pragma once

#include "geometry/Pi.hpp"
#include "geometry/FlatContour.hpp"
#include "geometry/HostContours.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/ChordArcs.hpp"
#include "geometry/SegmentTests.hpp"
#include "geometry/ParallelLines.hpp"
#include "geometry/PolygonMeasures.hpp"
#include "geometry/ContourOrientation.hpp"
#include "geometry/ContourOffset.hpp"
#include "geometry/ContourIntersection.hpp"
#include "geometry/ContourSplitting.hpp"
#include "geometry/ContourExtension.hpp"
#include "geometry/ArcPointDistribution.hpp"
#include "geometry/RingClipping.hpp"
#include "geometry/ArcRings.hpp"
