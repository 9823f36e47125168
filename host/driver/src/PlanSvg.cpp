// The plan picture as SVG: the elements' shapes fitted to the picture.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "ElementTypes.hpp"
#include "PlanPicture.hpp"
#include "TextClearance.hpp"
#include "TextRows.hpp"

namespace driver {

namespace {

constexpr double PictureSize = 1000.0;  // the longer side of the drawing, in pixels
constexpr double Margin = 40.0;
constexpr double MarkerRadius = 3.0;
constexpr double FontSize = 12.0;
// Pixels per metre at which strokes and texts have their full size; on a
// plan drawn smaller they shrink with it, down to a tenth.
constexpr double FullSizeScale = 100.0;
constexpr double LegendFontSize = 12.0;
constexpr double LegendRow = 20.0;
constexpr double LineHeight = 1.2;  // a text line's height, in text heights
constexpr double HaloWidth = 0.3;   // a text's halo stroke, in ems (half of it shows round its characters)

void AppendEscaped(std::string& out, const std::string& text)
{
    // Runs of characters that stand as they are go in whole.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool stands = static_cast<unsigned char>(c) >= 0x20 ? c != '&' && c != '<' && c != '>' && c != '"' && c != '\''
                                                                  : c == '\t' || c == '\n';
        if (stands)
            continue;
        out.append(text, plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: break;  // other control characters are left out
        }
    }
    out.append(text, plain, std::string::npos);
}

std::string Escape(const std::string& text)
{
    std::string out;
    AppendEscaped(out, text);
    return out;
}

// The number rounded to hundredths, where one multiplication finds them (most
// numbers): its error is far below the thousandth by which the number must
// stand off the middle between two hundredths for its rounding to be the
// exact one.
std::optional<long long> Hundredths(double value)
{
    const double hundredths = value * 100.0;
    if (!(std::fabs(hundredths) < 1e11))
        return std::nullopt;
    const double below = std::floor(hundredths), fraction = hundredths - below;
    if (std::fabs(fraction - 0.5) <= 1e-3)
        return std::nullopt;
    return (long long)(fraction > 0.5 ? below + 1.0 : below);
}

// A number of hundredths, without trailing zeros; `bare`, without the zero
// before the point either (".5").
void AppendHundredths(std::string& out, long long rounded, bool bare = false)
{
    const unsigned long long digits = (unsigned long long)(rounded < 0 ? -rounded : rounded);
    if (rounded < 0)
        out += '-';
    if (!bare || digits >= 100 || digits == 0) {
        char text[24];
        out.append(text, std::size_t(std::to_chars(text, text + sizeof text, digits / 100).ptr - text));
    }
    if (digits % 100 != 0) {
        out += '.';
        out += char('0' + digits % 100 / 10);
        if (digits % 10 != 0)
            out += char('0' + digits % 10);
    }
}

// At most two decimals, without trailing zeros: a picture holds several per element.
void AppendNumber(std::string& out, double value)
{
    if (const std::optional<long long> rounded = Hundredths(value)) {
        AppendHundredths(out, *rounded);
        return;
    }
    // Room for any finite number in full: 309 digits, a sign, a point and two decimals.
    char buffer[std::numeric_limits<double>::max_exponent10 + 8];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    char* end = written.ptr;
    if (std::find(buffer, end, '.') != end) {
        while (end[-1] == '0')
            --end;
        if (end[-1] == '.')
            --end;
    }
    if (end - buffer == 2 && buffer[0] == '-' && buffer[1] == '0')
        out += '0';
    else
        out.append(buffer, std::size_t(end - buffer));
}

std::string Number(double value)
{
    std::string text;
    AppendNumber(text, value);
    return text;
}

struct Bounds {
    double minX = std::numeric_limits<double>::max(), minY = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest(), maxY = std::numeric_limits<double>::lowest();
    void Add(const API_Coord& p)
    {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    bool Empty() const { return minX > maxX; }
};

// The length from `from` to `to` at `scale`: where the length itself
// overflows (two coordinates far apart, near the largest double each way),
// the halves of the two are taken, as the scale of such a model brings the
// length back into range.
double Scaled(double from, double to, double scale)
{
    const double length = to - from;
    return std::isfinite(length) ? length * scale : (to / 2.0 - from / 2.0) * (2.0 * scale);
}

// Model coordinates to picture coordinates: y up, one scale, a margin; and
// the size strokes, markers and texts have at that scale.
struct Fit {
    Bounds bounds;
    double scale = 1.0;
    double X(double x) const { return Margin + Scaled(bounds.minX, x, scale); }
    double Y(double y) const { return Margin + Scaled(y, bounds.maxY, scale); }
    void AppendPoint(std::string& out, const API_Coord& p) const
    {
        AppendNumber(out, X(p.x));
        out += ' ';
        AppendNumber(out, Y(p.y));
    }
    double Size() const { return std::clamp(scale / FullSizeScale, 0.1, 1.0); }
    double FontModel() const { return FontSize * Size() / scale; }  // a text's height in model units
};

// The valid arc of an edge, or 0: a straight edge.
double EdgeArc(const PlanShape& shape, std::size_t path, std::size_t edge)
{
    if (path >= shape.arcs.size() || edge >= shape.arcs[path].size())
        return 0.0;
    const double arc = shape.arcs[path][edge];
    return std::isfinite(arc) && std::fabs(arc) >= 1e-9 && std::fabs(arc) < 2.0 * M_PI ? arc : 0.0;
}

// Calls `edge(from, to, arc)` for each edge of the shape's path.
template <typename Edge>
void ForEachEdge(const PlanShape& shape, std::size_t path, Edge edge)
{
    const PlanPath& points = shape.paths[path];
    const bool closed = shape.kind == PlanShape::Kind::Area;
    const std::size_t edges = points.size() < 2 ? 0 : closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < edges; ++i)
        edge(points[i], points[(i + 1) % points.size()], EdgeArc(shape, path, i));
}

// A text as placed: its anchor after any move, and whether it is centred.
struct PlacedText {
    API_Coord at{};
    bool centred = false;
};

// The texts of one element placed at the fit's size: a text of a line
// other than the first stands that many lines across its direction, and a
// fitted text longer than its stretch moves beside it, to the first row away
// from its line where it overlaps none of the element's texts of its
// direction.
std::vector<PlacedText> PlaceTexts(const PlanCanvas& canvas, const Fit& fit)
{
    struct Taken {
        double angle, from, to;
        int row;
    };
    std::vector<Taken> taken;
    std::vector<PlacedText> placed;
    const double font = fit.FontModel();
    const double gap = font * 0.3;
    for (const PlanShape& shape : canvas.Shapes()) {
        if (shape.kind != PlanShape::Kind::Text)
            continue;
        PlacedText text{shape.at, shape.room > 0.0 || shape.middle};
        const API_Coord dir{std::cos(shape.angle), std::sin(shape.angle)};
        if (shape.line != 0) {
            const double lift = shape.line * font * LineHeight;
            text.at = API_Coord{text.at.x - dir.y * lift, text.at.y + dir.x * lift};
        }
        if (shape.room > 0.0) {
            const double along = shape.at.x * dir.x + shape.at.y * dir.y;
            const double half = TextEms(shape.text) * font / 2.0 + gap / 2.0;
            auto clear = [&](int row) {
                for (const Taken& t : taken) {
                    if (t.row == row && std::fabs(t.angle - shape.angle) < 1e-6 && t.from < along + half && along - half < t.to)
                        return false;
                }
                return true;
            };
            int row = 0;
            if (2.0 * half > shape.room || !clear(0)) {
                row = 1;
                while (!clear(row) && row < 1000)
                    ++row;
            }
            taken.push_back(Taken{shape.angle, along - half, along + half, row});
            const double lift = row * font * LineHeight;
            text.at = API_Coord{text.at.x - dir.y * lift, text.at.y + dir.x * lift};
        }
        placed.push_back(text);
    }
    return placed;
}

// How a placed text's rows stand about its anchor, in its own frame: along
// its direction, and up across it.
struct TextLayout {
    enum class Align { Start, Middle, End };
    double font = 0.0;  // its characters' height, model units
    Align align = Align::Start;
    bool central = false;  // each row's middle, not its baseline, on its line
    std::vector<std::string_view> rows;
    std::vector<double> baselines;  // each row's, up from the anchor
};

// A text's rows (TextRows: its lines, wrapped at its width where it has
// one) one line (1.2 text heights) apart: a text with no anchor has
// its first row on its point and the others below it (a text centred both
// ways, its rows' middle); an anchored one has the point of its block of
// rows that its anchor names there, its top at the top of its first row's
// characters and its bottom on its last row's baseline.
TextLayout LayoutOf(const PlanShape& shape, const PlacedText& placed, const Fit& fit)
{
    TextLayout layout;
    layout.font = shape.height > 0.0 ? shape.height : fit.FontModel();
    layout.central = shape.middle;
    layout.rows = TextRows(shape.text, shape.width > 0.0 ? shape.width / layout.font : 0.0);
    switch (shape.anchor) {
        case APIAnc_MT:
        case APIAnc_MM:
        case APIAnc_MB: layout.align = TextLayout::Align::Middle; break;
        case APIAnc_RT:
        case APIAnc_RM:
        case APIAnc_RB: layout.align = TextLayout::Align::End; break;
        case APIAnc_LT:
        case APIAnc_LM:
        case APIAnc_LB: layout.align = TextLayout::Align::Start; break;
        default: layout.align = placed.centred ? TextLayout::Align::Middle : TextLayout::Align::Start; break;
    }
    const double n = double(layout.rows.size()), f = layout.font, line = LineHeight * f;
    const double block = f + (n - 1.0) * line;  // the first row's top to the last row's baseline
    double first = 0.0;
    switch (shape.anchor) {
        case APIAnc_LT:
        case APIAnc_MT:
        case APIAnc_RT: first = -f; break;
        case APIAnc_LM:
        case APIAnc_MM:
        case APIAnc_RM: first = block / 2.0 - f; break;
        case APIAnc_LB:
        case APIAnc_MB:
        case APIAnc_RB: first = block - f; break;
        default: first = shape.middle ? (n - 1.0) / 2.0 * line : 0.0; break;
    }
    for (std::size_t i = 0; i < layout.rows.size(); ++i)
        layout.baselines.push_back(first - double(i) * line);
    return layout;
}

// A placed text's box in its own frame about its anchor: along its
// direction from `left` to `right`, across it from `bottom` up to `top`.
// Each row is an em high above its baseline and a quarter below (as high,
// centred on its line, for a text centred both ways), as wide as its
// characters.
struct TextExtent {
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
    double font = 0.0;  // its characters' height
};
TextExtent ExtentOf(const PlanShape& shape, const PlacedText& placed, const Fit& fit)
{
    const TextLayout layout = LayoutOf(shape, placed, fit);
    const double f = layout.font;
    TextExtent box;
    box.font = f;
    box.bottom = std::numeric_limits<double>::max(), box.top = std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        const double width = TextEms(layout.rows[i]) * f;
        const double from = layout.align == TextLayout::Align::Start    ? 0.0
                            : layout.align == TextLayout::Align::Middle ? -width / 2.0
                                                                        : -width;
        box.left = std::min(box.left, from), box.right = std::max(box.right, from + width);
        const double below = layout.central ? -0.625 * f : -0.25 * f, above = below + 1.25 * f;
        box.bottom = std::min(box.bottom, layout.baselines[i] + below), box.top = std::max(box.top, layout.baselines[i] + above);
    }
    return box;
}

