// Placing parts from the editor: the element's position, angle, mirror flag
// and layer, and the parameters written, on the object library's parts.
#include "EditFixture.hpp"

#include <cmath>

#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"
#include "ceiling_gypsum_edit/PartPlacement.hpp"
#include "shell/LibraryParts.hpp"
#include "geometry/Pi.hpp"

namespace edittest {
namespace {

// Each test starts from an empty model whose Object tool places on layer 3, and has a
// name-to-index map where "龙骨" is layer 4; names missing from the map exercise each placement
// call's fallback layer.
class Placement : public EditSession {
protected:
    void SetUp() override
    {
        // The Object tool places on 吊顶 (3) by default.
        Start(ModelWith(""));
        SetObjectDefaultLayer(3);
        layers.Put("龙骨", 4);
    }

    // Binds the named part's parameters into a record, fills its profile values by kind and model,
    // and sets the project name to "一层", so every placed part in these tests carries that name.
    KEELELEMENTINDEXANDVALUES Bound(const char* part, const char* kind, const char* model)
    {
        KEELELEMENTINDEXANDVALUES record;
        EXPECT_TRUE(BindKeelParams(GetLibPartIndexByName(GS::UniString(part)), record));
        LookupKeelProfile(GS::UniString(kind), GS::UniString(model), record);
        record.projectNameValue = "一层";
        return record;
    }

    // The choice points at the fixture's own map, so lookups see any entry added before the
    // placement call runs.
    LayerChoice Chosen(const char* name) const { return LayerChoice{GS::UniString(name), &layers}; }

