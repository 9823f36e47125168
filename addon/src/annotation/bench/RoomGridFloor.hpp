// A floor of rooms for the annotation benchmarks: a grid of 4 x 3 m rooms of
// 0.2 m walls centred on their lines, one wall per room side, and a row of
// free-standing garden walls south of it to make up the count. Every outer
// wall holds a window and the first inner walls a door each, up to the
// count of openings asked for. The model gives the walls alone: the host
// works their outlines after their joins out as a user's model has them.
#pragma once

#include <string>
#include <vector>

#include "ACAPinc.h"

namespace benchfloor {

constexpr double RoomWidth = 4.0;
constexpr double RoomDepth = 3.0;

struct Floor {
    std::string model;
    std::vector<std::string> walls;  // the walls' ids
    double width = 0.0, depth = 0.0;
};

inline std::string Number(double v) { return std::to_string(v); }

// `libraries`: the model file's "libraries" list, without its brackets (empty: none).
inline Floor MakeFloor(int wallCount, int openingCount, const std::string& libraries = std::string())
{
    // A grid of nx x nx rooms with 2 nx (nx + 1) room sides, the rest free-standing garden walls.
    int nx = 1;
    while (2 * (nx + 1) * (nx + 2) <= wallCount)
        ++nx;
    const int ny = nx;
    struct WallLine {
        API_Coord beg, end;
        bool outer;
    };
    std::vector<WallLine> outer, inner;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const bool out = j == 0 || j == ny;
            (out ? outer : inner).push_back({{i * RoomWidth, j * RoomDepth}, {(i + 1) * RoomWidth, j * RoomDepth}, out});
        }
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const bool out = i == 0 || i == nx;
            (out ? outer : inner).push_back({{i * RoomWidth, j * RoomDepth}, {i * RoomWidth, (j + 1) * RoomDepth}, out});
        }
    std::vector<WallLine> lines = outer;
    lines.insert(lines.end(), inner.begin(), inner.end());
    for (int k = 0; int(lines.size()) < wallCount; ++k)
        lines.push_back({{k * 2.0, -6.0}, {k * 2.0 + 1.5, -6.0}, false});

    Floor floor;
    floor.width = nx * RoomWidth;
    floor.depth = ny * RoomDepth;
    std::string elements;
    int openings = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const WallLine& w = lines[k];
        const std::string id = "w" + std::to_string(k);
        floor.walls.push_back(id);
        if (!elements.empty())
            elements += ",";
        elements += R"({"type": "wall", "id": ")" + id + R"(", "begC": [)" + Number(w.beg.x) + "," + Number(w.beg.y) +
                    R"(], "endC": [)" + Number(w.end.x) + "," + Number(w.end.y) +
                    R"(], "thickness": 0.2, "offset": -0.1, "height": 3})";
        if (openings < openingCount) {
            const double length = w.end.x - w.beg.x + w.end.y - w.beg.y;
            elements += std::string(R"(, {"type": ")") + (w.outer ? "window" : "door") + R"(", "part": ")" +
                        (w.outer ? "窗 24" : "门 24") + R"(", "owner": ")" + id + R"(", "objLoc": )" + Number(length / 2) +
                        R"(, "width": 0.9, "height": 2.1})";
            ++openings;
        }
    }
    floor.model =
        (libraries.empty() ? std::string("{") : R"({"libraries": [)" + libraries + "], ") + R"("elements": [)" + elements + "]}";
    return floor;
}

}  // namespace benchfloor
