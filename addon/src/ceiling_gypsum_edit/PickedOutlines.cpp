#include "ceiling_gypsum_edit/PickedOutlines.hpp"

#include "geometry/ContourOrientation.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/Pi.hpp"

namespace {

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
    contour.Clear();
    const Int32 coordCount = Int32(BMTypedCount(memo.coords));
    const Int32 pendCount = Int32(BMTypedCount(memo.pends));
    if (pendCount < 2)
        return;
    Int32 n = (*memo.pends)[1];
    if (n > coordCount - 1)
        n = coordCount - 1;
    for (Int32 i = 1; i <= n; ++i)
        PushVertex(contour, (*memo.coords)[i].x, (*memo.coords)[i].y, 0.0);
    const Int32 arcCount = Int32(BMTypedCount(memo.parcs));
    for (Int32 a = 0; a < arcCount; ++a) {
        const API_PolyArc& arc = (*memo.parcs)[a];
        if (arc.begIndex >= 1 && arc.begIndex <= n)
            contour[FlatVertexSize * (arc.begIndex - 1) + 3] = arc.arcAngle / -Pi * 180.0;
    }
    MakeContourClockwise(contour);
}

bool OutlinesOfPickedElements(GS::Array<API_Guid> elements, GS::Array<Int32>& counts, GS::Array<double>& vertices)
{
    for (const API_Guid& guid : elements) {
        API_Element element;
        BNZeroMemory(element);
        element.header.guid = guid;
        if (ACAPI_Element_Get(&element) != NoError)
            continue;
        const API_ElemTypeID type = element.header.typeID;
        if (type == API_LineID) {
            if (PointToPointDistance(element.line.begC, element.line.endC) < 0.001)
                continue;
            PushVertex(vertices, element.line.begC.x, element.line.begC.y, 0.0);
            PushVertex(vertices, element.line.endC.x, element.line.endC.y, 0.0);
            counts.Push(2);
            continue;
        }
        if (type != API_ZoneID && type != API_PolyLineID)
            continue;
        API_ElementMemo memo;
        BNZeroMemory(memo);
        if (ACAPI_Element_GetMemo(guid, &memo, APIMemoMask_All) != NoError) {
            ACAPI_DisposeElemMemoHdls(&memo);
            continue;
        }
        FlatContour outline;
        FlatContourFromMemo(memo, outline);
        ACAPI_DisposeElemMemoHdls(&memo);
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
        for (Int32 v = 0; v < count && at + FlatVertexSize <= vertices.GetSize(); ++v, at += FlatVertexSize)
            for (int k = 0; k < FlatVertexSize; ++k)
                outline.Push(vertices[at + k]);
        outlines.Push(outline);
    }
    return outlines;
}
