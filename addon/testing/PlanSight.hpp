// What a user sees of a plan picture: for each style, the elements that draw
// a shape of it which shows. A shape is looked at in sample points: a
// circle's centre and points within and on its rim, a path's points and
// eight along each of its edges, a filled area's inside too. A point is
// covered when it lies inside or on the edge of a later path filled opaque
// (even-odd), or of a later text's box with its halo (each row an em high
// above its baseline and a quarter below, 0.6 em a character, a wide one an
// em, and round it half the halo's stroke width). A line or an area shows
// when any of its points is not covered (an element's own texts over its
// line are how it shows itself); a mark (a circle in the marks' group
// `<g id="marks">`: a dot or a ring standing on what it marks) only when none
// of its points is: a mark half hidden under a text is not one a user can
// tell. A closed path that encloses nothing (a box of no height) and a path
// of no length show nothing. A circle covers nothing.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "PlanLegend.hpp"
#include "PlanPaths.hpp"

namespace zarvotest {

// A shape as painted, in paint order.
struct PaintedShape {
    std::string style;
    std::size_t element = 0;                       // its element group, numbered from 1 in the picture's order; 0: none
    bool covers = false;                           // a filled shape that hides what lies under it
    std::vector<std::vector<PicturePoint>> rings;  // a path's subpaths; a circle's none
    PicturePoint centre;                           // a circle's, or a text's anchor
    double radius = 0.0;
    bool isText = false, closed = false, filled = false;
    bool mark = false;                             // a circle among the marks: seen only whole
    std::vector<std::vector<PicturePoint>> boxes;  // a text's: each row's corners
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
};

// Of one style: the elements that draw it, and those of them a user sees it of.
struct StyleSight {
    std::set<std::size_t> drawn, seen;
};

namespace detail {

// The attribute's value in a tag, or none.
inline bool Attribute(const std::string& tag, const char* name, std::string& value)
{
    const std::string key = std::string(" ") + name + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos)
        return false;
    const std::size_t from = at + key.size();
    value = tag.substr(from, tag.find('"', from) - from);
    return true;
}

// The fill and its opacity, and a text's size and halo (its stroke's width
// in ems), each class rule of the style block gives.
struct Fill {
    bool none = true;
    double opacity = 1.0;
    double fontSize = 0.0;
    double halo = -1.0;  // none given
};

// A rule's text halo: the width of its stroke in ems, 0 for none, -1 when it says nothing of it.
inline double Halo(const std::string& body)
{
    std::smatch m;
    if (std::regex_search(body, m, std::regex(R"re((?:^|;)stroke:none)re")))
        return 0.0;
    if (std::regex_search(body, m, std::regex(R"re((?:^|;)stroke-width:([\d.]+)em)re")))
        return std::stod(m[1]);
    return -1.0;
}

inline std::map<std::string, Fill> ClassFills(const std::string& svg)
{
    std::map<std::string, Fill> fills;
    const std::size_t begin = svg.find("<style>"), end = svg.find("</style>");
    if (begin == std::string::npos || end == std::string::npos)
        return fills;
    const std::string css = svg.substr(begin, end - begin);
    static const std::regex rule(R"re(\n\.([\w-]+)(?:,\.[\w-]+ \*)?\{([^}]*)\})re");
    for (auto it = std::sregex_iterator(css.begin(), css.end(), rule); it != std::sregex_iterator(); ++it) {
        const std::string body = (*it)[2];
        Fill fill;
        std::smatch m;
        if (std::regex_search(body, m, std::regex(R"re((?:^|;)fill:([^;]*))re")))
            fill.none = m[1] == "none";
        if (std::regex_search(body, m, std::regex(R"re((?:^|;)fill-opacity:([\d.]+))re")))
            fill.opacity = std::stod(m[1]);
        if (std::regex_search(body, m, std::regex(R"re((?:^|;)font-size:([\d.]+)px)re")))
            fill.fontSize = std::stod(m[1]);
        fill.halo = Halo(body);
        fills[(*it)[1]] = fill;
    }
    std::smatch m;
    if (std::regex_search(css, m, std::regex(R"re(\ntext\{[^}]*font-size:([\d.]+)px)re")))
        fills["text"].fontSize = fills["text"].fontSize > 0.0 ? fills["text"].fontSize : std::stod(m[1]);
    fills[""].fontSize =
        std::regex_search(css, m, std::regex(R"re(\ntext\{[^}]*font-size:([\d.]+)px)re")) ? std::stod(m[1]) : 12.0;
    fills[""].halo = std::regex_search(css, m, std::regex(R"re(\ntext\{([^}]*)\})re")) ? Halo(m[1]) : -1.0;
    return fills;
}

// A text's width in ems: a wide (CJK) character one em, any other 0.6.
inline double TextEms(const std::string& text)
{
    double ems = 0.0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80)
            ems += c >= 0xE2 ? 1.0 : 0.6;
    }
    return ems;
}

