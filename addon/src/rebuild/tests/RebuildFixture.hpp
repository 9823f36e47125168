// A driver session on a small drawn floor plan: wall lines with gaps for two
// doors and a window, their symbols and number texts, and two concrete
// fills; the drawing's layers and the layers the rebuild builds on.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Session.hpp"
#include "rebuild/RebuildSettings.hpp"
#include "geometry/Pi.hpp"

namespace rebuildtest {

constexpr short LibraryMenu = 32511;

// Layers: the drawing's, then the model's.
constexpr short WallLayer = 2, ConcreteLayer = 3, DoorLayer = 4, TextLayer = 5, BrickTarget = 6, ConcreteTarget = 7,
                BeamLayer = 8, ColumnLayer = 9, LeaderLayer = 10, BeamTextLayer = 11;

inline std::string Num(double v)
{
    std::ostringstream out;
    out.precision(12);
    out << v;
    return out.str();
}

inline std::string Line(short layer, double x1, double y1, double x2, double y2)
{
    return R"({"type": "line", "layer": )" + std::to_string(layer) + R"(, "begC": [)" + Num(x1) + "," + Num(y1) +
           "], \"endC\": [" + Num(x2) + "," + Num(y2) + "]}";
}

inline std::string Arc(short layer, double cx, double cy, double r, double a1, double a2)
{
    return R"({"type": "arc", "layer": )" + std::to_string(layer) + R"(, "origC": [)" + Num(cx) + "," + Num(cy) +
           "], \"r\": " + Num(r) + ", \"begAng\": " + Num(a1) + ", \"endAng\": " + Num(a2) + "}";
}

inline std::string Text(short layer, double x, double y, const std::string& content, int anchor = 4)
{
    return R"({"type": "text", "layer": )" + std::to_string(layer) + R"(, "loc": [)" + Num(x) + "," + Num(y) +
           "], \"anchor\": " + std::to_string(anchor) + ", \"content\": \"" + content + "\"}";
}

inline std::string Box(const char* type, short layer, double x0, double y0, double x1, double y1)
{
    return std::string(R"({"type": ")") + type + R"(", "layer": )" + std::to_string(layer) + R"(, "contours": [[[)" + Num(x0) +
           "," + Num(y0) + "],[" + Num(x1) + "," + Num(y0) + "],[" + Num(x1) + "," + Num(y1) + "],[" + Num(x0) + "," + Num(y1) +
           "]]]}";
}

inline std::string Join(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : ",\n") + p;
    return out;
}

inline std::string ModelWith(const std::string& elements)
{
    return R"({"layers": [{"index": 1, "name": "默认"}, {"index": 2, "name": "WALL"}, {"index": 3, "name": "COLU"},
                          {"index": 4, "name": "DOOR"}, {"index": 5, "name": "TEXT"}, {"index": 6, "name": "砖墙"},
                          {"index": 7, "name": "剪力墙"}, {"index": 8, "name": "BEAM"}, {"index": 9, "name": "COLUMN"},
                          {"index": 10, "name": "LEADER"}, {"index": 11, "name": "BEAMTEXT"}],
               "building_materials": [{"index": 2, "name": "砖"}, {"index": 5, "name": "混凝土"}],
               "elements": [)" +
           elements + "]}";
}

// A 10 m brick wall 0.2 thick along y = 0 .. 0.2 with gaps for a door M0921
// (x 2 to 2.9), a window C1515 (x 5 to 6.5) and a door M1021 (x 8 to 9); its
// start runs 0.3 into a concrete fill. A second wall x = 12 .. 12.2, y = 0 .. 4,
// lies wholly in a concrete fill.
inline std::vector<std::string> SmallPlanElements()
{
    std::vector<std::string> e;
    // Door symbols first: a leaf arc is the first symbol the door texts meet.
    e.push_back(Arc(DoorLayer, 2, 0.2, 0.9, 0, Pi / 2));
    e.push_back(Arc(DoorLayer, 9, 0.2, 1.0, Pi / 2, Pi));
    e.push_back(Line(DoorLayer, 2, 0.2, 2, 1.1));
    e.push_back(Line(DoorLayer, 5, 0.1, 6.5, 0.1));
    const double pieces[][2] = {{0, 2}, {2.9, 5}, {6.5, 8}, {9, 10}};
    for (const auto& p : pieces) {
        e.push_back(Line(WallLayer, p[0], 0, p[1], 0));
        e.push_back(Line(WallLayer, p[0], 0.2, p[1], 0.2));
        e.push_back(Line(WallLayer, p[0], 0, p[0], 0.2));
        e.push_back(Line(WallLayer, p[1], 0, p[1], 0.2));
    }
    e.push_back(Line(WallLayer, 12, 0, 12, 4));
    e.push_back(Line(WallLayer, 12.2, 0, 12.2, 4));
    e.push_back(Line(WallLayer, 12, 0, 12.2, 0));
    e.push_back(Line(WallLayer, 12, 4, 12.2, 4));
    e.push_back(Box("fill", ConcreteLayer, -0.5, -0.1, 0.3, 0.3));
    e.push_back(Box("fill", ConcreteLayer, 11.9, -0.1, 12.3, 4.1));
    e.push_back(Text(TextLayer, 2.45, 0.7, "M0921"));
    e.push_back(Text(TextLayer, 5.75, 0.6, "C1515"));
    e.push_back(Text(TextLayer, 8.5, 0.7, "M1021"));
    return e;
}

inline std::string SmallPlan() { return ModelWith(Join(SmallPlanElements())); }

inline Lineinfo_geted Layer(short index, const char* name) { return Lineinfo_geted{index, GS::UniString(name)}; }

// The wall settings that read the small plan.
inline RebuildSettings SmallPlanSettings()
{
    RebuildSettings s;
    s.wall.listWallValue.Push(Layer(WallLayer, "WALL"));
    s.wall.listTongValue.Push(Layer(ConcreteLayer, "COLU"));
    s.wall.listDoorValue.Push(Layer(DoorLayer, "DOOR"));
    s.wall.listWindowTextValue.Push(Layer(TextLayer, "TEXT"));
    s.wallParams = RebuildWallParams{1, ConcreteTarget, 5, BrickTarget, 2};
    return s;
}

// The name of a profile attribute, UTF-8.
inline std::string GetAttributeNameOf(short profileIndex)
{
    GS::UniString name;
    API_Attribute a;
    BNZeroMemory(a);
    a.header.typeID = API_ProfileID;
    a.header.index = profileIndex;
    a.header.uniStringNamePtr = &name;
    return ACAPI_Attribute_Get(&a) == NoError ? name.ToUtf8() : std::string();
}

// Every element of the session selected, in creation order.
inline void SelectAll(driver::Session& session)
{
    std::vector<API_Guid> all;
    for (const API_Guid& g : session.Model().ElementsInOrder())
        all.push_back(g);
    session.Select(all);
}

}  // namespace rebuildtest
