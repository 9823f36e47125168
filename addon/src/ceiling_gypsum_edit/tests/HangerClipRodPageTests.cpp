// Hangers, clips and rods placed from selected keels and hangers through the
// editor's pages, with the refusals that change nothing.
#include <gmock/gmock.h>

#include <cmath>
#include <deque>
#include <cstdio>

#include "EditorPaletteFixture.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "geometry/Pi.hpp"

namespace edittest {
namespace {

using testing::ElementsAre;

// "%.17g" prints enough digits for a double to read back unchanged from the JSON text; 1e308
// prints as "1e+308".
std::string Num(double v)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.17g", v);
    return text;
}

// Every keel gets the same section sizes (`_a` 0.05, `_b` 0.02, `_th` 0.0006) in metres. `more` is
// added after the params object, so it must hold top-level fields such as "level".
std::string Keel(const std::string& id, const char* part, double x, double y, double angle, double length,
                 const std::string& more = "")
{
    return Part(id, part, x, y,
                R"("angle": )" + Num(angle) + R"(, "params": {"length": )" + Num(length) +
                    R"(, "_a": 0.05, "_b": 0.02, "_th": 0.0006})" + (more.empty() ? "" : ", " + more));
}

// Distances of the placed objects from the point along the direction.
std::vector<double> Along(const std::vector<const API_Element*>& parts, API_Coord from, API_Coord dir)
{
    // This is the signed projection onto `dir`, which equals metres only if `dir` is a unit
    // vector. For example, a hanger at (10, -0.225) seen from (10, 0) along (0, -1) gives 0.225.
    std::vector<double> d;
    for (const API_Element* p : parts)
        d.push_back((p->object.pos.x - from.x) * dir.x + (p->object.pos.y - from.y) * dir.y);
    return d;
}

class GeometryPages : public EditorPalette {
protected:
    // The records of the part's objects, read into `read`.
    std::vector<const API_Element*> Placed(const char* part)
    {
        // `read` is a deque, so the pointers taken from `emplace_back` stay valid as later calls
        // append. Records pile up across calls.
        std::vector<const API_Element*> out;
        for (const API_Guid& g : Objects(part))
            out.push_back(&read.emplace_back(Element(g)));
        return out;
    }
    std::deque<API_Element> read;
};

TEST_F(GeometryPages, HangersAlongMainKeelsByEndDistanceAndSpacing)
{
    // 4 m along +y; 3.45 m rotated by pi (along -y) at level 2.8; 0.45 m gets none.
    Open(ModelWith(Keel("k4", CeilPart::MainKeel, 0, 0, 0, 4) + "," +
                   Keel("k345", CeilPart::MainKeel, 10, 0, Pi, 3.45, R"("level": 2.8)") + "," +
                   Keel("short", CeilPart::MainKeel, 20, 0, 3 * Pi / 2, 0.45) + "," +
                   Keel("minor", CeilPart::MinorKeel, 30, 0, 0, 1)));
    GeometryPage("吊件");
    SelectOnly({"k4", "k345", "short"});
    Click(HangerPage, 10);
    // No hanger is placed until the area name is filled; a minor keel in the selection is refused
    // as a whole.
    EXPECT_THAT(Alerts(), ElementsAre("区域名称不能为空"));
    Type(HangerPage, 5, "一层");
    SelectOnly({"k4", "minor"});
    Click(HangerPage, 10);
    EXPECT_EQ(Alerts().back(), "只能选取主龙骨");
    EXPECT_TRUE(Objects(CeilPart::Hanger).empty());

    SelectOnly({"k4", "k345", "short"});
    Click(HangerPage, 10);
    const std::vector<const API_Element*> hangers = Placed(CeilPart::Hanger);
    // 9 = 5 on the 4 m keel + 4 on the 3.45 m keel + none on the 0.45 m keel. Main keels come out
    // in selection order.
    ASSERT_EQ(hangers.size(), 9u);
    const std::vector<const API_Element*> first(hangers.begin(), hangers.begin() + 5);
    const std::vector<const API_Element*> second(hangers.begin() + 5, hangers.end());
    const std::vector<double> at4 = Along(first, {0, 0}, {0, 1});
    // The first and last hangers are equally far from the two ends: 0.2 and 3.8 on the 4 m keel,
    // and 0.225 and 3.225 on the 3.45 m keel.
    const std::vector<double> expected4{0.2, 0.8, 1.8, 2.8, 3.8};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(at4[i], expected4[i], 1e-9);
        // Every second hanger is mirrored, starting with the second.
        EXPECT_EQ(first[i]->object.reflected, i % 2 == 1);
        EXPECT_NEAR(first[i]->object.angle, 0.0, 1e-12);
        // level + CK38's _a - keel _a / 2 - keel _th
        EXPECT_NEAR(first[i]->object.level, 0.101 - 0.025 - 0.0006, 1e-12);
    }
    const std::vector<double> at345 = Along(second, {10, 0}, {0, -1});
    const std::vector<double> expected345{0.225, 1.225, 2.225, 3.225};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(at345[i], expected345[i], 1e-9);
        EXPECT_EQ(second[i]->object.reflected, i % 2 == 1);
        EXPECT_NEAR(second[i]->object.angle, Pi, 1e-9);
        // By the rule above, 2.8 + 0.101 - 0.025 - 0.0006 = 2.8754.
        EXPECT_NEAR(second[i]->object.level, 2.8754, 1e-9);
    }
    EXPECT_EQ(Text(Objects(CeilPart::Hanger)[0], "type"), "CK38");
    EXPECT_EQ(Text(Objects(CeilPart::Hanger)[0], "sProjectName"), "一层");
    EXPECT_EQ(session->UndoSteps().back(), "Create");
}

