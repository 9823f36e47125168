// The column rebuild: columns from fills, polylines, arcs and closed line
// outlines on the column layers, as the undo step "speedcreate column".
#pragma once

#include "rebuild/ColumnShapes.hpp"
#include "rebuild/RegionDetection.hpp"
#include "rebuild/RebuildSettings.hpp"

constexpr const char* NothingToBuildAlert = "没有可生成的元素，请先选中或框选需要翻模的元素，或者检查筛选条件";

// Names of new profiles: the prefix and the next number whose name is free.
class ColumnProfileCounter {
public:
    // The next free number from the last one given, 1 at first.
    Int32 Next(const GS::UniString& prefix);

private:
    Int32 last = 0;
};

// The command body.
void RebuildColumns(const RebuildSettings& settings);

// The columns of the line outlines.
void RebuildColumnOutlines(const RebuildSettings& settings, const GS::Array<ColumnPolyinfo>& outlines,
                           const RebuildColumnParams& params, ColumnProfileCounter& counter);

// One column: round, rectangular, or profiled with that profile; false when the host refuses.
bool CreateRebuildColumn(const RebuildSettings& settings, const API_Coord& position, double width, double depth, double rotation,
                         bool round, bool rectangular, short profileIndex, const RebuildColumnParams& params);

// A new profile attribute named prefix and number, whose section is the
// outline of points 1 to n (ColumnProfilePoints) as one hatch of the dialog's
// building material; its index, or 0 when it fails.
short CreateColumnProfile(const RebuildSettings& settings, Int32 n, const GS::Array<API_Coord>& points, Int32 number,
                          const RebuildColumnParams& params);