// The corners of a placed text's box (ExtentOf).
std::array<API_Coord, 4> TextBox(const PlanShape& shape, const PlacedText& placed, const Fit& fit)
{
    const TextExtent box = ExtentOf(shape, placed, fit);
    const double cs = std::cos(shape.angle), sn = std::sin(shape.angle);
    auto corner = [&](double x, double y) { return API_Coord{placed.at.x + x * cs - y * sn, placed.at.y + x * sn + y * cs}; };
    return {corner(box.left, box.bottom), corner(box.right, box.bottom), corner(box.right, box.top), corner(box.left, box.top)};
}

// The radius a circle is drawn with, in model units at the fit's size.
double DrawnRadius(const PlanShape& circle, const Fit& fit)
{
    return circle.style == "marker" ? MarkerRadius * fit.Size() / fit.scale
                                    : std::max(circle.radius * fit.scale, 0.5) / fit.scale;
}

// The texts of every canvas placed (PlaceTexts).
std::vector<std::vector<PlacedText>> PlaceAllTexts(const std::vector<PlanCanvas>& canvases, const Fit& fit)
{
    std::vector<std::vector<PlacedText>> placed;
    placed.reserve(canvases.size());
    for (const PlanCanvas& canvas : canvases)
        placed.push_back(PlaceTexts(canvas, fit));
    return placed;
}

