// What the generator refuses, each without changing the model; other
// sources; and the undo of a run.
#include "CeilingFixture.hpp"
#include "ceiling_gypsum/CeilingBound.hpp"

#include <algorithm>
#include <limits>

namespace ceilingtest {
namespace {

using namespace CeilPart;

const std::string TwoSlabsAndAWall =
    Slab("slab", 0, 0, 6, 4) + "," + Slab("other", 10, 0, 12, 2) +
    R"(, {"type": "wall", "id": "wall", "begC": [0, -1], "endC": [6, -1], "thickness": 0.2, "height": 3})" + "," +
    // Out of bounds: at 1e308, at 1e15 (where a 0.6 m step is below the
    // coordinates' precision), wider than the finite range, and 1.2 km square.
    Slab("at1e308", 1e308, 0, 1e308, 8) + "," + Slab("at1e15", 1e15, 0, 1e15 + 12, 8) + "," +
    Slab("endless", -1e308, -1e308, 1e308, 1e308) + "," + Slab("vast", 0, 0, 1200, 1200) + "," +
    // A 12 x 8 m outline whose east edge is an arc of nearly a full turn (a
    // circle of about 6.8e6 km), the same turned the other way, and one on a
    // circle of 8 km radius: their corners alone make a small room.
    R"({"type": "slab", "id": "nearCircle", "contours": [[[0, 0], [12, 0, 6.283185306], [12, 8], [0, 8]]]},)"
    R"({"type": "slab", "id": "backCircle", "contours": [[[0, 0], [12, 0, -6.283185306], [12, 8], [0, 8]]]},)"
    R"({"type": "slab", "id": "kmCircle", "contours": [[[0, 0], [12, 0, 6.282185307], [12, 8], [0, 8]]]})";

TEST_F(CeilingRun, RefusalsAlertAndChangeNothing)
{
    struct Case {
        const char* what;
        std::vector<std::string> selection;
        std::function<void(CeilingRun&, Bone&)> prepare;
        const char* alert;
        bool library = true;
    };
    const char* oneSource = "只能选取一个板或多义线或区域";
    const char* outOfRange = "轮廓或参数超出可计算的范围，未生成任何对象";
    const char* tooMany = "将生成超过1000000个对象，请加大间距或缩小范围，未生成任何对象";
    const Case cases[] = {
        {"nothing selected", {}, nullptr, oneSource},
        {"two slabs", {"slab", "other"}, nullptr, oneSource},
        {"a wall", {"wall"}, nullptr, oneSource},
        {"no object library", {"slab"}, nullptr, "缺少图库对象", false},
        {"zero hanger spacing",
         {"slab"},
         [](CeilingRun&, Bone& b) { b.hangerSpacing = 0.0; },
         "龙骨、吊件和灯带的间距必须大于零"},
        {"negative minor spacing",
         {"slab"},
         [](CeilingRun&, Bone& b) { b.minorKeelSpacing = -600.0; },
         "龙骨、吊件和灯带的间距必须大于零"},
        {"a hanger spacing of 1e-300", {"slab"}, [](CeilingRun&, Bone& b) { b.hangerSpacing = 1e-300; }, outOfRange},
        {"a minor spacing of 1e-3 mm", {"slab"}, [](CeilingRun&, Bone& b) { b.minorKeelSpacing = 1e-3; }, tooMany},
        {"an elevation that is not a number",
         {"slab"},
         [](CeilingRun&, Bone& b) { b.topElevation = std::numeric_limits<double>::quiet_NaN(); },
         outOfRange},
        {"an infinite spacing",
         {"slab"},
         [](CeilingRun&, Bone& b) { b.mainKeelSpacing = std::numeric_limits<double>::infinity(); },
         outOfRange},
        // Values that move or grow the layout's outlines and rows: out of range
        // or too many objects, whichever way they point.
        {"a board thickness of 1e308", {"slab"}, [](CeilingRun&, Bone& b) { b.boardThickness = 1e308; }, outOfRange},
        {"a board thickness of -1e308", {"slab"}, [](CeilingRun&, Bone& b) { b.boardThickness = -1e308; }, outOfRange},
        {"a board thickness of 10 km", {"slab"}, [](CeilingRun&, Bone& b) { b.boardThickness = 1e7; }, tooMany},
        {"a board inset of -1e308", {"slab"}, [](CeilingRun&, Bone& b) { b.boardInset = -1e308; }, outOfRange},
        {"a minor keel edge distance of -1 000 km",
         {"slab"},
         [](CeilingRun&, Bone& b) { b.minorKeelEdgeDistance = -1e9; },
         tooMany},
        {"a main keel edge distance of 1e308",
         {"slab"},
         [](CeilingRun&, Bone& b) { b.mainKeelEdgeDistance = 1e308; },
         outOfRange},
        {"a cross keel edge distance of -10 km", {"slab"}, [](CeilingRun&, Bone& b) { b.crossKeelEdgeDistance = -1e7; }, tooMany},
        {"a hanger end distance of -1e308", {"slab"}, [](CeilingRun&, Bone& b) { b.hangerEndDistance = -1e308; }, outOfRange},
        {"a slab at 1e308", {"at1e308"}, nullptr, outOfRange},
        {"a slab at 1e15", {"at1e15"}, nullptr, outOfRange},
        {"a slab across the finite range", {"endless"}, nullptr, outOfRange},
        {"1.44 million square metres", {"vast"}, nullptr, tooMany},
        {"an edge bulging into a circle of 6.8e6 km", {"nearCircle"}, nullptr, outOfRange},
        {"the same arc turned the other way", {"backCircle"}, nullptr, outOfRange},
        {"an edge bulging into a circle of 8 km", {"kmCircle"}, nullptr, tooMany},
        {"a drop level bulging into a circle of 6.8e6 km",
         {"slab"},
         [](CeilingRun& run, Bone&) { run.Queue("nearCircle"); },
         outOfRange},
        {"a drop level too vast", {"slab"}, [](CeilingRun& run, Bone&) { run.Queue("vast"); }, tooMany},
        {"the source clicked as a level",
         {"slab"},
         [](CeilingRun& run, Bone&) { run.Queue("slab"); },
         "洞口线与轮廓线不能是同一条线！"},
    };
    for (const Case& c : cases) {
        Start(ModelWith(TwoSlabsAndAWall), c.library);
        session->Select(c.selection);
        Bone settings = Bone::PaletteDefaults();
        if (c.prepare)
            c.prepare(*this, settings);
        const std::size_t before = ElementCount();
        Generate(settings);
        EXPECT_EQ(session->Alerts(), std::vector<std::string>{c.alert}) << c.what;
        EXPECT_EQ(ElementCount(), before) << c.what;
        EXPECT_TRUE(created.IsEmpty()) << c.what;
        EXPECT_TRUE(session->Model().groups.empty()) << c.what;
    }
}

TEST_F(CeilingRun, ZoneAndClosedPolylineServeAsSources)
{
    const char* sources[] = {
        R"({"type": "zone", "id": "src", "contours": [[[0, 0], [6, 0], [6, 4], [0, 4]]]})",
        R"({"type": "polyline", "id": "src", "contours": [[[0, 0], [6, 0], [6, 4], [0, 4], [0, 0]]]})",
    };
    for (const char* source : sources) {
        GenerateOn(ModelWith(source), {}, Bone::PaletteDefaults(), "src");
        // The same ceiling as on the slab of that outline.
        EXPECT_EQ(created.GetSize(), 226u) << source;
        EXPECT_EQ(Count(MainKeel), 5u) << source;
        EXPECT_EQ(Count(Clip), 50u) << source;
        EXPECT_TRUE(session->Alerts().empty()) << source;
    }
}

TEST_F(CeilingRun, AClickOnATwoPointLineIsNoLevel)
{
    GenerateOn(ModelWith(Slab("slab", 0, 0, 6, 4) + R"(, {"type": "polyline", "id": "stroke", "contours": [[[1, 1], [2, 1]]]})"),
               {"stroke"});
    EXPECT_EQ(Count(Board), 1u);
    EXPECT_EQ(created.GetSize(), 226u);
}

TEST_F(CeilingRun, ATroughOffTheOutlineLeavesTheOutlineKeelsWhole)
{
    // The trough line starts 1 m inside the outline: it cuts nothing.
    GenerateOn(ModelWith(Slab("slab", 0, 0, 8, 6) +
                         R"(, {"type": "polyline", "id": "trough", "contours": [[[2, 1], [2, 1.3], [6, 1.3], [6, 1]]]})"),
               {"trough"});
    ASSERT_EQ(Count(SideKeel), 1u);
    ASSERT_EQ(Count(TrimKeel), 1u);
    EXPECT_EQ(Real(Objects(SideKeel)[0], "posnum"), 5.0);
    EXPECT_EQ(Real(Objects(TrimKeel)[0], "posnum"), 5.0);
    EXPECT_NEAR(Real(Objects(TrimKeel)[0], "Ceil_Values"), 28.0, 1e-9);
}

TEST_F(CeilingRun, EachOutlineVariantIsCutWhereItsOwnTroughPieceWent)
{
    // The trough starts at the corner (8, 0): its lengthened copy starts
    // beside the outline and is not spliced there, the other copies are.
    GenerateOn(ModelWith(Slab("slab", 0, 0, 8, 6) +
                         R"(, {"type": "polyline", "id": "trough", "contours": [[[8, 0], [8, 0.3], [4, 0.3], [4, 0]]]})"),
               {"trough"});
    ASSERT_EQ(Count(TrimKeel), 1u);
    EXPECT_EQ(Real(Objects(TrimKeel)[0], "posnum"), 5.0);
    EXPECT_NEAR(Real(Objects(TrimKeel)[0], "Ceil_Values"), 28.0, 1e-9);
    ASSERT_EQ(Count(SideKeel), 1u);
    EXPECT_GT(Real(Objects(SideKeel)[0], "posnum"), 5.0);
    EXPECT_TRUE(session->Alerts().empty());
}

TEST_F(CeilingRun, WithoutMainKeelsHangersKeepTheirRodsAndNothingIsLinkedToAMissingKeel)
{
    Bone settings = Bone::PaletteDefaults();
    settings.mainKeelOn = false;
    GenerateOn(ModelWith(Slab("slab", 0, 0, 6, 4)), {}, settings);
    EXPECT_EQ(Count(MainKeel), 0u);
    EXPECT_EQ(Count(Hanger), 35u);
    for (const API_Guid& hanger : Objects(Hanger))
        EXPECT_EQ(LinkedFrom(hanger).size(), 1u);
    std::size_t linkedClips = 0;
    for (const auto& links : session->Model().links)
        for (const headless::Link& link : links.second)
            linkedClips += session->PartName(link.target) == Clip ? 1 : 0;
    EXPECT_EQ(linkedClips, 0u);
}

TEST_F(CeilingRun, SwitchesGateTheirPartsOnly)
{
    Bone settings = Bone::PaletteDefaults();
    settings.faceOn = false;
    settings.clipOn = false;
    settings.minorKeelOn = false;
    GenerateOn(ModelWith(Slab("slab", 0, 0, 6, 4)), {}, settings);
    EXPECT_EQ(Count(Board), 0u);
    EXPECT_EQ(Count(Clip), 0u);
    EXPECT_EQ(Count(Hanger), 0u);
    EXPECT_EQ(Count(MinorKeel), 0u);
    // The minor rows are still laid out: the cross keels run between them,
    // and the rods stand without hangers.
    EXPECT_EQ(Count(CrossKeel), 88u);
    EXPECT_EQ(Count(Rod), 35u);
    EXPECT_EQ(Count(MainKeel), 5u);
}

TEST_F(CeilingRun, UndoRemovesTheWholeRun)
{
    GenerateOn(ModelWith(Slab("slab", 0, 0, 6, 4)));
    const std::size_t before = 1;  // the slab
    ASSERT_GT(ElementCount(), before);
    ASSERT_EQ(session->Undo(), NoError);
    EXPECT_EQ(ElementCount(), before);
    EXPECT_TRUE(session->Model().groups.empty());
    EXPECT_TRUE(session->Model().links.empty());
    ASSERT_EQ(session->Redo(), NoError);
    EXPECT_EQ(ElementCount(), before + 226u);
}

}  // namespace
}  // namespace ceilingtest

