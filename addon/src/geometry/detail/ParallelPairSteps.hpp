// The tests that decide whether a couple of parallel drawing lines forms a
// face pair or an opening pair, and the building of its record. E is the
// couple's earlier line, Q the later one.
#pragma once

#include "geometry/ParallelLines.hpp"

namespace ParallelPairSteps {

// Distance from the line's begin to its end.
double LineLength(const lines& line);

// True when x lies within 0.003 of a whole centimetre from 0 to 1.00 m.
bool IsWholeCentimetre(double x);

// The pair width: the least of the distances from each line to the other's
// shortened ends and stored middle, and from E.begin to its foot on Q's line.
double PairWidth(const lines& e, const lines& q);

// The record of the couple, the first line turned to run with the second
// when the two run opposite ways.
ParallelLines MakePairRecord(const lines& e, const lines& q, Int32 index, double width);
// The centreMiddle of that record, without keeping it.
API_Coord PairCentreMiddle(const lines& e, const lines& q);

// The face test of the pair loop. On success width is the pair width.
bool PassesFaceTest(const lines& e, const lines& q, double maximumWidth, double& width);
// The opening test of the pair loop. On success width is the middle distance.
bool PassesPairLoopOpeningTest(const lines& e, const lines& q, double& width);
// The test of the opening loop over the third list. On success width is the
// pair width.
bool PassesOpeningLoopTest(const lines& e, const lines& q, double& width);

// Length bounds of the lines the opening tests admit as E.
constexpr double OpeningMinLength = 0.049;
constexpr double PairLoopOpeningMaxLength = 0.351;
constexpr double OpeningLoopMaxLength = 0.301;
constexpr double OpeningLengthDifference = 0.001;
constexpr double OpeningMaxDistance = 10.0;
constexpr double OpeningPairLoopFootTolerance = 0.001;

}  // namespace ParallelPairSteps
