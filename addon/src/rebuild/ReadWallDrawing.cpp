/*
 * Reads the current selection and sorts each element by layer into number texts, door and window
 * symbols, and the drawing's door lines, wall lines and concrete outlines. Lines on the concrete
 * layers go into an edge graph instead. After reading, the graph's duplicate edges are removed and
 * its closed regions become more concrete outlines. Then the texts are parsed and double-leaf arcs
 * are joined. A failed or off-centre text stops the reading early, but the later steps still run
 * on what was gathered.
 */
#include "rebuild/ReadWallDrawing.hpp"

#include "rebuild/DrawingElements.hpp"
#include "rebuild/EdgeGraph.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"

namespace {

// Reads the selected elements into the lists, until a text read fails or a text is not centred.
void ReadElements(const RebuildSettings& settings, GS::Array<WinDoorNameInfo>& texts, GS::Array<WinDoorShapeInfo>& symbols,
                  WallDrawing& drawing, EdgeGraph& concreteEdges)
{
    const RebuildWallSettings& ws = settings.wall;
    GS::Array<API_Guid> selection;
    // On failure the lists are left unchanged. ReadWallDrawing still runs its region and parsing
    // steps on them.
    if (const GSErrCode err = GetSelectedElements(selection); err != NoError) {
        BeepApiError("ACAPI_Selection_Get", err);
        return;
    }
    // Most of a drawing is lines on the wall layers: room for one wall line per
    // element at once, instead of growing the list by copies.
    drawing.wallLines.EnsureCapacity(selection.GetSize());
    // Counts only the edges the graph accepted, so the edge numbers stay consecutive.
    Int32 edgeNumber = 0;
    for (const API_Guid& guid : selection) {
        API_Element e;
        if (!ReadElement(guid, e))
            continue;
        const short layer = e.header.layer;
        // The three flags act independently. A line on both a door layer and a brick layer goes
        // into both lists.
        const bool onDoor = IsLayerInList(layer, ws.listDoorValue);
        const bool onBrick = IsLayerInList(layer, ws.listWallValue);
        const bool onConcrete = IsLayerInList(layer, ws.listTongValue);
        switch (e.header.typeID) {
            case API_TextID: {
                if (!IsLayerInList(layer, ws.listWindowTextValue))
                    break;
                std::string content;
                if (!ReadTextContent(guid, content)) {
                    BeepApiError("ACAPI_Element_Get (line)", APIERR_GENERAL);
                    return;
                }
                // This return also stops the reading of every later element in the selection, not
                // just this text.
                if (e.text.anchor != APIAnc_MM) {
                    AlertPrintf("%s", OffCentreTextAlert);
                    return;
                }
                WinDoorNameInfo t;
                t.loc = e.text.loc;
                t.angle = e.text.angle;
                t.content = content;
                texts.Push(t);
                break;
            }
            case API_ArcID:
                if (onDoor)
                    symbols.Push(ShapeOfArc(e.arc.origC, e.arc.r, e.arc.begAng, e.arc.endAng));
                break;
            case API_LineID: {
                const lines line = MakeDrawingLine(e.line.begC, e.line.endC);
                if (onDoor) {
                    symbols.Push(ShapeOfLine(e.line.begC, e.line.endC));
                    drawing.doorLines.Push(line);
                }
                if (onBrick)
                    drawing.wallLines.Push(line);
                if (onConcrete && concreteEdges.AddEdge(guid, e.line.begC, e.line.endC, edgeNumber))
                    ++edgeNumber;
                break;
            }
            case API_PolyLineID: {
                if (!onDoor && !onBrick && !onConcrete)
                    break;
                GS::Array<API_Coord> vertices;
                if (!ReadFirstContour(guid, vertices))
                    break;
                // A door polyline is cut down to its first, second and last vertices. Five
                // vertices give v0, v1, v4. Two vertices give only v0 and v1.
                if (onDoor && !vertices.IsEmpty()) {
                    GS::Array<API_Coord> firstSecondLast{vertices[0]};
                    if (vertices.GetSize() >= 3)
                        firstSecondLast.Push(vertices[1]);
                    firstSecondLast.Push(vertices.GetLast());
                    symbols.Push(ShapeOfPolyline(firstSecondLast));
                }
                // n vertices give n−1 wall lines. A single-vertex contour gives none.
                if (onBrick)
                    for (USize k = 0; k + 1 < vertices.GetSize(); ++k)
                        drawing.wallLines.Push(MakeDrawingLine(vertices[k], vertices[k + 1]));
                // Concrete polylines need at least four vertices. The outline is then read again
                // with ReadOutline instead of using the contour.
                if (onConcrete && vertices.GetSize() >= 4) {
                    ColumnPolyinfo outline;
                    ReadOutline(guid, outline.points);
                    drawing.concrete.Push(outline);
                }
                break;
            }
            case API_HatchID: {
                if (!onConcrete)
                    break;
                GS::Array<API_Coord> contour;
                // Hatches whose first contour has fewer than four points are skipped.
                if (!ReadFirstContour(guid, contour) || contour.GetSize() < 4)
                    break;
                ColumnPolyinfo outline;
                ReadOutline(guid, outline.points);
                drawing.concrete.Push(outline);
                break;
            }
            default: break;
        }
    }
}

}  // namespace

void ReadWallDrawing(const RebuildSettings& settings, GS::Array<WinDoorNameInfo>& texts, GS::Array<WinDoorShapeInfo>& symbols,
                     WallDrawing& drawing)
{
    EdgeGraph concreteEdges(2);
    ReadElements(settings, texts, symbols, drawing, concreteEdges);
    // Duplicates must be gone before FindRegions walks the edges.
    RemoveDuplicateEdges(concreteEdges.Edges());
    GS::Array<Poly> regions;
    FindRegions(concreteEdges.Points(), concreteEdges.Edges(), regions);
    for (const Poly& region : regions) {
        ColumnPolyinfo outline;
        outline.points = region.points;
        drawing.concrete.Push(outline);
    }
    // Parsing runs over every entry in texts, including any the caller had already put there.
    ParseWinDoorNames(settings, texts);
    JoinDoubleLeafArcs(symbols);
}