namespace ceilingtest {
namespace {

FlatContour Rectangle(double x0, double y0, double x1, double y1)
{
    return FlatContour{x0, y0, 0, 0, x1, y0, 0, 0, x1, y1, 0, 0, x0, y1, 0, 0};
}

// The 12 x 8 m rectangle with its east edge an arc of that sweep (radians,
// counter-clockwise positive as the host's), bulging out for a positive sweep.
FlatContour EastArc(double sweep)
{
    FlatContour contour = Rectangle(0, 0, 12, 8);
    contour[FlatVertexSize * 1 + 3] = RadiansToArcValue(sweep);
    return contour;
}

}  // namespace

// An outline with an arc counts with the box the arc sweeps through and its
// length: an outline that bulges lies between its chords' rectangle and its
// box, and so does its estimate; one that bulges past the coordinates'
// precision or the object limit is refused.
TEST(CeilingEstimate, CountsArcsByTheBoxTheySweepAndTheirLength)
{
    const double pi = 3.141592653589793;
    const Bone settings = Bone::PaletteDefaults();
    auto estimate = [&settings](const FlatContour& outline) { return CeilingEstimate(settings, {FlatContourList{outline}}, {}); };
    const double chords = estimate(Rectangle(0, 0, 12, 8)).Objects();
    struct Case {
        const char* what;
        FlatContour outline;
        double above, below;  // the estimate's bounds; below 0: too many objects
        bool usable = true;
    };
    const Case cases[] = {
        {"a half circle out of the east edge", EastArc(pi), chords, estimate(Rectangle(0, 0, 16, 8)).Objects()},
        {"a half circle into it", EastArc(-pi), estimate(Rectangle(0, 0, 8, 8)).Objects(),
         estimate(Rectangle(0, 0, 16, 8)).Objects()},
        {"a quarter turn out of it", EastArc(pi / 2), chords, estimate(Rectangle(0, 0, 13.7, 8)).Objects()},
        {"nearly a full turn: a circle of 6.8e6 km", EastArc(6.283185306), 0, 0, false},
        {"the same turned the other way", EastArc(-6.283185306), 0, 0, false},
        {"a circle of 8 km radius", EastArc(2 * pi - 1e-3), MaxGeneratedObjects, -1},
    };
    for (const Case& c : cases) {
        const GenerationEstimate e = estimate(c.outline);
        EXPECT_EQ(e.ValuesUsable(), c.usable) << c.what;
        if (!c.usable)
            continue;
        EXPECT_GT(e.Objects(), c.above) << c.what;
        if (c.below >= 0) {
            EXPECT_LT(e.Objects(), c.below) << c.what;
        }
    }
}

TEST_F(CeilingRun, TheObjectEstimateIsAboveWhatARunPlacesAndNotFarAbove)
{
    struct Case {
        const char* what;
        std::function<void(Bone&)> prepare;
    };
    const Case cases[] = {
        {"defaults", nullptr},
        {"dense keels",
         [](Bone& b) {
             b.minorKeelSpacing = 300;
             b.mainKeelSpacing = 400;
             b.hangerSpacing = 300;
         }},
        {"no cross keels, no face",
         [](Bone& b) {
             b.crossKeelOn = false;
             b.faceOn = false;
         }},
    };
    for (const Case& c : cases) {
        Bone settings = Bone::PaletteDefaults();
        if (c.prepare)
            c.prepare(settings);
        GenerateOn(ModelWith(Slab("slab", 0, 0, 30, 20, "[[8,8],[8.6,8],[8.6,8.6],[8,8.6]]") + "," + Slab("level", 5, 5, 25, 15)),
                   {"level"}, settings);
        ASSERT_TRUE(session->Alerts().empty()) << c.what;
        const double estimate =
            CeilingEstimate(settings, {FlatContourList{Rectangle(0, 0, 30, 20)}, FlatContourList{Rectangle(5, 5, 25, 15)}}, {})
                .Objects();
        EXPECT_GE(estimate, double(created.GetSize())) << c.what;
        EXPECT_LE(estimate, 2.0 * double(created.GetSize())) << c.what;
    }
}

}  // namespace ceilingtest
