/*
 * Turns picked plan elements into flat vertex lists and cuts such lists back into contours. Lines
 * give their two end points. Zones and polylines give the first contour of their memo, made
 * clockwise. OutlinesOfPickedElements appends each outline's vertex count to `counts` and its
 * vertices to one shared list, and SplitOutlines reverses this by walking the counts.
 */
#include "ceiling_gypsum_edit/PickedOutlines.hpp"

#include "geometry/ContourOrientation.hpp"
#include "geometry/HostContours.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/ReadElement.hpp"

namespace {

// Each vertex is four numbers: x, y, 0 and the arc value.
void PushVertex(GS::Array<double>& values, double x, double y, double arc)
{
    values.Push(x);
    values.Push(y);
    values.Push(0.0);
    values.Push(arc);
}

}  // namespace

void FlatContourFromMemo(const API_ElementMemo& memo, FlatContour& contour)
{
    contour = ReadFirstHostContour(memo.coords, memo.pends, memo.parcs);
    MakeContourClockwise(contour);
}

bool OutlinesOfPickedElements(GS::Array<API_Guid> elements, GS::Array<Int32>& counts, GS::Array<double>& vertices)
{
    for (const API_Guid& guid : elements) {
        API_Element element;
        if (!ReadElement(guid, element))
            continue;
        const API_ElemTypeID type = element.header.typeID;
        if (type == API_LineID) {
            // The length test comes before anything is pushed, so counts and vertices stay in
            // step.
            if (PointToPointDistance(element.line.begC, element.line.endC) < 0.001)
                continue;
            PushVertex(vertices, element.line.begC.x, element.line.begC.y, 0.0);
            PushVertex(vertices, element.line.endC.x, element.line.endC.y, 0.0);
            counts.Push(2);
            continue;
        }
        if (type != API_ZoneID && type != API_PolyLineID)
            continue;
        const HeldMemo memo(guid, APIMemoMask_All);
        if (memo.Error() != NoError)
            continue;
        FlatContour outline;
        FlatContourFromMemo(*memo, outline);
        // Outlines of fewer than two vertices are left out.
        if (outline.GetSize() < 2 * FlatVertexSize)
            continue;
        vertices.Append(outline);
        counts.Push(Int32(FlatVertexCount(outline)));
    }
    return !counts.IsEmpty();
}

FlatContourList SplitOutlines(const GS::Array<Int32>& counts, const GS::Array<double>& vertices)
{
    FlatContourList outlines;
    USize at = 0;
    for (Int32 count : counts) {
        FlatContour outline;
        // The loop stops at the end of `vertices`. A count larger than what is left gives a short
        // outline, and any later outlines come out empty, though one outline is still pushed per
        // count.
        for (Int32 v = 0; v < count && at + FlatVertexSize <= vertices.GetSize(); ++v, at += FlatVertexSize)
            for (int k = 0; k < FlatVertexSize; ++k)
                outline.Push(vertices[at + k]);
        outlines.Push(outline);
    }
    return outlines;
}