// The box of a row of text on its baseline at (x, y) in the picture (y down),
// `pad` wider on each side (its halo), turned by `degrees` about (cx, cy) as
// its transform turns it.
inline std::vector<PicturePoint> RowBox(double x, double y, double width, double font, double pad, const std::string& anchor,
                                        bool central, double degrees, const PicturePoint& about)
{
    const double left = (anchor == "middle" ? x - width / 2.0 : anchor == "end" ? x - width : x) - pad;
    const double top = (central ? y - 0.625 * font : y - font) - pad,
                 bottom = (central ? y + 0.625 * font : y + 0.25 * font) + pad;
    width += 2.0 * pad;
    std::vector<PicturePoint> box{{left, top}, {left + width, top}, {left + width, bottom}, {left, bottom}};
    const double a = degrees * M_PI / 180.0, cs = std::cos(a), sn = std::sin(a);
    for (PicturePoint& p : box) {
        const double dx = p.x - about.x, dy = p.y - about.y;
        p = PicturePoint{about.x + dx * cs - dy * sn, about.y + dx * sn + dy * cs};
    }
    return box;
}

// Inside the rings by the even-odd rule, and more than `edge` from each of their edges.
inline bool StrictlyInside(const PicturePoint& p, const std::vector<std::vector<PicturePoint>>& rings, double edge)
{
    return InsideByEvenOdd(p, rings, edge, false);
}

inline bool Covers(const PaintedShape& over, const PicturePoint& p)
{
    if (p.x < over.minX || p.x > over.maxX || p.y < over.minY || p.y > over.maxY)
        return false;
    if (over.isText)
        return std::any_of(over.boxes.begin(), over.boxes.end(),
                           [&p](const std::vector<PicturePoint>& box) { return InsideOrOn(p, {box}, 0.01); });
    return InsideOrOn(p, over.rings, 0.01);
}

// Where a shape is looked at.
inline std::vector<PicturePoint> SamplesOf(const PaintedShape& shape)
{
    std::vector<PicturePoint> samples{shape.centre};
    if (shape.isText)
        return samples;
    if (shape.rings.empty()) {
        for (double within : {0.5, 0.9, 1.0}) {
            for (int k = 0; k < 8; ++k)
                samples.push_back(PicturePoint{shape.centre.x + within * shape.radius * std::cos((k + 0.5) * M_PI / 4.0),
                                               shape.centre.y + within * shape.radius * std::sin((k + 0.5) * M_PI / 4.0)});
        }
        return samples;
    }
    samples.clear();
    for (const std::vector<PicturePoint>& ring : shape.rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            samples.push_back(ring[i]);
            if (i + 1 < ring.size() || shape.closed) {
                const PicturePoint& next = ring[(i + 1) % ring.size()];
                for (int k = 0; k < 8; ++k) {
                    const double t = (k + 0.5) / 8.0;
                    samples.push_back(PicturePoint{ring[i].x + (next.x - ring[i].x) * t, ring[i].y + (next.y - ring[i].y) * t});
                }
            }
        }
    }
    if (shape.filled) {
        // A filled area is seen through its inside: a grid of points in it.
        constexpr int Steps = 12;
        for (int i = 1; i < Steps; ++i) {
            for (int j = 1; j < Steps; ++j) {
                const PicturePoint p{shape.minX + (shape.maxX - shape.minX) * i / Steps,
                                     shape.minY + (shape.maxY - shape.minY) * j / Steps};
                if (StrictlyInside(p, shape.rings, 0.0))
                    samples.push_back(p);
            }
        }
    }
    return samples;
}

// Whether a shape shows anything: a closed path encloses some area (a
// hundredth of a square pixel), an open one has some length (a hundredth of
// a pixel), a circle some radius.
inline bool HasExtent(const PaintedShape& shape)
{
    if (shape.rings.empty())
        return shape.radius >= 0.01;
    double area = 0.0, length = 0.0;
    for (const std::vector<PicturePoint>& ring : shape.rings) {
        double twice = 0.0;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const PicturePoint& a = ring[i];
            const PicturePoint& b = ring[(i + 1) % ring.size()];
            twice += a.x * b.y - b.x * a.y;
            if (i + 1 < ring.size())
                length += std::hypot(b.x - a.x, b.y - a.y);
        }
        area += std::fabs(twice) / 2.0;
    }
    return shape.closed ? area >= 0.01 : length >= 0.01;
}

}  // namespace detail

