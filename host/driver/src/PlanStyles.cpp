// The looks of the plan picture's styles: the host's own, and those the
// add-on's part drawers register for their families.
#include <map>

#include "PlanPicture.hpp"

namespace driver {

// Builds a look with its fields in PlanLook's order, where fill opacity follows the fill, not the
// argument order here. Calls in the table leave out the dash and opacity, so those take their
// defaults.
PlanLook Look(PlanLayer layer, const char* fill, const char* stroke, double width, const char* dash, double opacity)
{
    // A null pointer becomes an empty string, so a caller may pass nullptr for "no dash" or "no
    // colour".
    auto text = [](const char* value) { return std::string(value != nullptr ? value : ""); };
    return PlanLook{layer, text(fill), opacity, text(stroke), width, text(dash)};
}

namespace {

// A function-local static, built on its first call. A registration made from another file's static
// initializer therefore still finds the table filled, and every later lookup sees that
// registration.
std::map<std::string, PlanLook>& Looks()
{
    using L = PlanLayer;
    static std::map<std::string, PlanLook> looks = {
        {"slab", Look(L::Ground, "#d9d9d9", "#555555", 1)},
        {"roof", Look(L::Ground, "#eadbc8", "#877766", 1)},
        {"mesh", Look(L::Ground, "#dde8d0", "#778877", 1)},
        // A fill is drafting traced over the model (a drawing's hatch of the
        // column rebuilt from it): drawn over the walls and columns, see-through.
        {"fill", Look(L::Finish, "#f2e3c4", "#a0804a", 0.8, "", 0.5)},
        {"zone", Look(L::Ground, "#cfe3f7", "#3a78b5", 1, "", 0.6)},
        {"section-element", Look(L::Ground, "#e8e1d5", "#6d4c41", 1, "", 0.6)},
        // A view shows walls behind what stands before them, and their openings.
        {"view-wall", Look(L::Ground, "#e6e6e6", "#555555", 1)},
        {"view-door", Look(L::Ground, "#ffffff", "#b5651d", 1.5)},
        {"view-window", Look(L::Ground, "#e0f4ff", "#1d6fb5", 1.5)},
        {"object", Look(L::Area, "#fdf3d0", "#b38b00", 1, "", 0.7)},
        {"wall", Look(L::Band, "#6b6b6b", "#222222", 1)},
        {"column", Look(L::Band, "#444444", "#111111", 1)},
        {"door", Look(L::Band, "#ffffff", "#b5651d", 1.5)},
        {"window", Look(L::Band, "#e0f4ff", "#1d6fb5", 1.5)},
        {"hole", Look(L::Line, "none", "#c0392b", 1.2, "4 2")},
        {"beam", Look(L::Line, "none", "#66aa44", 1, "6 3")},
        {"line", Look(L::Line, "none", "#000000", 1)},
        {"polyline", Look(L::Line, "none", "#000000", 1)},
        {"arc", Look(L::Line, "none", "#000000", 1)},
        {"outline", Look(L::Line, "none", "#000000", 1)},
        {"curtain-wall", Look(L::Line, "none", "#1d6fb5", 2)},
        {"dimension", Look(L::Line, "none", "#2e7d32", 0.8)},
        {"dimension-witness", Look(L::Line, "none", "#2e7d32", 0.5, "2 2")},
        {"label", Look(L::Line, "none", "#8e44ad", 0.8)},
        {"section", Look(L::Line, "none", "#c0392b", 1.5, "8 3 2 3")},
        {"marker", Look(L::Marker, "#d35400", "none", 0)},
        {"text", Look(L::Text, "#222222", "none", 0)},
        {"zone-name", Look(L::Text, "#1f4e79", "none", 0)},
        {"dimension-text", Look(L::Text, "#2e7d32", "none", 0)},
        {"label-text", Look(L::Text, "#8e44ad", "none", 0)},
    };
    return looks;
}

}  // namespace

// operator[] inserts a new style or replaces an existing one. A style registered under a host name
// such as "wall" overrides the host's look, and the last registration of a name wins.
void RegisterPlanStyle(const std::string& style, PlanLook look) { Looks()[style] = std::move(look); }

// A registered style's own layer takes precedence. Only an unknown style falls back on its shape's
// kind.
PlanLayer LayerOf(const std::string& style, PlanShape::Kind kind)
{
    auto it = Looks().find(style);
    if (it != Looks().end())
        return it->second.layer;
    // For example, an unregistered style on a Path lands on the Line layer. Any kind other than
    // Area, Path or Circle goes to Text.
    return kind == PlanShape::Kind::Area     ? PlanLayer::Area
           : kind == PlanShape::Kind::Path   ? PlanLayer::Line
           : kind == PlanShape::Kind::Circle ? PlanLayer::Marker
                                             : PlanLayer::Text;
}

// The fallback looks put each kind on the same layer LayerOf gives it, so the two functions agree
// for an unregistered style.
PlanLook LookOf(const std::string& style, PlanShape::Kind kind)
{
    auto it = Looks().find(style);
    if (it != Looks().end())
        return it->second;
    switch (kind) {
        case PlanShape::Kind::Area: return Look(PlanLayer::Area, "none", "#000000", 1);
        case PlanShape::Kind::Path: return Look(PlanLayer::Line, "none", "#000000", 1);
        case PlanShape::Kind::Circle: return Look(PlanLayer::Marker, "none", "#000000", 1);
        case PlanShape::Kind::Text: return Look(PlanLayer::Text, "#000000", "none", 0);
    }
    // Reached only for a kind value outside the four cases, giving a value-initialized look.
    return {};
}

}  // namespace driver
