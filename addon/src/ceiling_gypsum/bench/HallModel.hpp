// The benchmark ceilings' source: a slab of the given size with 0.6 m column
// holes every 8 m, as model-file JSON. GenerateCeiling/1000 takes a 40 x 25 m
// office, GenerateCeiling/5000 a 100 x 50 m hall.
#pragma once

#include <string>

namespace ceilingbench {

inline std::string HallModel(double width, double depth)
{
    auto n = [](double v) { return std::to_string(v); };
    std::string contours = "[[0,0],[" + n(width) + ",0],[" + n(width) + "," + n(depth) + "],[0," + n(depth) + "]]";
    for (double x = 8.0; x < width - 1.0; x += 8.0)
        for (double y = 8.0; y < depth - 1.0; y += 8.0)
            contours += ",[[" + n(x) + "," + n(y) + "],[" + n(x + 0.6) + "," + n(y) + "],[" + n(x + 0.6) + "," +
                        n(y + 0.6) + "],[" + n(x) + "," + n(y + 0.6) + "]]";
    return R"({"layers": [{"index": 3, "name": "吊顶"}], "elements": [{"type": "slab", "id": "slab", "contours": [)" +
           contours + "]}]}";
}

// The hall of that area in square metres: 50 m deep from 5000 m² on, else 25 m.
inline std::string HallModelOfArea(double area)
{
    const double depth = area >= 20000.0 ? 100.0 : area >= 5000.0 ? 50.0 : 25.0;
    return HallModel(area / depth, depth);
}

}  // namespace ceilingbench
