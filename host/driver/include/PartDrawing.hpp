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

// A placed library-part element (an object or a lamp) as a part drawer sees it.
class PlanObject {
public:
    PlanObject(const API_Element& element, std::string partName) : element(element), partName(std::move(partName)) {}
    PlanObject(const PlanObject&) = delete;
    PlanObject& operator=(const PlanObject&) = delete;
    virtual ~PlanObject() = default;

    const API_Element& element;
    const std::string partName;   // UTF-8; empty when the part is not loaded
    // The value of a parameter by name, the part's default when the element keeps none.
    virtual PartValue Param(const std::string& name) const = 0;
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
// the longest matching prefix wins, and a prefix registered again replaces
// its drawer. Register before the first picture is drawn (a program does it
// once, as it starts).
void RegisterPartDrawer(const std::string& namePrefix, PartDrawer drawer);

}  // namespace driver