// Whether the text's box, with the pad it keeps from a mark, is no larger
// than the drawing (its bounds' longer side), along x and along y. A text
// larger than the drawing stays where it is: a move by its own size would
// widen the picture by as much.
bool FitsIn(const Bounds& bounds, const TextPlace& text)
{
    const double along = text.right - text.left + 2.0 * text.pad, across = text.top - text.bottom + 2.0 * text.pad;
    const double reachX = along * std::fabs(text.dx) + across * std::fabs(text.dy);
    const double reachY = along * std::fabs(text.dy) + across * std::fabs(text.dx);
    const double drawing = std::max(Scaled(bounds.minX, bounds.maxX, 1.0), Scaled(bounds.minY, bounds.maxY, 1.0));
    return reachX <= drawing && reachY <= drawing;
}

// Moves each text that would cover a mark of another element (a circle of
// the mark layer, as drawn), with its halo, to a place near its own clear of
// the marks and of the other texts (KeepTextsOffMarks): along its direction
// or a few lines across it. A dimension's segment text stays over its
// segment, on its side of the line; a text centred on a point (a marker's
// letter) stays there. The fit's bounds take in each moved text's box, at
// the fit's scale.
void ClearMarks(const std::vector<PlanCanvas>& canvases, Fit& fit, std::vector<std::vector<PlacedText>>& placed)
{
    std::vector<RoundMark> marks;
    std::vector<TextPlace> texts;
    std::vector<const PlanShape*> shapes;  // each text's
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        std::size_t t = 0;
        for (const PlanShape& shape : canvases[i].Shapes()) {
            if (shape.kind == PlanShape::Kind::Circle) {
                if (LayerOf(shape.style, shape.kind) != PlanLayer::Marker || !std::isfinite(shape.at.x) ||
                    !std::isfinite(shape.at.y))
                    continue;
                const PlanLook look = LookOf(shape.style, shape.kind);
                const double stroke = look.stroke == "none" ? 0.0 : look.strokeWidth * fit.Size() / fit.scale / 2.0;
                marks.push_back(RoundMark{shape.at, DrawnRadius(shape, fit) + stroke, i});
                continue;
            }
            if (shape.kind != PlanShape::Kind::Text)
                continue;
            const PlacedText& text = placed[i][t++];
            if (!std::isfinite(text.at.x) || !std::isfinite(text.at.y))
                continue;
            const TextExtent box = ExtentOf(shape, text, fit);
            TextPlace place;
            place.at = text.at;
            place.dx = std::cos(shape.angle), place.dy = std::sin(shape.angle);
            place.left = box.left, place.right = box.right, place.bottom = box.bottom, place.top = box.top;
            place.font = box.font;
            place.line = LineHeight * box.font;
            place.halo = HaloWidth / 2.0 * box.font;
            // The halo round its characters, and a little air.
            place.pad = (HaloWidth / 2.0 + 0.1) * box.font;
            place.room = shape.room;
            place.movable = !shape.middle && box.font > 0.0 && std::isfinite(place.dx) && std::isfinite(place.dy) &&
                            std::isfinite(box.right - box.left) && std::isfinite(box.top - box.bottom) &&
                            FitsIn(fit.bounds, place);
            place.of = i;
            place.index = t - 1;
            texts.push_back(place);
            shapes.push_back(&shape);
        }
    }
    if (texts.empty() || marks.empty())
        return;
    const Bounds& b = fit.bounds;
    KeepTextsOffMarks(texts, marks, CellBox{b.minX, b.minY, b.maxX, b.maxY}, fit.FontModel());
    for (std::size_t k = 0; k < texts.size(); ++k) {
        PlacedText& was = placed[texts[k].of][texts[k].index];
        if (texts[k].at.x == was.at.x && texts[k].at.y == was.at.y)
            continue;
        was.at = texts[k].at;
        for (const API_Coord& corner : TextBox(*shapes[k], was, fit))
            fit.bounds.Add(corner);
    }
}

// What the canvases cover at a scale: their shapes, and their markers and
// texts at the size they have at that scale (the texts where PlaceTexts
// puts them: those moved off marks are taken in at the final scale, by
// ClearMarks).
Bounds Cover(const std::vector<PlanCanvas>& canvases, const Fit& at)
{
    Bounds bounds;
    const double marker = MarkerRadius * at.Size() / at.scale;
    const std::vector<std::vector<PlacedText>> placed = PlaceAllTexts(canvases, at);
    for (std::size_t c = 0; c < canvases.size(); ++c) {
        const PlanCanvas& canvas = canvases[c];
        const std::vector<PlacedText>& texts = placed[c];
        std::size_t nextText = 0;
        for (const PlanShape& shape : canvas.Shapes()) {
            for (std::size_t p = 0; p < shape.paths.size(); ++p) {
                for (const API_Coord& point : shape.paths[p])
                    bounds.Add(point);
                ForEachEdge(shape, p, [&](const API_Coord& from, const API_Coord& to, double arc) {
                    if (arc != 0.0) {
                        for (const API_Coord& point : ArcPoints(from, to, arc))
                            bounds.Add(point);
                    }
                });
            }
            if (shape.kind == PlanShape::Kind::Circle) {
                const double r = shape.style == "marker" ? marker : shape.radius;
                bounds.Add(API_Coord{shape.at.x - r, shape.at.y - r});
                bounds.Add(API_Coord{shape.at.x + r, shape.at.y + r});
            } else if (shape.kind == PlanShape::Kind::Text) {
                bounds.Add(shape.at);
                for (const API_Coord& corner : TextBox(shape, texts[nextText++], at))
                    bounds.Add(corner);
            }
        }
    }
    return bounds;
}

