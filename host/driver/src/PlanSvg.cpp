// The plan picture as SVG: the elements' shapes fitted to the picture.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "ElementTypes.hpp"
#include "PlanPicture.hpp"

namespace driver {

namespace {

constexpr double PictureSize = 1000.0;   // the longer side of the drawing, in pixels
constexpr double Margin = 40.0;
constexpr double MarkerRadius = 3.0;

// The look of each style, as presentation attributes, so that every SVG
// reader shows it the same.
const std::map<std::string, std::string>& Looks()
{
    static const std::map<std::string, std::string> looks = {
        {"slab", R"(fill="#d9d9d9" stroke="#555555" stroke-width="1")"},
        {"roof", R"(fill="#eadbc8" stroke="#877766" stroke-width="1")"},
        {"mesh", R"(fill="#dde8d0" stroke="#778877" stroke-width="1")"},
        {"zone", R"(fill="#cfe3f7" fill-opacity="0.6" stroke="#3a78b5" stroke-width="1")"},
        {"fill", R"(fill="#f2e3c4" stroke="#a0804a" stroke-width="0.8")"},
        {"hole", R"(fill="none" stroke="#c0392b" stroke-width="1.2" stroke-dasharray="4 2")"},
        {"wall", R"(fill="#6b6b6b" stroke="#222222" stroke-width="1")"},
        {"column", R"(fill="#444444" stroke="#111111" stroke-width="1")"},
        {"beam", R"(fill="none" stroke="#66aa44" stroke-width="1" stroke-dasharray="6 3")"},
        {"door", R"(fill="#ffffff" stroke="#b5651d" stroke-width="1.5")"},
        {"window", R"(fill="#e0f4ff" stroke="#1d6fb5" stroke-width="1.5")"},
        {"object", R"(fill="#fdf3d0" fill-opacity="0.7" stroke="#b38b00" stroke-width="1")"},
        {"marker", R"(fill="#d35400" stroke="none")"},
        {"line", R"(fill="none" stroke="#000000" stroke-width="1")"},
        {"polyline", R"(fill="none" stroke="#000000" stroke-width="1")"},
        {"arc", R"(fill="none" stroke="#000000" stroke-width="1")"},
        {"outline", R"(fill="none" stroke="#000000" stroke-width="1")"},
        {"curtain-wall", R"(fill="none" stroke="#1d6fb5" stroke-width="2")"},
        {"dimension", R"(fill="none" stroke="#2e7d32" stroke-width="0.8")"},
        {"dimension-witness", R"(fill="none" stroke="#2e7d32" stroke-width="0.5" stroke-dasharray="2 2")"},
        {"dimension-text", R"(fill="#2e7d32")"},
        {"label", R"(fill="none" stroke="#8e44ad" stroke-width="0.8")"},
        {"section", R"(fill="none" stroke="#c0392b" stroke-width="1.5" stroke-dasharray="8 3 2 3")"},
        {"section-element", R"(fill="#e8e1d5" fill-opacity="0.6" stroke="#6d4c41" stroke-width="1")"},
        {"text", R"(fill="#222222")"},
        {"zone-name", R"(fill="#1f4e79")"},
        {"label-text", R"(fill="#8e44ad")"},
    };
    return looks;
}

std::string Look(const std::string& style)
{
    auto it = Looks().find(style);
    return it != Looks().end() ? it->second : R"(fill="none" stroke="#000000" stroke-width="1")";
}


std::string Escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
        }
    }
    return out;
}

// Two decimals, as printf's "%.2f" gives them, without its cost: a picture holds several per element.
std::string Number(double value)
{
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    const std::string text(buffer, written.ptr);
    return text == "-0.00" ? "0.00" : text;
}

struct Bounds {
    double minX = std::numeric_limits<double>::max(), minY = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest(), maxY = std::numeric_limits<double>::lowest();
    void Add(const API_Coord& p)
    {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    bool Empty() const { return minX > maxX; }
};

// Model coordinates to picture coordinates: y up, one scale, a margin.
struct Fit {
    Bounds bounds;
    double scale = 1.0;
    double X(double x) const { return Margin + (x - bounds.minX) * scale; }
    double Y(double y) const { return Margin + (bounds.maxY - y) * scale; }
    std::string Point(const API_Coord& p) const { return Number(X(p.x)) + " " + Number(Y(p.y)); }
};

Fit FitTo(const std::vector<PlanCanvas>& canvases)
{
    Fit fit;
    for (const PlanCanvas& canvas : canvases) {
        for (const PlanShape& shape : canvas.Shapes()) {
            for (const PlanPath& path : shape.paths) {
                for (const API_Coord& p : path) fit.bounds.Add(p);
            }
            if (shape.kind == PlanShape::Kind::Circle || shape.kind == PlanShape::Kind::Text) {
                fit.bounds.Add(API_Coord{shape.at.x - shape.radius, shape.at.y - shape.radius});
                fit.bounds.Add(API_Coord{shape.at.x + shape.radius, shape.at.y + shape.radius});
            }
        }
    }
    if (fit.bounds.Empty()) fit.bounds.Add(API_Coord{0.0, 0.0});
    const double extent = std::max(fit.bounds.maxX - fit.bounds.minX, fit.bounds.maxY - fit.bounds.minY);
    fit.scale = extent > 1e-9 ? PictureSize / extent : 100.0;
    return fit;
}

std::string PathData(const std::vector<PlanPath>& paths, const Fit& fit, bool close)
{
    std::string d;
    for (const PlanPath& path : paths) {
        for (std::size_t i = 0; i < path.size(); ++i) d += (d.empty() ? "M " : i == 0 ? " M " : " L ") + fit.Point(path[i]);
        if (close && !path.empty()) d += " Z";
    }
    return d;
}

std::string ShapeSvg(const PlanShape& shape, const Fit& fit)
{
    const std::string style = "class=\"" + Escape(shape.style) + "\" " + Look(shape.style);
    switch (shape.kind) {
        case PlanShape::Kind::Area:
            return "<path " + style + " fill-rule=\"evenodd\" d=\"" + PathData(shape.paths, fit, true) + "\"/>";
        case PlanShape::Kind::Path:
            return "<path " + style + " d=\"" + PathData(shape.paths, fit, false) + "\"/>";
        case PlanShape::Kind::Circle: {
            const double r = shape.style == "marker" ? MarkerRadius : std::max(shape.radius * fit.scale, 0.5);
            return "<circle " + style + " cx=\"" + Number(fit.X(shape.at.x)) + "\" cy=\"" + Number(fit.Y(shape.at.y)) +
                   "\" r=\"" + Number(r) + "\"/>";
        }
        case PlanShape::Kind::Text: {
            const std::string x = Number(fit.X(shape.at.x)), y = Number(fit.Y(shape.at.y));
            std::string rotate;
            if (shape.angle != 0.0) rotate = " transform=\"rotate(" + Number(-shape.angle * 180.0 / M_PI) + " " + x + " " + y + ")\"";
            return "<text " + style + " font-family=\"sans-serif\" font-size=\"12\" x=\"" + x + "\" y=\"" + y + "\"" + rotate +
                   ">" + Escape(shape.text) + "</text>";
        }
    }
    return {};
}

// The picture of one database: the model's (null), shown for the current
// story, or a view's, shown whole.
std::string WriteSvg(headless::Host& host, const ElementRefs& refs, const API_Guid& database)
{
    headless::Model& model = host.GetModel();
    // Each element looked up once.
    std::vector<const headless::StoredElement*> order;
    for (const API_Guid& guid : model.ElementsInOrder()) {
        const headless::StoredElement* element = model.Find(guid);
        if (element->database == database) order.push_back(element);
    }
    const bool plan = IsNullGuid(database);
    auto shownOf = [&](const headless::StoredElement& element) {
        return !plan || element.element.header.floorInd == model.currentStory;
    };
    std::vector<PlanCanvas> canvases(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const headless::StoredElement& element = *order[i];
        if (shownOf(element)) DrawElement(canvases[i], host, element);
    }
    const Fit fit = FitTo(canvases);
    const double width = (fit.bounds.maxX - fit.bounds.minX) * fit.scale + 2.0 * Margin;
    const double height = (fit.bounds.maxY - fit.bounds.minY) * fit.scale + 2.0 * Margin;

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) + "\" height=\"" + Number(height) +
           "\" viewBox=\"0 0 " + Number(width) + " " + Number(height) + "\">\n";
    svg += "<rect class=\"background\" fill=\"#ffffff\" x=\"0\" y=\"0\" width=\"" + Number(width) + "\" height=\"" + Number(height) + "\"/>\n";
    for (std::size_t i = 0; i < order.size(); ++i) {
        const headless::StoredElement& element = *order[i];
        const API_Elem_Head& header = element.element.header;
        const std::string type = ElementTypeName(header.typeID);
        // Elements of hidden layers are faint; those of other stories keep
        // their group but no shapes, as the plan shows one story.
        std::string cls = "element " + type, look;
        if (const headless::AttributeRecord* layer = model.FindAttribute(API_LayerID, header.layer)) {
            if (layer->attr.header.flags & APILay_Hidden) cls += " hidden-layer", look += " opacity=\"0.25\"";
        }
        const bool shown = shownOf(element);
        if (!shown) cls += " other-story";
        std::string title = type + " " + refs.RefOf(header.guid);
        const headless::StoredElement* named = &element;
        if (header.typeID == API_SectElemID) {
            // A section element is named after the element it shows.
            named = model.Find(element.element.sectElem.parentGuid);
            title += " of " + refs.RefOf(element.element.sectElem.parentGuid);
        }
        const Int32 partIndex = named != nullptr ? headless::LibraryPartIndexOf(named->element) : 0;
        if (const headless::LibraryPart* part = host.FindPart(partIndex)) title += ": " + part->name.ToUtf8();
        svg += "<g id=\"e" + std::to_string(i + 1) + "\" class=\"" + Escape(cls) + "\" data-ref=\"" +
               Escape(refs.RefOf(header.guid)) + "\" data-guid=\"" + GuidToText(header.guid) + "\" data-layer=\"" +
               std::to_string(header.layer) + "\" data-story=\"" + std::to_string(header.floorInd) + "\"" + look + ">\n";
        svg += "<title>" + Escape(title) + "</title>\n";
        if (shown) {
            for (const PlanShape& shape : canvases[i].Shapes()) svg += ShapeSvg(shape, fit) + "\n";
        }
        svg += "</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace

std::string WritePlanSvg(headless::Host& host, const ElementRefs& refs)
{
    return WriteSvg(host, refs, API_Guid{});
}

std::string WriteViewSvg(headless::Host& host, const ElementRefs& refs, const API_Guid& marker)
{
    return WriteSvg(host, refs, headless::ViewDatabaseOf(marker));
}

std::string ViewPicturePath(const std::string& planPath, const std::string& viewRef)
{
    std::string name;
    for (char c : viewRef) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        name += plain ? c : '_';
    }
    const std::size_t slash = planPath.find_last_of('/');
    const std::size_t dot = planPath.rfind(".svg");
    const bool hasExtension = dot != std::string::npos && dot + 4 == planPath.size() && (slash == std::string::npos || dot > slash);
    return (hasExtension ? planPath.substr(0, dot) : planPath) + "." + name + ".svg";
}

}  // namespace driver
