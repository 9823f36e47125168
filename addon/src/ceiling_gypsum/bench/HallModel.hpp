// The benchmark ceilings' source: a slab of the given size with 0.6 m column
// holes every 8 m, as model-file JSON. GenerateCeiling/1000 takes a 40 x 25 m
// office, GenerateCeiling/5000 a 100 x 50 m hall, GenerateCeiling/20000 a
// 200 x 100 m hall, GenerateCeiling/50000 a 500 x 100 m hall; HallWithLevels
// adds the drop levels and the trough the user clicks.
#pragma once

#include <cmath>
#include <string>

namespace ceilingbench {

inline std::string Number(double v) { return std::to_string(v); }

inline std::string HallContours(double width, double depth)
{
    auto n = Number;
    std::string contours = "[[0,0],[" + n(width) + ",0],[" + n(width) + "," + n(depth) + "],[0," + n(depth) + "]]";
    for (double x = 8.0; x < width - 1.0; x += 8.0)
        for (double y = 8.0; y < depth - 1.0; y += 8.0)
            contours += ",[[" + n(x) + "," + n(y) + "],[" + n(x + 0.6) + "," + n(y) + "],[" + n(x + 0.6) + "," + n(y + 0.6) +
                        "],[" + n(x) + "," + n(y + 0.6) + "]]";
    return contours;
}

inline std::string HallModel(double width, double depth)
{
    return R"({"layers": [{"index": 3, "name": "吊顶"}], "elements": [{"type": "slab", "id": "slab", "contours": [)" +
           HallContours(width, depth) + "]}]}";
}

// The depth of the hall of that area in square metres: 50 m from 5000 m² on, else 25 m.
inline double HallDepth(double area) { return area >= 20000.0 ? 100.0 : area >= 5000.0 ? 50.0 : 25.0; }

inline std::string HallModelOfArea(double area)
{
    const double depth = HallDepth(area);
    return HallModel(area / depth, depth);
}

// The hall of that area under a slab at 3 m, with two drop levels as polylines,
// "drop1" (a raised field over the middle four fifths) and "drop2" inside it
// (the middle three tenths), their edges on a 4 m grid off the columns, and "trough", a
// light trough 0.3 m deep along the south wall.
inline std::string HallWithLevels(double area)
{
    auto n = Number;
    const double depth = HallDepth(area), width = area / depth;
    auto between = [](double v) { return 4.0 * std::round((v - 2.0) / 4.0) + 2.0; };
    auto field = [&](const char* id, double share) {
        const double x0 = between(width * (1.0 - share) / 2.0), x1 = between(width * (1.0 + share) / 2.0);
        const double y0 = between(depth * (1.0 - share) / 2.0), y1 = between(depth * (1.0 + share) / 2.0);
        return std::string(R"({"type": "polyline", "id": ")") + id + R"(", "layer": 2, "contours": [[[)" + n(x0) + "," + n(y0) +
               "],[" + n(x1) + "," + n(y0) + "],[" + n(x1) + "," + n(y1) + "],[" + n(x0) + "," + n(y1) + "],[" + n(x0) + "," +
               n(y0) + "]]]}";
    };
    return R"({"layers": [{"index": 2, "name": "结构"}, {"index": 3, "name": "吊顶"}], "elements": [)"
           R"({"type": "slab", "id": "slab", "layer": 2, "level": 3.0, "thickness": 0.12, "contours": [)" +
           HallContours(width, depth) + "]}," + field("drop1", 0.8) + "," + field("drop2", 0.3) +
           R"(, {"type": "polyline", "id": "trough", "layer": 2, "contours": [[[3,0],[3,0.3],[)" + n(width - 3.0) + ",0.3],[" +
           n(width - 3.0) + ",0]]]}]}";
}

}  // namespace ceilingbench