Fit FitTo(const std::vector<PlanCanvas>& canvases)
{
    // The texts' size in model units depends on the scale, and the scale on
    // what the texts cover: a few rounds settle it, and the margin takes
    // what is left.
    Fit fit;
    for (int round = 0; round < 4; ++round) {
        Fit next;
        next.bounds = Cover(canvases, fit);
        if (next.bounds.Empty())
            next.bounds.Add(API_Coord{0.0, 0.0});
        // Half the longer side, which never overflows (a span past the
        // largest double); the scale is the same as from the whole side.
        const Bounds& b = next.bounds;
        const double half = std::max(Scaled(b.minX, b.maxX, 0.5), Scaled(b.minY, b.maxY, 0.5));
        next.scale = half > 0.5e-9 ? PictureSize / 2.0 / half : 100.0;
        if (round > 0 && std::fabs(next.scale - fit.scale) <= 1e-6 * fit.scale)
            return next;
        fit = next;
    }
    return fit;
}

// A point of the picture in hundredths of a pixel, as it is written; none
// when a coordinate is written otherwise.
using WrittenAt = std::optional<std::pair<long long, long long>>;
WrittenAt WrittenPoint(const API_Coord& p, const Fit& fit)
{
    const std::optional<long long> x = Hundredths(fit.X(p.x)), y = Hundredths(fit.Y(p.y));
    if (!x || !y)
        return std::nullopt;
    return std::make_pair(*x, *y);
}

// Appends the point, `written` its WrittenPoint.
void AppendPoint(std::string& d, const API_Coord& p, const WrittenAt& written, const Fit& fit)
{
    if (!written) {
        fit.AppendPoint(d, p);
        return;
    }
    AppendHundredths(d, written->first);
    d += ' ';
    AppendHundredths(d, written->second);
}

// A line to the point: "L x y", or "l dx dy" from the point before where that
// is shorter. The step is taken between the points as written, so that a
// path's points stand where they would stand written in full, and the
// shapes that share a point still meet there.
void AppendLineTo(std::string& d, const API_Coord& to, WrittenAt& at, const Fit& fit)
{
    const WrittenAt written = WrittenPoint(to, fit);
    std::string full = "L", step;
    AppendPoint(full, to, written, fit);
    if (at && written) {
        step = "l";
        AppendHundredths(step, written->first - at->first, true);
        if (written->second - at->second >= 0)
            step += ' ';
        AppendHundredths(step, written->second - at->second, true);
    }
    d += !step.empty() && step.size() < full.size() ? step : full;
    at = written;
}

void AppendPathData(std::string& d, const PlanShape& shape, const Fit& fit)
{
    for (std::size_t p = 0; p < shape.paths.size(); ++p) {
        const PlanPath& path = shape.paths[p];
        if (path.empty())
            continue;
        d += 'M';
        WrittenAt at = WrittenPoint(path[0], fit);
        AppendPoint(d, path[0], at, fit);
        std::size_t drawn = 0;
        ForEachEdge(shape, p, [&](const API_Coord& from, const API_Coord& to, double arc) {
            ++drawn;
            if (shape.kind == PlanShape::Kind::Area && drawn == path.size() && arc == 0.0)
                return;  // Z closes it
            if (arc == 0.0) {
                AppendLineTo(d, to, at, fit);
                return;
            }
            // y turns down in the picture: a counter-clockwise arc sweeps the negative way there.
            const double turn = 2.0 * std::sin(std::fabs(arc) / 2.0);
            double radius = std::hypot(to.x - from.x, to.y - from.y) / turn * fit.scale;
            if (!std::isfinite(radius))
                radius = std::hypot(Scaled(from.x, to.x, fit.scale), Scaled(from.y, to.y, fit.scale)) / turn;
            d += 'A';
            AppendNumber(d, radius);
            d += ' ';
            AppendNumber(d, radius);
            d += " 0 ";
            d += std::fabs(arc) > M_PI ? "1 " : "0 ";
            d += arc > 0.0 ? "0 " : "1 ";
            at = WrittenPoint(to, fit);
            AppendPoint(d, to, at, fit);
        });
        if (shape.kind == PlanShape::Kind::Area)
            d += "Z";
    }
}

