// The plan picture: every element drawn in plan from its geometry, as SVG.
// Drawing collects shapes in model coordinates per element; writing fits
// them to the picture (y up, a margin, one scale).
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "ElementRefs.hpp"
#include "HeadlessHost.hpp"

namespace driver {

// A ring or a path in model coordinates.
using PlanPath = std::vector<API_Coord>;

struct PlanShape {
    enum class Kind { Area, Path, Circle, Text };
    Kind kind = Kind::Path;
    std::vector<PlanPath> paths;   // Area: outer ring then holes; Path: one open or closed path
    API_Coord at{};                // Circle: centre; Text: anchor
    double radius = 0.0;           // Circle: model units (style "marker": a dot of fixed size)
    double angle = 0.0;            // Text: radians
    std::string text;              // Text
    std::string style;             // CSS class: "slab", "wall", "hole", "marker", ...
};

// The shapes of one element, with what the picture says about it.
class PlanCanvas {
public:
    void Area(std::vector<PlanPath> rings, const std::string& style);
    void Path(PlanPath points, const std::string& style);
    void Line(const API_Coord& a, const API_Coord& b, const std::string& style);
    void Circle(const API_Coord& centre, double radius, const std::string& style);
    void Text(const API_Coord& at, const std::string& text, const std::string& style, double angle = 0.0);

    const std::vector<PlanShape>& Shapes() const { return shapes; }
    // Adds the other canvas's shapes after these.
    void Append(const PlanCanvas& other);

private:
    std::vector<PlanShape> shapes;
};

// The points of an arc edge from `from` to `to` (arc angle in radians,
// counter-clockwise positive), `to` included, `from` not.
PlanPath ArcPoints(const API_Coord& from, const API_Coord& to, double arcAngle);
// The rings of a memo polygon (1-based coords, pends, parcs), arcs sampled.
std::vector<PlanPath> MemoRings(const headless::StoredElement& element);
// A point of an object's local frame (x along its angle, mirrored when it is
// reflected) in model coordinates.
API_Coord ObjectPoint(const API_ObjectType& object, double x, double y);

// A placed library-part element as a part drawer sees it.
struct PlanObject {
    const headless::StoredElement& element;
    const headless::LibraryPart* part;     // null when the part is not loaded
    std::string partName;                  // UTF-8
    // The value of a parameter by name, the part's default when the element keeps none.
    headless::ParamValue Param(const std::string& name) const;
};
using PartDrawer = std::function<void(PlanCanvas& canvas, const PlanObject& object)>;

// A stored value a drawer cannot take as a whole number: not finite, or out
// of the integer's range. A drawer that meets one throws it, and the object is
// drawn as its A x B outline in place of its details.
struct UnreadableValue {};
// The stored value truncated toward zero; throws UnreadableValue.
template <typename Int>
Int WholeValue(double stored)
{
    static_assert(std::is_integral_v<Int> && !std::is_same_v<Int, bool>);
    if (!std::isfinite(stored)) throw UnreadableValue{};
    const double whole = std::trunc(stored);
    const double above = std::ldexp(1.0, std::numeric_limits<Int>::digits);   // exact: a power of two
    if (whole < (std::is_signed_v<Int> ? -above : 0.0) || whole >= above) throw UnreadableValue{};
    return static_cast<Int>(whole);
}
// A stored count of items: its whole number, 0 when below 1, at most `most`.
std::size_t CountValue(double stored, std::size_t most);

// Objects whose part name starts with the prefix are drawn by the drawer;
// the longest matching prefix wins. Parts with no drawer are drawn as their
// A x B outline with a marker at the origin.
void RegisterPartDrawer(const std::string& namePrefix, PartDrawer drawer);
// The drawers of the add-on's own parts, registered once (PartDrawers.cpp).
void RegisterPartDrawers();

// The shapes of one element as the plan shows it.
void DrawElement(PlanCanvas& canvas, headless::Host& host, const headless::StoredElement& element);

// The whole picture: one group per element, in creation order, with the
// element's type, label or GUID and, for objects, the part name as its title.
// The plan shows the model's elements of the current story.
std::string WritePlanSvg(headless::Host& host, const ElementRefs& refs);
// The picture of a marker's view: its section elements as their extent in
// the view, titled after the element each shows, and the drawing elements
// made in it, all in the view's coordinates (x along the view, y up as height).
std::string WriteViewSvg(headless::Host& host, const ElementRefs& refs, const API_Guid& marker);
// Where the picture of a view goes beside the plan picture: "plan.svg" and
// the view "sec 1/a" give "plan.sec_1_a.svg". Characters of the view's label
// other than letters, digits, '-' and '_' become '_', so that the label never
// leaves the plan picture's folder.
std::string ViewPicturePath(const std::string& planPath, const std::string& viewRef);

}  // namespace driver
