// What a part drawer sees of the plan picture: the canvas it draws an object's
// shapes on in model coordinates, the placed object with its parameters by
// name, and the geometry and value helpers drawers share. An add-on registers
// the drawers of its own library parts by part-name prefix; the plan picture
// draws every other object as its A x B outline with a marker at its origin.
// Only the SDK's types appear here: a drawer sees nothing of the host.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ACAPinc.h"

namespace driver {

// A ring or a path in model coordinates.
using PlanPath = std::vector<API_Coord>;

// The arc angle of each edge of a path (radians, counter-clockwise positive;
// 0 for a straight edge): edge i runs from point i to point i + 1, and an
// area's ring closes with the edge from its last point to its first.
using PlanArcs = std::vector<double>;

struct PlanShape {
    enum class Kind { Area, Path, Circle, Text };
    Kind kind = Kind::Path;
    std::vector<PlanPath> paths;  // Area: outer ring then holes; Path: one open or closed path
    std::vector<PlanArcs> arcs;   // Area, Path: per path, its edges' arcs; none: all straight
    API_Coord at{};               // Circle: centre; Text: anchor
    double radius = 0.0;          // Circle: model units (style "marker": a dot of fixed size)
    double angle = 0.0;           // Text: radians
    double room = 0.0;            // Text: the stretch it is centred on (model units); 0: none, it starts at `at`
    int line = 0;                 // Text: lines above `at` it stands (PlanCanvas::TextLine)
    bool middle = false;          // Text: its middle on `at`, along and across its direction
    double height = 0.0;          // Text: its characters' height (model units); 0: the picture's text size
    int anchor = 0;               // Text: the point of it on `at` (API_AnchorID); 0: its first line's start
    double width = 0.0;           // Text: the width its lines wrap at (model units); 0: not wrapped
    std::string text;             // Text: each line of it (after a line break) a row of its own, or rows wrapped at `width`
    std::string style;            // CSS class: "slab", "wall", "hole", "marker", ...
};

// What an element is to the user, for the picture's legend: the family's
// name in the user's words (the add-on's own name for its part, e.g. 主龙骨,
// the host's kind of element, e.g. "Wall") and the style its legend entry
// shows as its symbol.
struct PlanFamily {
    std::string name;
    std::string symbol;
};

// The shapes of one element, with what the picture says about it.
class PlanCanvas {
public:
    void Area(std::vector<PlanPath> rings, const std::string& style);
    // An area whose edges may be arcs: `arcs` holds each ring's (PlanArcs).
    void Area(std::vector<PlanPath> rings, std::vector<PlanArcs> arcs, const std::string& style);
    void Path(PlanPath points, const std::string& style);
    void Path(PlanPath points, PlanArcs arcs, const std::string& style);
    void Line(const API_Coord& a, const API_Coord& b, const std::string& style);
    void Circle(const API_Coord& centre, double radius, const std::string& style);
    void Text(const API_Coord& at, const std::string& text, const std::string& style, double angle = 0.0);
    // A text centred on `at` along a stretch `room` long in its direction (a
    // dimension's segment): one longer than its stretch is moved beside it,
    // clear of the element's other texts.
    void FittedText(const API_Coord& at, const std::string& text, const std::string& style, double angle, double room);
    // A text whose middle stands on `at` both along its direction and across
    // it (a marker's letter in its circle); it stays there, whatever else
    // the element writes.
    void CentredText(const API_Coord& at, const std::string& text, const std::string& style, double angle = 0.0);
    // A text `line` lines above `at` across its direction (below when
    // negative), a line being 1.2 times the picture's text height: the rows
    // of a label stacked at any scale.
    void TextLine(const API_Coord& at, const std::string& text, const std::string& style, double angle, int line);
    // A text of its own size, `height` high in model units (the picture's
    // text size when not above 0), with the point of it that `anchor` names
    // (API_AnchorID: 1 left top .. 9 right bottom) on `at`: a text element.
    // With a `width` (model units) above 0, its lines are wrapped into rows
    // no wider than it, as a CAD program wraps a text block's.
    void AnchoredText(const API_Coord& at, const std::string& text, const std::string& style, double angle, double height,
                      int anchor, double width = 0.0);
    // Names a family the element belongs to and its legend symbol, e.g.
    // Family("主龙骨", "keel-main"). The legend counts the element once in
    // each family it names; an element that names none is counted under its
    // kind (an object under its part's name).
    void Family(const std::string& name, const std::string& symbol);

