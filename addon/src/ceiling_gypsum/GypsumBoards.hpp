// The face boards of a generated ceiling: "Ceil_石膏板" over the region of a
// level or a light trough, and "Ceil_跌级木板" on drop edges and troughs. Each
// call places one object at the plan origin whose parameters carry the region
// (outline and holes), the neighbouring levels' outlines, the trough lines and
// the edge values; the object divides the region into boards itself.
#pragma once

#include "ceiling_gypsum/BoardCeilingJob.hpp"

// Board kinds: the place of a board among the levels.
constexpr Int32 BoardKindFirst = 1;
constexpr Int32 BoardKindLast = 2;  // also the board over a trough
constexpr Int32 BoardKindMiddle = 3;

bool PlaceGypsumBoardLevelWithTroughs(BoardCeilingJob& job, FlatContourList region, API_Coord3D position, Int32 kind,
                                      FlatContourList inner, FlatContourList outer, UInt8 lightOuter, FlatContourList troughLines,
                                      double lineValue, Bone settings);
bool PlaceGypsumBoardLevel(BoardCeilingJob& job, FlatContourList region, API_Coord3D position, Int32 kind, FlatContourList inner,
                           FlatContourList outer, UInt8 lightOuter, Bone settings);
bool PlaceTroughGypsumBoard(BoardCeilingJob& job, FlatContourList region, API_Coord3D position, Int32 kind, FlatContourList outer,
                            UInt8 lightOuter, Bone settings);
bool PlaceGypsumBoardWithTroughs(BoardCeilingJob& job, FlatContourList region, API_Coord3D position, Int32 kind, UInt8 lightOuter,
                                 FlatContourList troughLines, double lineValue, Bone settings);
bool PlaceGypsumBoard(BoardCeilingJob& job, FlatContourList region, API_Coord3D position, Bone settings);
bool PlaceDropWoodBoard(BoardCeilingJob& job, FlatContourList region, API_Coord3D position, Bone settings,
                        FlatContourList niziOutline, FlatContour edgePath);