// Appends the shape's SVG element and a line break: with its style's class,
// unless `classed` is false (a group around it carries the class).
void AppendShape(std::string& out, const PlanShape& shape, const PlacedText* placed, const Fit& fit, bool classed = true)
{
    const auto open = [&](const char* tag) {
        out += '<';
        out += tag;
        if (!classed)
            return;
        out += " class=\"";
        AppendEscaped(out, shape.style);
        out += '"';
    };
    switch (shape.kind) {
        case PlanShape::Kind::Area:
        case PlanShape::Kind::Path:
            open("path");
            out += " d=\"";
            AppendPathData(out, shape, fit);
            out += "\"/>\n";
            return;
        case PlanShape::Kind::Circle: {
            const double r = DrawnRadius(shape, fit) * fit.scale;
            open("circle");
            out += " cx=\"";
            AppendNumber(out, fit.X(shape.at.x));
            out += "\" cy=\"";
            AppendNumber(out, fit.Y(shape.at.y));
            out += "\" r=\"";
            AppendNumber(out, r);
            out += "\"/>\n";
            return;
        }
        case PlanShape::Kind::Text: {
            const PlacedText unplaced{shape.at, false};
            const PlacedText& text = placed != nullptr ? *placed : unplaced;
            const TextLayout layout = LayoutOf(shape, text, fit);
            const std::string x = Number(fit.X(text.at.x)), y = Number(fit.Y(text.at.y));
            // One row stands on its baseline; the rows of several are
            // spans of one text, which turns about its anchor.
            const bool rows = layout.rows.size() > 1;
            auto baseline = [&](std::size_t row) { return Number(fit.Y(text.at.y) - layout.baselines[row] * fit.scale); };
            open("text");
            out += " x=\"" + x + "\" y=\"" + (rows ? y : baseline(0)) + "\"";
            if (layout.align == TextLayout::Align::Middle)
                out += " text-anchor=\"middle\"";
            else if (layout.align == TextLayout::Align::End)
                out += " text-anchor=\"end\"";
            if (layout.central)
                out += " dominant-baseline=\"central\"";
            if (shape.height > 0.0)
                out += " style=\"font-size:" + Number(shape.height * fit.scale) + "px\"";
            if (shape.angle != 0.0)
                out += " transform=\"rotate(" + Number(-shape.angle * 180.0 / M_PI) + " " + x + " " + y + ")\"";
            out += '>';
            if (!rows) {
                AppendEscaped(out, shape.text);
            } else {
                for (std::size_t row = 0; row < layout.rows.size(); ++row) {
                    if (layout.rows[row].empty())
                        continue;
                    out += "<tspan x=\"" + x + "\" y=\"" + baseline(row) + "\">";
                    AppendEscaped(out, std::string(layout.rows[row]));
                    out += "</tspan>";
                }
            }
            out += "</text>\n";
            return;
        }
    }
    out += '\n';
}

// A text's halo: a light outline painted under its characters, so that it
// reads over a wall, a column or any dark fill.
std::string HaloCss()
{
    return "stroke:#ffffff;stroke-opacity:0.85;stroke-width:" + Number(HaloWidth) + "em;stroke-linejoin:round;paint-order:stroke";
}

// A style's look as a CSS rule's body, at the picture's size: a text with no
// stroke of its own has a halo.
std::string LookCss(const PlanLook& look, PlanShape::Kind kind, double size)
{
    std::string css = "fill:" + look.fill;
    if (look.fillOpacity < 1.0)
        css += ";fill-opacity:" + Number(look.fillOpacity);
    if (kind == PlanShape::Kind::Text && look.stroke == "none")
        css += ";" + HaloCss();
    else
        css += ";stroke:" + look.stroke;
    if (look.stroke != "none")
        css += ";stroke-width:" + Number(look.strokeWidth * size);
    if (!look.dash.empty()) {
        std::string dash;
        std::size_t from = 0;
        while (from < look.dash.size()) {
            std::size_t to = look.dash.find(' ', from);
            if (to == std::string::npos)
                to = look.dash.size();
            if (to > from)
                dash +=
                    (dash.empty() ? "" : " ") + Number(std::strtod(look.dash.substr(from, to - from).c_str(), nullptr) * size);
            from = to + 1;
        }
        css += ";stroke-dasharray:" + dash;
    }
    if (kind == PlanShape::Kind::Text)
        css += ";font-size:" + Number(FontSize * size) + "px";
    return css;
}

// A style name that can stand as a CSS class selector as it is.
bool PlainClass(const std::string& style)
{
    if (style.empty() || (style[0] >= '0' && style[0] <= '9') || style[0] == '-')
        return false;
    return std::all_of(style.begin(), style.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// A family in the legend: its symbol's style and kind, and its elements.
struct LegendEntry {
    std::string name, symbol;
    PlanShape::Kind kind = PlanShape::Kind::Area;
    std::size_t count = 0;
};

// The style block: a default per kind of shape, then each style drawn, and
// the legend's symbols at their full size.
std::string StyleSheet(const std::map<std::string, PlanShape::Kind>& styles, const std::set<std::string>& runStyles,
                       const std::vector<LegendEntry>& legend, const Fit& fit)
{
    const double size = fit.Size();
    std::string css = "<style>\n";
    css += "path,circle{fill:none;stroke:#000000;stroke-width:" + Number(size) + ";fill-rule:evenodd}\n";
    css += "text{font-family:sans-serif;font-size:" + Number(FontSize * size) + "px;fill:#000000;" + HaloCss() + "}\n";
    for (const auto& [style, kind] : styles) {
        // A run's class gives its look to the shapes of the elements in it
        // directly: what they would inherit from it, the rule for every
        // path and circle above would override.
        if (PlainClass(style))
            css += "." + style + (runStyles.count(style) != 0 ? ",." + style + " *" : "") + "{" +
                   LookCss(LookOf(style, kind), kind, size) + "}\n";
    }
    // The legend's symbols keep their full stroke at any scale of the plan.
    if (size < 1.0) {
        for (const LegendEntry& entry : legend) {
            if (PlainClass(entry.symbol))
                css += "#legend ." + entry.symbol + "{" + LookCss(LookOf(entry.symbol, entry.kind), entry.kind, 1.0) + "}\n";
        }
    }
    css += "#legend text{font-size:" + Number(LegendFontSize) + "px;fill:#222222;stroke:none}\n";
    css += "#legend .scale-bar{fill:none;stroke:#222222;stroke-width:1}\n";
    css += "</style>\n";
    return css;
}

// A round length for the scale bar: 1, 2 or 5 times a power of ten, at
// most `most` model units.
double RoundLength(double most)
{
    if (!(most > 0.0) || !std::isfinite(most))
        return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(most)));
    for (double step : {5.0, 2.0, 1.0}) {
        if (step * power <= most)
            return step * power;
    }
    return power;
}