// The shapes of the drawing (the legend left out) in the order they are painted.
inline std::vector<PaintedShape> PaintedShapes(const std::string& svg)
{
    const std::map<std::string, detail::Fill> fills = detail::ClassFills(svg);
    const std::string drawing = svg.substr(0, svg.find("<g id=\"legend\">"));
    struct Group {
        std::string run;  // the class it gives its shapes
        double opacity = 1.0;
        std::size_t element = 0;
        bool marks = false;  // in the marks' group
    };
    std::vector<Group> groups{Group{}};
    std::map<std::string, std::size_t> elementOfId;
    std::size_t elements = 0;
    std::vector<PaintedShape> shapes;
    for (std::size_t lt = drawing.find('<'); lt != std::string::npos; lt = drawing.find('<', lt + 1)) {
        const std::size_t gt = drawing.find('>', lt);
        const std::string tag = drawing.substr(lt, gt + 1 - lt);
        if (tag == "</g>") {
            if (groups.size() > 1)
                groups.pop_back();
            continue;
        }
        std::string value;
        if (tag.compare(0, 2, "<g") == 0 && (tag[2] == '>' || tag[2] == ' ')) {
            Group group = groups.back();
            if (detail::Attribute(tag, "opacity", value))
                group.opacity *= std::stod(value);
            if (detail::Attribute(tag, "id", value) && value == "marks")
                group.marks = true;
            if (drawing.compare(gt + 1, 7, "<title>") == 0) {
                group.element = ++elements;
                if (detail::Attribute(tag, "id", value))
                    elementOfId[value] = group.element;
            } else if (detail::Attribute(tag, "data-of", value)) {
                group.element = elementOfId[value];
            } else if (detail::Attribute(tag, "class", value) && value.find(' ') == std::string::npos && value != "layer" &&
                       value != "marks" && value != "texts") {
                group.run = value;
            }
            groups.push_back(group);
            continue;
        }
        const bool path = tag.compare(0, 6, "<path ") == 0, circle = tag.compare(0, 8, "<circle ") == 0,
                   text = tag.compare(0, 6, "<text ") == 0;
        if (!path && !circle && !text)
            continue;
        PaintedShape shape;
        shape.element = groups.back().element;
        shape.style = detail::Attribute(tag, "class", value) ? value : groups.back().run;
        shape.isText = text;
        const auto fill = fills.find(shape.style);
        shape.filled = !text && fill != fills.end() && !fill->second.none;
        shape.covers = (text || (path && shape.filled)) && (text ? 1.0 : fill->second.opacity) * groups.back().opacity >= 1.0;
        if (path && detail::Attribute(tag, "d", value)) {
            shape.closed = value.find('Z') != std::string::npos;
            for (const PictureSubpath& subpath : SubpathsOf(value))
                shape.rings.push_back(PointsOf(subpath));
        } else if (circle) {
            std::string x, y, r;
            detail::Attribute(tag, "cx", x), detail::Attribute(tag, "cy", y), detail::Attribute(tag, "r", r);
            shape.centre = PicturePoint{std::stod(x), std::stod(y)};
            shape.radius = std::stod(r);
            shape.mark = groups.back().marks;
        } else if (text) {
            std::string x, y, anchor, turn, size;
            detail::Attribute(tag, "x", x), detail::Attribute(tag, "y", y), detail::Attribute(tag, "text-anchor", anchor);
            shape.centre = PicturePoint{std::stod(x), std::stod(y)};
            double font = fill != fills.end() && fill->second.fontSize > 0.0 ? fill->second.fontSize : fills.at("").fontSize;
            if (detail::Attribute(tag, "style", size) && size.compare(0, 10, "font-size:") == 0)
                font = std::stod(size.substr(10));
            const double halo = fill != fills.end() && fill->second.halo >= 0.0 ? fill->second.halo : fills.at("").halo;
            const double pad = std::max(0.0, halo) * font / 2.0;
            double degrees = 0.0;
            if (detail::Attribute(tag, "transform", turn) && turn.compare(0, 7, "rotate(") == 0)
                degrees = std::stod(turn.substr(7));
            const bool central = tag.find("dominant-baseline=\"central\"") != std::string::npos;
            const std::size_t end = drawing.find("</text>", gt);
            const std::string content = drawing.substr(gt + 1, end - gt - 1);
            static const std::regex row(R"re(<tspan x="([-\d.]+)" y="([-\d.]+)">([^<]*)</tspan>)re");
            for (auto it = std::sregex_iterator(content.begin(), content.end(), row); it != std::sregex_iterator(); ++it)
                shape.boxes.push_back(detail::RowBox(std::stod((*it)[1]), std::stod((*it)[2]), detail::TextEms((*it)[3]) * font,
                                                     font, pad, anchor, central, degrees, shape.centre));
            if (content.find('<') == std::string::npos)
                shape.boxes.push_back(detail::RowBox(shape.centre.x, shape.centre.y, detail::TextEms(content) * font, font, pad,
                                                     anchor, central, degrees, shape.centre));
            shape.rings = shape.boxes;  // its bounds; a text is looked at on its anchor alone
        }
        shape.minX = shape.maxX = shape.centre.x, shape.minY = shape.maxY = shape.centre.y;
        if (!shape.rings.empty()) {
            shape.minX = shape.minY = 1e300, shape.maxX = shape.maxY = -1e300;
            for (const std::vector<PicturePoint>& ring : shape.rings) {
                for (const PicturePoint& p : ring) {
                    shape.minX = std::min(shape.minX, p.x), shape.maxX = std::max(shape.maxX, p.x);
                    shape.minY = std::min(shape.minY, p.y), shape.maxY = std::max(shape.maxY, p.y);
                }
            }
        }
        shape.minX -= shape.radius, shape.minY -= shape.radius, shape.maxX += shape.radius, shape.maxY += shape.radius;
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

// Whether a user sees the shape: a mark with none of its sample points
// covered by a later shape of another element, anything else with one of
// them not covered; a shape of no extent (a closed path enclosing nothing,
// a path of no length) never.
inline bool InSight(const std::vector<PaintedShape>& shapes, std::size_t index)
{
    const PaintedShape& shape = shapes[index];
    if (!shape.isText && !detail::HasExtent(shape))
        return false;
    std::vector<const PaintedShape*> over;
    for (std::size_t k = index + 1; k < shapes.size(); ++k) {
        const PaintedShape& later = shapes[k];
        if (later.covers && later.element != shape.element && later.minX <= shape.maxX && shape.minX <= later.maxX &&
            later.minY <= shape.maxY && shape.minY <= later.maxY)
            over.push_back(&later);
    }
    const std::vector<PicturePoint> samples = detail::SamplesOf(shape);
    const auto clear = [&over](const PicturePoint& p) {
        return std::none_of(over.begin(), over.end(), [&p](const PaintedShape* o) { return detail::Covers(*o, p); });
    };
    return shape.mark ? std::all_of(samples.begin(), samples.end(), clear) : std::any_of(samples.begin(), samples.end(), clear);
}

// For each style drawn: the elements that draw it, and those that show it.
inline std::map<std::string, StyleSight> SightOf(const std::string& svg)
{
    const std::vector<PaintedShape> shapes = PaintedShapes(svg);
    std::map<std::string, StyleSight> sight;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].element == 0 || shapes[i].style.empty())
            continue;
        StyleSight& of = sight[shapes[i].style];
        of.drawn.insert(shapes[i].element);
        if (of.seen.count(shapes[i].element) == 0 && InSight(shapes, i))
            of.seen.insert(shapes[i].element);
    }
    return sight;
}

// Each legend symbol's count, the counts of the families drawn with it added
// up (the host library's objects share a symbol, each under its part's name).
inline std::map<std::string, std::size_t> LegendCountsBySymbol(const std::string& svg)
{
    std::map<std::string, std::size_t> counts;
    for (const auto& [family, entry] : LegendOf(svg))
        counts[entry.symbol] += entry.count;
    return counts;
}

// Each legend symbol's elements in sight: what LegendCountsBySymbol() should find.
inline std::map<std::string, std::size_t> SeenBySymbol(const std::string& svg)
{
    const std::map<std::string, StyleSight> sight = SightOf(svg);
    std::map<std::string, std::size_t> seen;
    for (const auto& [symbol, count] : LegendCountsBySymbol(svg)) {
        const auto found = sight.find(symbol);
        seen[symbol] = found == sight.end() ? 0 : found->second.seen.size();
    }
    return seen;
}

}  // namespace zarvotest
