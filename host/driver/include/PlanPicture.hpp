// The plan picture: every element drawn in plan from its geometry, as SVG.
// Drawing collects shapes in model coordinates per element; writing fits
// them to the picture (y up, a margin, one scale).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ElementRefs.hpp"
#include "HeadlessHost.hpp"
#include "PartDrawing.hpp"
#include "TextSink.hpp"

namespace driver {

// The drawer registered for the part name (RegisterPartDrawer); null when none.
const PartDrawer* FindPartDrawer(const std::string& partName);
// The drawers registered for views (RegisterPartViewDrawer) and for labels
// (RegisterLabelDrawer); null when none.
const PartViewDrawer* FindPartViewDrawer(const std::string& partName);
const LabelDrawer* FindLabelDrawer(const std::string& partName);
// The look of a style (RegisterPlanStyle), or the default for a shape of that
// kind when the style has none.
PlanLook LookOf(const std::string& style, PlanShape::Kind kind);
// The layer LookOf gives, without its copy.
PlanLayer LayerOf(const std::string& style, PlanShape::Kind kind);
// The rings of a memo polygon (1-based coords, pends, parcs): each ring's
// points and the arc of each of its edges.
struct PlanRings {
    std::vector<PlanPath> rings;
    std::vector<PlanArcs> arcs;
};
PlanRings MemoRings(const headless::StoredElement& element);
// The section or elevation view a picture shows: its frame, and the section
// elements of the doors and windows it sees by the wall each is in.
struct PictureView {
    headless::ViewFrame frame;
    std::unordered_multimap<API_Guid, const headless::StoredElement*> openings;
};
// The view of a database's picture; null for the model's (the plan).
std::unique_ptr<PictureView> PictureViewOf(const headless::Model& model, const API_Guid& database);
// A view's elements in the order its picture paints them: the section
// elements from the farthest to the nearest (by the nearest point of what
// each shows beyond the cut line; what the cut line cuts is nearest; a door
// or a window where its wall is), ties in creation order, then the drawing
// elements made in the view.
void PaintInDepthOrder(headless::Host& host, const PictureView& view, std::vector<const headless::StoredElement*>& order);
// The shapes of one element as the plan (or the view) shows it: an object by
// the drawer registered for its part (PartDrawing.hpp), else as its A x B
// outline with a marker at its origin; in a view, a wall facing it with its
// openings cut out, and an object by its part's view drawer, else as its
// extent.
void DrawElement(PlanCanvas& canvas, headless::Host& host, const headless::StoredElement& element,
                 const PictureView* view = nullptr);

// The whole picture: one group per element, in creation order, with the
// element's type, label or GUID and, for objects, the part name as its title.
// The plan shows the model's elements of the current story.
void WritePlanSvg(headless::Host& host, const ElementRefs& refs, TextSink& sink);
// The picture of a marker's view: its section elements as their extent in
// the view, titled after the element each shows, and the drawing elements
// made in it, all in the view's coordinates (x along the view, y up as height).
void WriteViewSvg(headless::Host& host, const ElementRefs& refs, const API_Guid& marker, TextSink& sink);
// Where the picture of a view goes beside the plan picture: "plan.svg" and
// the view "sec 1/a" give "plan.sec_1_a.svg". Characters of the view's label
// other than letters, digits, '-' and '_' become '_', so that the label never
// leaves the plan picture's folder.
std::string ViewPicturePath(const std::string& planPath, const std::string& viewRef);

}  // namespace driver