// Stored keel lengths that would place hangers past counting, with the edits'
// values at the ends of their ranges: one alert, nothing placed.
TEST_F(GeometryPages, HangersPastTheBoundAreRefusedWithOneAlert)
{
    const char* outOfRange = "轮廓或参数超出可计算的范围，未生成任何对象";
    const char* tooMany = "将生成超过1000000个对象，请加大间距或缩小范围，未生成任何对象";
    struct Case {
        const char* what;
        double length, endDistance, spacing;  // metres; millimetres in the edits
        const char* alert;
    };
    // 2e5 m at 0.1 m spacing is 2 000 000 hangers, and 1e7 m at 1 m is 10 000 000. Both are past
    // the alert's 1 000 000.
    const Case cases[] = {
        {"a keel 1e308 long", 1e308, 200, 1000, outOfRange},
        {"a keel -1e308 long", -1e308, 0, 100, outOfRange},
        {"a keel 200 km long at the least spacing", 2e5, 0, 100, tooMany},
        {"a keel 10 000 km long", 1e7, 999999999, 1000, tooMany},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(ModelWith(Keel("k", CeilPart::MainKeel, 0, 0, 0, c.length)));
        GeometryPage("吊件");
        Type(HangerPage, 5, "一层");
        SetValue(HangerPage, 7, c.endDistance);
        SetValue(HangerPage, 9, c.spacing);
        SelectOnly({"k"});
        Click(HangerPage, 10);
        // The list must hold exactly one alert per case.
        EXPECT_THAT(Alerts(), ElementsAre(c.alert));
        EXPECT_TRUE(Objects(CeilPart::Hanger).empty());
    }
}

TEST_F(GeometryPages, ClipsAtEveryCrossingOfSelectedMainAndMinorKeels)
{
    // Main keel along +y from (1, 0); minor keels along -x crossing it at y = 2
    // and 3, one ending exactly on it, one stopping short, one parallel.
    Open(ModelWith(Keel("main", CeilPart::MainKeel, 1, 0, 0, 4, R"("level": 2.8)") + "," +
                   Keel("m1", CeilPart::MinorKeel, 3, 2, Pi / 2, 4) + "," + Keel("m2", CeilPart::MinorKeel, 3, 3, Pi / 2, 2) +
                   "," + Keel("short", CeilPart::MinorKeel, 3, 1, Pi / 2, 1.5) + "," +
                   Keel("parallel", CeilPart::MinorKeel, 2, 0, 0, 4) + "," + Part("hanger", CeilPart::Hanger, 9, 9)));
    GeometryPage("挂件");
    Type(ClipPage, 5, "一层");
    SelectOnly({"main", "m1", "hanger"});
    Click(ClipPage, 6);
    EXPECT_EQ(Alerts().back(), "只能选取Ceil_主龙骨和Ceil_次龙骨");

    SelectOnly({"main", "m1", "m2", "short", "parallel"});
    Click(ClipPage, 6);
    const std::vector<const API_Element*> clips = Placed(CeilPart::Clip);
    // Only two crossings count. `m1` crosses x = 1 at y = 2, and `m2` ends exactly on it at y = 3.
    // `short` stops at x = 1.5, and `parallel` never meets it.
    ASSERT_EQ(clips.size(), 2u);
    // The clip sits 0.01 off the main keel's line x = 1.
    EXPECT_NEAR(clips[0]->object.pos.x, 0.99, 1e-9);
    EXPECT_NEAR(clips[0]->object.pos.y, 2.0, 1e-9);
    EXPECT_NEAR(clips[1]->object.pos.y, 3.0, 1e-9);
    EXPECT_NEAR(clips[0]->object.angle, Pi / 2, 1e-12);
    EXPECT_TRUE(clips[0]->object.reflected);
    EXPECT_NEAR(clips[0]->object.level, 2.8256, 1e-9);
    EXPECT_EQ(Text(Objects(CeilPart::Clip)[0], "type"), "C50");
}