std::string LengthText(double metres)
{
    char text[32];
    if (metres >= 1.0)
        std::snprintf(text, sizeof text, "%g m", metres);
    else
        std::snprintf(text, sizeof text, "%g mm", metres * 1000.0);
    return text;
}

// The legend beside the drawing at x = left: what is shown, each family
// drawn with its symbol and its count of elements, and a scale bar. Returns
// its SVG; `width` and `height` grow to hold it.
std::string Legend(const std::string& shown, const std::vector<LegendEntry>& entries, const Fit& fit, double left, double& width,
                   double& height)
{
    std::string svg = "<g id=\"legend\">\n";
    double y = Margin + LegendFontSize;
    double widest = TextEms(shown) * LegendFontSize;
    svg += "<text id=\"story\" x=\"" + Number(left) + "\" y=\"" + Number(y) + "\">" + Escape(shown) + "</text>\n";
    y += LegendRow;
    for (const LegendEntry& entry : entries) {
        // The count set apart, so that it reads as one when the name ends in a number ("沙发 24 ×1").
        const std::string label = entry.name + " ×" + std::to_string(entry.count);
        widest = std::max(widest, 24.0 + TextEms(label) * LegendFontSize);
        svg += "<g class=\"legend-entry\" data-family=\"" + Escape(entry.name) + "\" data-count=\"" +
               std::to_string(entry.count) + "\">";
        const std::string cls = "class=\"" + Escape(entry.symbol) + "\"";
        const double mid = y - LegendFontSize / 3.0;
        switch (entry.kind) {
            case PlanShape::Kind::Area:
                svg +=
                    "<rect " + cls + " x=\"" + Number(left) + "\" y=\"" + Number(mid - 5.0) + "\" width=\"16\" height=\"10\"/>";
                break;
            case PlanShape::Kind::Path: svg += "<path " + cls + " d=\"M" + Number(left) + " " + Number(mid) + "h16\"/>"; break;
            case PlanShape::Kind::Circle:
                svg += "<circle " + cls + " cx=\"" + Number(left + 8.0) + "\" cy=\"" + Number(mid) + "\" r=\"4\"/>";
                break;
            case PlanShape::Kind::Text:
                svg += "<text " + cls + " x=\"" + Number(left) + "\" y=\"" + Number(y) +
                       "\" style=\"font-size:" + Number(LegendFontSize) + "px\">Aa</text>";
                break;
        }
        svg += "<text x=\"" + Number(left + 24.0) + "\" y=\"" + Number(y) + "\">" + Escape(label) + "</text></g>\n";
        y += LegendRow;
    }
    // The scale bar: a round length of at most 150 pixels, ticked at its ends.
    const double length = RoundLength(150.0 / fit.scale);
    const double bar = length * fit.scale;
    y += LegendRow / 2.0;
    svg += "<g id=\"scale\"><path class=\"scale-bar\" d=\"M" + Number(left) + " " + Number(y - 4.0) + "v4h" + Number(bar) +
           "v-4\"/>";
    svg +=
        "<text x=\"" + Number(left) + "\" y=\"" + Number(y + LegendFontSize + 2.0) + "\">" + LengthText(length) + "</text></g>\n";
    widest = std::max(widest, bar);
    svg += "</g>\n";
    width = std::max(width, left + widest + Margin);
    height = std::max(height, y + LegendFontSize + Margin);
    return svg;
}

// The style of an element shown whose shapes, none of them a text, all have
// one style; null for any other.
const std::string* OneStyle(const PlanCanvas& canvas)
{
    const std::vector<PlanShape>& shapes = canvas.Shapes();
    if (shapes.empty())
        return nullptr;
    for (const PlanShape& shape : shapes) {
        if (shape.kind == PlanShape::Kind::Text || shape.style != shapes.front().style)
            return nullptr;
    }
    return &shapes.front().style;
}

// Two or more elements drawn in one style one after another on one layer.
struct Runs {
    std::vector<std::size_t> of;                     // of each element in drawing order: its run, numbered from 1, or 0
    std::vector<const std::string*> style{nullptr};  // of each run, by its number
};

template <typename Shown>
Runs RunsOf(const std::vector<const headless::StoredElement*>& order, const std::vector<PlanCanvas>& canvases,
            const std::vector<std::pair<int, std::size_t>>& drawOrder, const Shown& shownOf)
{
    Runs runs;
    runs.of.assign(drawOrder.size(), 0);
    auto styleAt = [&](std::size_t d) {
        const std::size_t i = drawOrder[d].second;
        return shownOf(*order[i]) ? OneStyle(canvases[i]) : nullptr;
    };
    for (std::size_t d = 0; d < drawOrder.size();) {
        const std::string* style = styleAt(d);
        std::size_t end = d + 1;
        if (style != nullptr) {
            const API_AttributeIndex layer = order[drawOrder[d].second]->element.header.layer;
            while (end < drawOrder.size() && order[drawOrder[end].second]->element.header.layer == layer) {
                const std::string* next = styleAt(end);
                if (next == nullptr || *next != *style)
                    break;
                ++end;
            }
            if (end - d >= 2) {
                runs.style.push_back(style);
                std::fill(runs.of.begin() + std::ptrdiff_t(d), runs.of.begin() + std::ptrdiff_t(end), runs.style.size() - 1);
            }
        }
        d = end;
    }
    return runs;
}