    const std::vector<PlanShape>& Shapes() const { return shapes; }
    const std::vector<PlanFamily>& Families() const { return families; }
    // Adds the other canvas's shapes and families after these.
    void Append(const PlanCanvas& other);

private:
    std::vector<PlanShape> shapes;
    std::vector<PlanFamily> families;
};

// The order the picture draws in, lowest first, so that no family hides
// another: floors and fills, then areas laid on them (boards, panels), then
// bands (walls, columns, openings), finishes laid along the bands (a wall's
// panels, seen on either of its faces), lines (keels, outlines, holes),
// markers and texts. Within a layer, elements keep their creation order. A
// circle of the marker layer is a mark: a text of another element is placed
// clear of it.
enum class PlanLayer { Ground, Area, Band, Finish, Line, Marker, Text };

// How a style's shapes look. Widths, dashes and text sizes are pixels on a
// plan of a room's size; on a larger plan they shrink with it, so that a
// whole floor keeps its proportions.
struct PlanLook {
    PlanLayer layer = PlanLayer::Line;
    std::string fill = "none";  // a CSS colour, or "none"
    double fillOpacity = 1.0;
    std::string stroke = "#000000";  // a CSS colour, or "none"
    double strokeWidth = 1.0;
    std::string dash;  // a dash pattern, e.g. "4 2"; empty: solid
};
// Gives a style its look (a style registered again takes the new look). A
// style nobody registered is drawn in black, in the layer its shape's kind
// suggests. Register before the first picture is drawn.
void RegisterPlanStyle(const std::string& style, PlanLook look);
// A look by its parts, in the order a style table reads best (a null text is
// taken as empty).
PlanLook Look(PlanLayer layer, const char* fill, const char* stroke, double width, const char* dash = "", double opacity = 1.0);

// The points of an arc edge from `from` to `to` (arc angle in radians,
// counter-clockwise positive), `to` included, `from` not.
PlanPath ArcPoints(const API_Coord& from, const API_Coord& to, double arcAngle);
// A point of an object's local frame (x along its angle, mirrored when it is
// reflected) in model coordinates.
API_Coord ObjectPoint(const API_ObjectType& object, double x, double y);

// A parameter's value: a number or a text, or an array of either (rows x
// columns, flat). A parameter the part does not have is all empty.
struct PartValue {
    double real = 0.0;
    std::u16string text;
    std::vector<double> reals;
    std::vector<std::u16string> texts;
};

// A placed library-part element (an object or a lamp; a label for a label
// drawer) as a part drawer sees it.
class PlanObject {
public:
    PlanObject(const API_Element& element, std::string partName) : element(element), partName(std::move(partName)) {}
    PlanObject(const PlanObject&) = delete;
    PlanObject& operator=(const PlanObject&) = delete;
    virtual ~PlanObject() = default;