TEST_F(GeometryPages, RodsOnHangersAndTheirModelRewritten)
{
    Open(ModelWith(Part("h", CeilPart::Hanger, 3, 4, R"("level": 2.9)") + "," + Part("k", CeilPart::MainKeel, 0, 0)));
    GeometryPage("吊杆");
    std::vector<std::string> models;
    for (const GS::UniString& entry : ItemOf(RodPage, 1).entries)
        models.push_back(entry.ToUtf8());
    EXPECT_THAT(models, ElementsAre("4mm", "6mm", "8mm", "10mm", "M6", "M8", "M10", "自定义"));
    Type(RodPage, 8, "一层");
    SelectOnly({"h", "k"});
    Click(RodPage, 14);
    EXPECT_EQ(Alerts().back(), "只能选取吊件");
    SelectOnly({"h"});
    // This first placement uses the default model, 4mm. `_rad` is half the diameter in metres
    // (0.002), and the rod lengths default to 0.5 up and 0.1 down.
    Click(RodPage, 14);
    Choose(RodPage, 1, "自定义");
    Type(RodPage, 4, "Φ12");
    SetValue(RodPage, 6, 12);
    SetValue(RodPage, 10, 700);
    SetValue(RodPage, 12, 150);
    // This custom rod goes on the same hanger. Its 12 mm diameter gives `_rad` 0.006, and 700 mm
    // and 150 mm give the lengths 0.7 and 0.15.
    Click(RodPage, 14);
    const std::vector<API_Guid> rods = Objects(CeilPart::Rod);
    ASSERT_EQ(rods.size(), 2u);
    EXPECT_EQ(Element(rods[0]).object.pos.x, 3);
    EXPECT_EQ(Element(rods[0]).object.level, 2.9);
    EXPECT_EQ(Real(rods[0], "_lengthup"), 0.5);
    EXPECT_EQ(Real(rods[0], "_lengthdown"), 0.1);
    EXPECT_EQ(Real(rods[0], "_rad"), 0.002);
    EXPECT_EQ(Real(rods[0], "type_pic"), 1);
    EXPECT_EQ(Text(rods[0], "type"), "4mm");
    EXPECT_EQ(Text(rods[0], "sProjectName"), "一层");
    EXPECT_EQ(Real(rods[1], "_rad"), 0.006);
    EXPECT_EQ(Real(rods[1], "type_pic"), 1);
    EXPECT_EQ(Text(rods[1], "type"), "Φ12");
    EXPECT_DOUBLE_EQ(Real(rods[1], "_lengthup"), 0.7);
    EXPECT_DOUBLE_EQ(Real(rods[1], "_lengthdown"), 0.15);

    // Updating needs no area name and changes only the model.
    Type(RodPage, 8, "");
    Choose(RodPage, 1, "M8");
    SelectOnly({GuidText(rods[0])});
    Click(RodPage, 13);
    // M8 gives `_rad` 0.004 and `type_pic` 2. The update keeps `_lengthdown` and the area name,
    // even though the area edit is now empty.
    EXPECT_EQ(Real(rods[0], "_rad"), 0.004);
    EXPECT_EQ(Real(rods[0], "type_pic"), 2);
    EXPECT_EQ(Text(rods[0], "type"), "M8");
    EXPECT_EQ(Real(rods[0], "_lengthdown"), 0.1);
    EXPECT_EQ(Text(rods[0], "sProjectName"), "一层");
    EXPECT_DOUBLE_EQ(Real(rods[1], "_rad"), 0.006);  // not selected
    SelectOnly({"k"});
    Click(RodPage, 13);
    EXPECT_EQ(Alerts().back(), "只能选取吊杆");
}

}  // namespace
}  // namespace edittest
