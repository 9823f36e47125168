// Creating a slab, a zone or a fill: the host refuses a polygon with fewer
// than three distinct corners, no area, an open end or a crossing of itself,
// and creates nothing; sound polygons, holes and arcs included, are made.
#include <cmath>

#include "ACAPinc.h"
#include "HostFixture.hpp"

namespace {

// A non-zero arc turns the edge from this vertex to the next into an arc with that angle.
struct Vertex {
    double x, y, arc = 0.0;  // arc: the angle of the edge that starts here
};
using Contour = std::vector<Vertex>;

class PolygonCreation : public hosttest::HostTest {
protected:
    // Builds the memo from the contours, each already closed by repeating its first corner, and
    // returns the result of the create.
    GSErrCode Create(API_ElemTypeID type, const std::vector<Contour>& contours)
    {
        return InCommand([&] {
            API_Element element{};
            element.header.typeID = type;
            // Any type other than a slab or a zone is filled through the hatch polygon.
            API_Polygon& poly = type == API_SlabID   ? element.slab.poly
                                : type == API_ZoneID ? element.zone.poly
                                                     : element.hatch.poly;
            Int32 n = 0;
            for (const Contour& c : contours)
                n += Int32(c.size());
            API_ElementMemo memo{};
            // Coordinates are numbered from 1, so there is one slot more than there are vertices
            // and slot 0 stays cleared.
            memo.coords = reinterpret_cast<API_Coord**>(BMAllocateHandle(GSSize((n + 1) * sizeof(API_Coord)), ALLOCATE_CLEAR, 0));
            // pends[0] stays 0, and pends[c + 1] holds the index of contour c's last vertex. For
            // Square followed by a five-corner hole this gives {0, 5, 10}.
            memo.pends =
                reinterpret_cast<Int32**>(BMAllocateHandle(GSSize((contours.size() + 1) * sizeof(Int32)), ALLOCATE_CLEAR, 0));
            std::vector<API_PolyArc> arcs;
            Int32 at = 0;
            for (std::size_t c = 0; c < contours.size(); ++c) {
                for (const Vertex& v : contours[c]) {
                    // The index is raised before writing, so the first vertex lands at slot 1.
                    ++at;
                    (*memo.coords)[at] = API_Coord{v.x, v.y};
                    // The arc joins this vertex to the next one. In the arc-edge case, {2, 0, 0.5}
                    // is vertex 2, which gives {2, 3, 0.5}.
                    if (v.arc != 0.0)
                        arcs.push_back(API_PolyArc{at, at + 1, v.arc});
                }
                (*memo.pends)[c + 1] = at;
            }
            // When there are no arcs, this handle has zero bytes and nArcs is 0.
            memo.parcs =
                reinterpret_cast<API_PolyArc**>(BMAllocateHandle(GSSize(arcs.size() * sizeof(API_PolyArc)), ALLOCATE_CLEAR, 0));
            for (std::size_t i = 0; i < arcs.size(); ++i)
                (*memo.parcs)[i] = arcs[i];
            poly.nCoords = n;
            poly.nSubPolys = Int32(contours.size());
            poly.nArcs = Int32(arcs.size());
            const GSErrCode err = ACAPI_Element_Create(&element, &memo);
            // The memo's handles are freed after the create, whatever its result.
            ACAPI_DisposeElemMemoHdls(&memo);
            return err;
        });
    }
};

// Four corners and a repeat of the first one to close the outline: five coordinates.
const Contour Square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};

}  // namespace

TEST_F(PolygonCreation, DegeneratePolygonsAreRefusedAndNothingIsCreated)
{
    struct Case {
        const char* rule;
        std::vector<Contour> contours;
    };
    const Case cases[] = {
        {"two distinct corners", {{{0, 0}, {1, 0}, {0, 0}}}},
        {"two distinct corners, even with an arc between them", {{{0, 0}, {2, 0, M_PI}, {0, 0}}}},
        {"three corners, two of them the same", {{{0, 0}, {1, 0}, {1, 0}, {0, 0}}}},
        {"three corners on a line: no area", {{{0, 0}, {1, 0}, {2, 0}, {0, 0}}}},
        {"the first corner not repeated at the end: open", {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        {"a bow tie crosses itself", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}}}},
        {"a spike that runs back along itself", {{{0, 0}, {2, 0}, {3, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}}},
        {"a sound outline with a hole of two corners", {Square, {{0.5, 0.5}, {1, 0.5}, {0.5, 0.5}}}},
        {"a sound outline with an open hole", {Square, {{0.5, 0.5}, {1, 0.5}, {1, 1}}}},
    };
    for (API_ElemTypeID type : {API_SlabID, API_ZoneID, API_HatchID}) {
        for (const Case& c : cases) {
            EXPECT_EQ(Create(type, c.contours), APIERR_BADPOLY) << c.rule << ", type " << type;
            // No case before this one created anything, so the model is still empty; any element
            // found here came from this refused case.
            EXPECT_TRUE(Model().ElementsInOrder().empty()) << c.rule << ", type " << type;
        }
    }
}

TEST_F(PolygonCreation, SoundPolygonsWithHolesAndArcsAreCreated)
{
    const std::vector<std::vector<Contour>> sound = {
        {Square},
        {{{0, 0}, {1, 0}, {0, 1}, {0, 0}}},                              // the smallest: a triangle
        {Square, {{0.5, 0.5}, {1, 0.5}, {1, 1}, {0.5, 1}, {0.5, 0.5}}},  // with a hole
        {{{0, 0}, {2, 0, 0.5}, {2, 2}, {0, 2}, {0, 0}}},                 // an arc edge
        {{{0, 0}, {2, 0}, {2, 2}, {2, 2}, {0, 2}, {0, 0}}},              // a corner given twice
    };
    for (API_ElemTypeID type : {API_SlabID, API_ZoneID, API_HatchID})
        for (const std::vector<Contour>& contours : sound)
            EXPECT_EQ(Create(type, contours), NoError) << type;
    // Five polygons for each of three types, so 15 elements.
    EXPECT_EQ(Model().ElementsInOrder().size(), 15u);
}