    LayerIndexByName layers;
};

// Points are read in pairs. (0,5)-(0.051,5) is only width + 0.001 long and gives no keel,
// (0,0)-(1,0) gives the single keel, and the unpaired (9,9) is dropped. The keel is shortened by
// half the width at each end: it starts at x = 0.025 and is 1 − 0.05 = 0.95 long, turned −π/2 for
// a segment along +x.
TEST_F(Placement, KeelsPerSegmentAreShortenedMirroredAndSkipShortPairs)
{
    KEELELEMENTINDEXANDVALUES record = Bound(CeilPart::CrossKeel, "横撑龙骨", "C50x20");
    bool placed = false;
    InCommand([&] {
        // a pair exactly width + 0.001 long, a 1 m pair, and an odd last point
        const double width = 0.05;
        placed = PlaceKeelsPerSegment(Chosen("不存在"), {{0, 5}, {width + 0.001, 5}, {0, 0}, {1, 0}, {9, 9}}, 2.7, record, width);
    });
    EXPECT_TRUE(placed);
    const std::vector<API_Guid> keels = Objects(CeilPart::CrossKeel);
    ASSERT_EQ(keels.size(), 1u);
    const API_Element& keel = Element(keels[0]);
    EXPECT_NEAR(keel.object.pos.x, 0.025, 1e-12);
    EXPECT_NEAR(keel.object.pos.y, 0.0, 1e-12);
    EXPECT_NEAR(keel.object.angle, -Pi / 2, 1e-12);
    EXPECT_EQ(keel.object.level, 2.7);
    EXPECT_TRUE(keel.object.reflected);
    EXPECT_EQ(keel.header.layer, 1);  // an unknown layer falls back to layer 1 here
    EXPECT_NEAR(Real(keels[0], "length"), 0.95, 1e-12);
    EXPECT_EQ(Text(keels[0], "type"), "C50x20");
    EXPECT_EQ(Text(keels[0], "sProjectName"), "一层");
    EXPECT_EQ(Real(keels[0], "_b"), 0.02);

    // A pair exactly the width long places nothing, so the call returns false and the count stays
    // at one.
    bool none = true;
    InCommand([&] { none = PlaceKeelsPerSegment(Chosen("龙骨"), {{0, 0}, {0.05, 0}}, 0, record, 0.05); });
    EXPECT_FALSE(none);
    EXPECT_EQ(Objects(CeilPart::CrossKeel).size(), 1u);
}

// The 2 x 1 rectangle is stored as five vertices of four numbers each, the first vertex repeated
// to close it. That gives posnum 5, a 5 x 4 pos array, and Ceil_Values 6, the perimeter 2 + 1 + 2
// + 1.
TEST_F(Placement, KeelAlongAClosedPathCountsTheRepeatedVertexAndThePerimeter)
{
    KEELELEMENTINDEXANDVALUES record = Bound(CeilPart::SideKeel, "边龙骨", "W形");
    const FlatContour path{0, 0, 0, 0, 2, 0, 0, 0, 2, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    bool placed = false;
    InCommand([&] { placed = PlaceKeelAlongPath(Chosen("龙骨"), path, API_Coord3D{3, 4, 0.5}, record); });
    ASSERT_TRUE(placed);
    // The keel sits at the given point (3, 4, 0.5) on the chosen layer 4, with the path copied
    // unchanged into pos.
    const API_Guid keel = Objects(CeilPart::SideKeel).at(0);
    EXPECT_EQ(Element(keel).header.layer, 4);
    EXPECT_EQ(Element(keel).object.pos.x, 3);
    EXPECT_EQ(Element(keel).object.level, 0.5);
    EXPECT_FALSE(Element(keel).object.reflected);
    EXPECT_EQ(Real(keel, "posnum"), 5);
    EXPECT_EQ(Numbers(keel, "pos"), path.Std());
    EXPECT_EQ(session->ParamsOf(keel)["pos"].dim1, 5);
    EXPECT_EQ(session->ParamsOf(keel)["pos"].dim2, 4);
    EXPECT_EQ(Real(keel, "direction"), 1);
    EXPECT_NEAR(Real(keel, "Ceil_Values"), 6.0, 1e-12);
    EXPECT_EQ(Real(keel, "type_pic"), 2);

    // A part without any of the path parameters places nothing.
    KEELELEMENTINDEXANDVALUES mainKeel = Bound(CeilPart::MainKeel, "主龙骨", "C50x20");
    // A main keel record has no path parameters to bind, so nothing is placed and false comes
    // back.
    InCommand([&] { placed = PlaceKeelAlongPath(Chosen("龙骨"), path, API_Coord3D{}, mainKeel); });
    EXPECT_FALSE(placed);
    EXPECT_TRUE(Objects(CeilPart::MainKeel).empty());
}

// Unlike the per-segment keels, which fall back to layer 1, a hanger or rod whose layer name is
// unknown goes on the Object tool's default layer 3.
TEST_F(Placement, PartAtPointAndRodTakeTheChosenLayerElseTheDefaultOne)
{
    KEELELEMENTINDEXANDVALUES record = Bound(CeilPart::Hanger, "吊件", "CK38");
    InCommand([&] {
        EXPECT_TRUE(PlacePartAtPoint(Chosen("龙骨"), API_Coord3D{1, 2, 2.9}, Pi, true, record));
        EXPECT_TRUE(PlacePartAtPoint(Chosen("已改名"), API_Coord3D{3, 2, 2.9}, 0, false, record));
        EXPECT_TRUE(PlaceRod(Chosen("没有"), API_Coord3D{1, 2, 2.9}, GetLibPartIndexByName("Ceil_吊杆"), {}, {}));
    });
    const std::vector<API_Guid> hangers = Objects(CeilPart::Hanger);
    ASSERT_EQ(hangers.size(), 2u);
    EXPECT_EQ(Element(hangers[0]).header.layer, 4);
    EXPECT_EQ(Element(hangers[0]).object.angle, Pi);
    EXPECT_TRUE(Element(hangers[0]).object.reflected);
    EXPECT_EQ(Element(hangers[1]).header.layer, 3);
    // These values come from the record's profile lookup for 吊件 CK38, not from the part's
    // defaults.
    EXPECT_EQ(Real(hangers[0], "_a"), 0.101);
    EXPECT_EQ(Real(hangers[0], "_b_s"), 0.021);
    const API_Guid rod = Objects(CeilPart::Rod).at(0);
    EXPECT_EQ(Element(rod).header.layer, 3);
    EXPECT_EQ(Real(rod, "_lengthup"), 0.5);  // the part's defaults
    EXPECT_EQ(Real(rod, "_rad"), 0.002);
}

// Only the length is written from the record. The edited position and angle are kept, the unmarked
// level goes back to the stored 0, and type stays C50x20 although the record says 其他.
TEST_F(Placement, ElementLengthMovesTheKeelAndWritesItsLengthOnly)
{
    // Restarts the session with one main keel 4 m long at the origin.
    Start(ModelWith(Part("keel", CeilPart::MainKeel, 0, 0, R"("params": {"length": 4, "type": "C50x20"})")));
    KEELELEMENTINDEXANDVALUES record;
    BindKeelParams(GetLibPartIndexByName(CeilPart::MainKeel), record);
    record.lengthValue = 1.5;
    record.typeValue = "其他";
    API_Element keel = Element(session->Guid("keel"));
    keel.object.pos = API_Coord{2, 3};
    keel.object.angle = 1.0;
    keel.object.level = 9.0;  // not marked: stays
    bool done = false;
    InCommand([&] { done = SetElementLength(keel, record); });
    EXPECT_TRUE(done);
    const API_Element& after = Element(session->Guid("keel"));
    EXPECT_EQ(after.object.pos.x, 2);
    EXPECT_EQ(after.object.angle, 1.0);
    EXPECT_EQ(after.object.level, 0.0);
    EXPECT_EQ(session->ParamReal("keel", "length"), 1.5);
    EXPECT_EQ(session->ParamText("keel", "type"), "C50x20");
}

}  // namespace
}  // namespace edittest