    const API_Element& element;
    const std::string partName;  // UTF-8; empty when the part is not loaded
    // The value of a parameter by name, the part's default when the element keeps none.
    virtual PartValue Param(const std::string& name) const = 0;
    // The points the user picked on the plan in this session, oldest first
    // (none in a picture of a model read from a file): a drawer may mark
    // where the user started what the object keeps only in part.
    virtual std::vector<API_Coord> PickedPoints() const { return {}; }
};
using PartDrawer = std::function<void(PlanCanvas& canvas, const PlanObject& object)>;
// A drawer of one family: it names the family (the part's kind in the
// add-on's own words) with its style, then draws the object in that style.
using StyledPartDrawer = std::function<void(PlanCanvas& canvas, const PlanObject& object, const std::string& style)>;
PartDrawer InFamily(const char* family, const char* style, StyledPartDrawer draw);

// A stored value a drawer cannot take as a whole number: not finite, or out
// of the integer's range. A drawer that meets one throws it, and the object is
// drawn as its A x B outline in place of its details.
struct UnreadableValue {};
// The stored value truncated toward zero; throws UnreadableValue.
template <typename Int>
Int WholeValue(double stored)
{
    static_assert(std::is_integral_v<Int> && !std::is_same_v<Int, bool>);
    if (!std::isfinite(stored))
        throw UnreadableValue{};
    const double whole = std::trunc(stored);
    const double above = std::ldexp(1.0, std::numeric_limits<Int>::digits);  // exact: a power of two
    if (whole < (std::is_signed_v<Int> ? -above : 0.0) || whole >= above)
        throw UnreadableValue{};
    return static_cast<Int>(whole);
}
// A stored count of items: its whole number, 0 when below 1, at most `most`.
std::size_t CountValue(double stored, std::size_t most);

// Objects whose part name starts with the prefix are drawn by the drawer;
// the longest matching prefix wins, and a prefix registered again replaces
// its drawer. Register before the first picture is drawn (a program does it
// once, as it starts).
void RegisterPartDrawer(const std::string& namePrefix, PartDrawer drawer);

// Where a placed object lies in a section or elevation view, whose x runs
// along the view and whose y is the height. At maps a point of the object's
// own frame (x along its direction, mirrored when it is reflected; y across
// it; a height above its base) into the view.
struct ViewPlacement {
    double x = 0.0;        // the view x of the object's origin
    double base = 0.0;     // the height of the object's base
    double alongX = 1.0;   // view x per unit of the object's x: 1 or -1 when it runs along the view, 0 across it
    double acrossX = 0.0;  // view x per unit of the object's y
    API_Coord At(double localX, double height, double localY = 0.0) const
    {
        return API_Coord{x + alongX * localX + acrossX * localY, base + height};
    }
    // Whether the object's x runs along the view (either way), so that its face is seen.
    bool FacesView() const { return std::fabs(std::fabs(alongX) - 1.0) < 1e-6; }
    // An arc of the object's frame as the view shows it: a mirror turns it.
    double Arc(double arcAngle) const { return alongX < 0.0 ? -arcAngle : arcAngle; }
};
// Draws an object in a section or elevation view, in the view's coordinates.
// A drawer that draws nothing leaves the object drawn as its extent.
using PartViewDrawer = std::function<void(PlanCanvas& canvas, const PlanObject& object, const ViewPlacement& view)>;
// As RegisterPartDrawer, for the pictures of section and elevation views.
void RegisterPartViewDrawer(const std::string& namePrefix, PartViewDrawer drawer);

// A label of a library part, as a label drawer sees it: `element.label` with
// its leader points, and its parameters by name.
class PlanLabel : public PlanObject {
public:
    using PlanObject::PlanObject;
    // The names of the building materials of the element the label is
    // attached to (of the element a section element shows), outermost first;
    // empty when that element has none.
    virtual std::vector<std::string> ParentMaterials() const = 0;
    // That element's record and its ID as the user sees it in its settings
    // (empty when it has none); false when the label is attached to nothing.
    virtual bool Parent(API_Element& parent, std::string& id) const = 0;
};
// Draws a label's texts; the picture draws its leader and base line.
using LabelDrawer = std::function<void(PlanCanvas& canvas, const PlanLabel& label)>;
// As RegisterPartDrawer, for labels of a library part.
void RegisterLabelDrawer(const std::string& namePrefix, LabelDrawer drawer);

}  // namespace driver