// The picture of one database: the model's (null), shown for the current
// story, or a view's, shown whole; `shown` names what it shows.
void WriteSvg(headless::Host& host, const ElementRefs& refs, const API_Guid& database, const std::string& shown, TextSink& sink)
{
    headless::Model& model = host.GetModel();
    // Each element looked up once.
    std::vector<const headless::StoredElement*> order;
    for (const API_Guid& guid : model.ElementsInOrder()) {
        const headless::StoredElement* element = model.Find(guid);
        if (element->Extras().database == database)
            order.push_back(element);
    }
    const bool plan = IsNullGuid(database);
    auto shownOf = [&](const headless::StoredElement& element) {
        return !plan || element.element.header.floorInd == model.currentStory;
    };
    const std::unique_ptr<PictureView> view = plan ? nullptr : PictureViewOf(model, database);
    if (view != nullptr)
        PaintInDepthOrder(host, *view, order);
    std::vector<PlanCanvas> canvases(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const headless::StoredElement& element = *order[i];
        if (shownOf(element))
            DrawElement(canvases[i], host, element, view.get());
    }
    Fit fit = FitTo(canvases);
    std::vector<std::vector<PlacedText>> placedTexts = PlaceAllTexts(canvases, fit);
    ClearMarks(canvases, fit, placedTexts);
    const double drawingWidth = Scaled(fit.bounds.minX, fit.bounds.maxX, fit.scale) + 2.0 * Margin;
    double width = drawingWidth;
    double height = Scaled(fit.bounds.minY, fit.bounds.maxY, fit.scale) + 2.0 * Margin;

    // Each element's layer (its lowest shape's) and its shapes in layer order.
    std::map<std::string, PlanShape::Kind> styles;
    std::vector<std::pair<int, std::size_t>> drawOrder;
    std::vector<std::vector<std::pair<int, std::size_t>>> shapeOrder(order.size());
    std::vector<LegendEntry> entries;
    std::map<std::string, std::size_t> entryOf;
    std::vector<std::pair<int, std::size_t>> layered;
    // Most shapes have the style, and most elements the family, of the one before.
    const PlanShape* lastShape = nullptr;
    int lastLayer = 0;
    const std::string* lastFamily = nullptr;
    std::size_t lastEntry = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::vector<PlanShape>& shapes = canvases[i].Shapes();
        layered.clear();
        for (std::size_t k = 0; k < shapes.size(); ++k) {
            const PlanShape& shape = shapes[k];
            if (lastShape == nullptr || shape.kind != lastShape->kind || shape.style != lastShape->style) {
                styles.try_emplace(shape.style, shape.kind);
                lastLayer = int(LayerOf(shape.style, shape.kind));
                lastShape = &shape;
            }
            layered.emplace_back(lastLayer, k);
        }
        std::stable_sort(layered.begin(), layered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        if (shapes.size() > 1)
            shapeOrder[i] = layered;
        drawOrder.emplace_back(layered.empty() ? 0 : layered.front().first, i);
        for (const PlanFamily& family : canvases[i].Families()) {
            if (lastFamily == nullptr || family.name != *lastFamily) {
                auto [it, added] = entryOf.try_emplace(family.name, entries.size());
                if (added) {
                    LegendEntry entry{family.name, family.symbol};
                    auto found = styles.find(family.symbol);
                    if (found != styles.end())
                        entry.kind = found->second;
                    entries.push_back(entry);
                }
                lastFamily = &family.name;
                lastEntry = it->second;
            }
            ++entries[lastEntry].count;
        }
    }
    std::stable_sort(drawOrder.begin(), drawOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (LegendEntry& entry : entries) {
        if (auto found = styles.find(entry.symbol); found != styles.end())
            entry.kind = found->second;
        else
            styles.emplace(entry.symbol, entry.kind);
    }
    const std::string legend = Legend(shown, entries, fit, drawingWidth, width, height);

    // Elements drawn in one style one after another on one layer stand in a
    // group that carries the style's class for their shapes: a run.
    const Runs runs = RunsOf(order, canvases, drawOrder, shownOf);
    const std::vector<std::size_t>& runOf = runs.of;
    std::set<std::string> runStyles;
    for (std::size_t run = 1; run < runs.style.size(); ++run)
        runStyles.insert(*runs.style[run]);

    std::string& svg = sink.Text();
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) + "\" height=\"" + Number(height) +
           "\" viewBox=\"0 0 " + Number(width) + " " + Number(height) + "\">\n";
    svg += StyleSheet(styles, runStyles, entries, fit);
    svg += "<rect class=\"background\" fill=\"#ffffff\" x=\"0\" y=\"0\" width=\"" + Number(width) + "\" height=\"" +
           Number(height) + "\"/>\n";
    // Marks go over every band and line, texts over everything: every mark
    // stands in the marks' group, the marks of an element drawn below the
    // marker layer first, then the elements of that layer; the texts of an
    // element drawn below the text layer stand after all groups. An
    // element's marks or texts drawn apart from it stand in a group naming it.
    std::string topMarks, topTexts;
    enum class Marks { Ahead, Open, Closed } marks = Marks::Ahead;
    // The groups of elements drawn one after another on one layer stand in
    // a group that names the layer: faint for a hidden layer.
    bool inLayer = false;
    API_AttributeIndex groupLayer = 0;
    std::string look;
    std::size_t inRun = 0;
    for (std::size_t d = 0; d < drawOrder.size(); ++d) {
        const auto [layer, i] = drawOrder[d];
        if (d + ElementRefs::LookAhead < drawOrder.size())
            refs.Prefetch(
                order[drawOrder[d + ElementRefs::LookAhead].second]->element.header.guid);  // its label, asked for ahead
        const headless::StoredElement& element = *order[i];
        const API_Elem_Head& header = element.element.header;
        if (inRun != 0 && runOf[d] != inRun) {
            svg += "</g>\n";
            inRun = 0;
        }
        // No run spans layers: at a layer's first element the one before has ended.
        if (marks == Marks::Ahead && layer >= int(PlanLayer::Marker)) {
            if (inLayer)
                svg += "</g>\n";
            inLayer = false;
            marks = Marks::Closed;
            if (!topMarks.empty() || layer == int(PlanLayer::Marker)) {
                marks = Marks::Open;
                svg += "<g id=\"marks\">\n" + topMarks;
            }
        }
        if (marks == Marks::Open && layer > int(PlanLayer::Marker)) {
            if (inLayer)
                svg += "</g>\n";
            inLayer = false;
            marks = Marks::Closed;
            svg += "</g>\n";
        }
        if (!inLayer || header.layer != groupLayer) {
            if (inLayer)
                svg += "</g>\n";
            inLayer = true;
            groupLayer = header.layer;
            look.clear();
            svg += "<g class=\"layer";
            if (const headless::AttributeRecord* layerRecord = model.FindAttribute(API_LayerID, header.layer)) {
                if (layerRecord->attr.header.flags & APILay_Hidden)
                    svg += " hidden-layer", look = " opacity=\"0.25\"";
            }
            svg += "\" data-layer=\"";
            svg += std::to_string(header.layer);
            svg += '"';
            svg += look;
            svg += ">\n";
        }
        if (runOf[d] != 0 && runOf[d] != inRun) {
            inRun = runOf[d];
            svg += "<g class=\"";
            AppendEscaped(svg, *runs.style[inRun]);
            svg += "\">\n";
        }
        // Elements of other stories keep their group but no shapes, as the
        // plan shows one story. The title names the element, as a browser
        // shows it over the element: its type, label or GUID, and part.
        const bool isShown = shownOf(element);
        std::string title = ElementTypeName(header.typeID) + " " + refs.RefOf(header.guid);
        const headless::StoredElement* named = &element;
        if (header.typeID == API_SectElemID) {
            named = model.Find(element.element.sectElem.parentGuid);
            // A section element is named after the element it shows.
            title += " of " + refs.RefOf(element.element.sectElem.parentGuid);
        }
        const Int32 partIndex = named != nullptr ? headless::LibraryPartIndexOf(named->element) : 0;
        if (const headless::LibraryPart* part = host.FindPart(partIndex))
            title += ": " + part->name.ToUtf8();
        // An element is named by its id only where its marks or texts, drawn
        // apart from it over the elements, refer to it.
        const std::vector<PlanShape>& shapes = canvases[i].Shapes();
        const bool marksOnTop = layer < int(PlanLayer::Marker), textsOnTop = layer < int(PlanLayer::Text);
        auto apartOf = [&](int shapeLayer, const PlanShape& shape) {
            if (shape.kind == PlanShape::Kind::Text)
                return textsOnTop ? &topTexts : nullptr;
            return marksOnTop && shapeLayer >= int(PlanLayer::Marker) ? &topMarks : nullptr;
        };
        bool apart = false;
        if (isShown) {
            if (shapes.size() == 1)
                apart = apartOf(layer, shapes[0]) != nullptr;
            for (const auto& [shapeLayer, k] : shapeOrder[i])
                apart = apart || apartOf(shapeLayer, shapes[k]) != nullptr;
        }
        svg += "<g";
        if (apart) {
            svg += " id=\"e";
            svg += std::to_string(i + 1);
            svg += '"';
        }
        if (!isShown) {
            svg += " class=\"other-story\" data-story=\"";
            svg += std::to_string(header.floorInd);
            svg += '"';
        }
        svg += "><title>";
        AppendEscaped(svg, title);
        svg += "</title>";
        if (isShown) {
            const std::vector<PlacedText>& texts = placedTexts[i];
            std::vector<const PlacedText*> textOf(shapes.size(), nullptr);
            for (std::size_t k = 0, t = 0; k < shapes.size(); ++k) {
                if (shapes[k].kind == PlanShape::Kind::Text)
                    textOf[k] = &texts[t++];
            }
            std::string ownMarks, ownTexts;
            auto draw = [&](int shapeLayer, std::size_t k) {
                const std::string* top = apartOf(shapeLayer, shapes[k]);
                AppendShape(top == &topTexts   ? ownTexts
                            : top == &topMarks ? ownMarks
                                               : svg,
                            shapes[k], textOf[k], fit, inRun == 0 || top != nullptr);
            };
            if (shapes.size() == 1)
                draw(layer, 0);
            for (const auto& [shapeLayer, k] : shapeOrder[i])
                draw(shapeLayer, k);
            const std::string of = "data-of=\"e" + std::to_string(i + 1) + "\"" + look + ">";
            if (!ownMarks.empty())
                topMarks += "<g class=\"marks\" " + of + ownMarks + "</g>\n";
            if (!ownTexts.empty())
                topTexts += "<g class=\"texts\" " + of + ownTexts + "</g>\n";
            // The group closes on its last shape's line.
            if (svg.back() == '\n')
                svg.pop_back();
        }
        svg += "</g>\n";
        sink.Spill();
    }
    if (inRun != 0)
        svg += "</g>\n";
    if (inLayer)
        svg += "</g>\n";
    if (marks == Marks::Open)
        svg += "</g>\n";
    else if (marks == Marks::Ahead && !topMarks.empty())
        svg += "<g id=\"marks\">\n" + topMarks + "</g>\n";
    if (!topTexts.empty())
        svg += "<g id=\"texts\">\n" + topTexts + "</g>\n";
    svg += legend;
    svg += "</svg>\n";
}

}  // namespace

void WritePlanSvg(headless::Host& host, const ElementRefs& refs, TextSink& sink)
{
    const headless::Model& model = host.GetModel();
    std::string shown = "Story " + std::to_string(model.currentStory);
    for (const headless::Story& story : model.EffectiveStories()) {
        if (story.index == model.currentStory && !story.name.IsEmpty())
            shown += ": " + story.name.ToUtf8();
    }
    WriteSvg(host, refs, API_Guid{}, shown, sink);
}

void WriteViewSvg(headless::Host& host, const ElementRefs& refs, const API_Guid& marker, TextSink& sink)
{
    WriteSvg(host, refs, headless::ViewDatabaseOf(marker), "View " + refs.RefOf(marker), sink);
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
    const bool hasExtension =
        dot != std::string::npos && dot + 4 == planPath.size() && (slash == std::string::npos || dot > slash);
    return (hasExtension ? planPath.substr(0, dot) : planPath) + "." + name + ".svg";
}

}  // namespace driver
