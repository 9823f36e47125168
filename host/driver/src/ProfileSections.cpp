/*
 * Turns a profile's vector image into JSON and back. WriteProfileSection writes each hatch through
 * WriteHatch and then the hotspots; ReadProfileSection rebuilds the image hatch by hatch through
 * ReadHatch, which reads every member first and then makes one AddHatch call. A hatch keeps all
 * its boundary points in one flat coordinate list plus a list of end offsets: the writer splits
 * that list into one array per boundary, and the reader joins them again. Members that hold a
 * default (an unset pen, a global transform, a zero fill angle, no arcs) are left out on writing
 * and filled back in on reading.
 */
#include "ProfileSections.hpp"

#include <vector>

namespace driver {

namespace {

// Copies the half-open range [from, to), so from == to gives an empty array.
JsonOut Points(const std::vector<API_Coord>& points, std::size_t from, std::size_t to)
{
    JsonOut list = JsonOut::Array();
    for (std::size_t i = from; i < to; ++i)
        list.Push(JsonOut::Point(points[i]));
    return list;
}

JsonOut WriteHatch(const ProfileVectorImage::Hatch& h)
{
    JsonOut hatch = JsonOut::Object();
    hatch.Set("building_material", h.buildingMaterial)
        .Set("contour", h.contourVisible)
        .Set("contour_pen", h.contourPen.GetIndex())
        .Set("contour_line_type", h.contourLineType)
        .Set("hatch_flags", Int32(h.hatchFlags));
    if (h.fillPen.IsOverridden())
        hatch.Set("fill_pen", h.fillPen.GetPen().GetIndex());
    if (h.backgroundPen.IsOverridden())
        hatch.Set("background_pen", h.backgroundPen.GetPen().GetIndex());
    // A global transform is written as "global": true with no offset or angle, and only a local
    // one carries them.
    if (h.hatchTran.IsGlobal()) {
        hatch.Set("global", true);
    } else {
        hatch.Set("offset", JsonOut::Point(h.hatchTran.GetOffset())).Set("angle", h.hatchTran.GetAngle());
    }
    if (h.fillAngle != 0.0)
        hatch.Set("fill_angle", h.fillAngle);
    // Each pair of neighbouring end offsets marks out one boundary: ends {0, 4, 9} give
    // coords[0..4) and coords[4..9). With fewer than two ends, the array stays empty.
    JsonOut boundaries = JsonOut::Array();
    for (std::size_t b = 1; b < h.boundaryEnds.size(); ++b)
        boundaries.Push(Points(h.coords, h.boundaryEnds[b - 1], h.boundaryEnds[b]));
    hatch.Set("boundaries", std::move(boundaries));
    if (!h.arcs.empty()) {
        JsonOut arcs = JsonOut::Array();
        for (const API_PolyArc& a : h.arcs)
            arcs.Push(JsonOut::Array().Push(a.begIndex).Push(a.endIndex).Push(a.arcAngle));
        hatch.Set("arcs", std::move(arcs));
    }
    const ProfileItem& item = h.profileItem;
    JsonOut edges = JsonOut::Array();
    for (const ProfileEdgeData& e : item.edges)
        edges.Push(JsonOut::Array().Push(e.material).Push(e.pen).Push(e.lineType).Push(Int32(e.flags)));
    hatch.Set("item", JsonOut::Object()
                          .Set("priority", item.priority)
                          .Set("flags", Int32(item.flags))
                          .Set("cut_line_pen", item.cutLinePen)
                          .Set("cut_end_line_pen", item.cutEndLinePen)
                          .Set("edges", std::move(edges)));
    return hatch;
}

// Lets a pen that is absent still build an ExtendedPen (index 0), while the overridden flag
// records that it is not in use.
short ShortOr(JsonObject& o, const char* key, short otherwise)
{
    std::optional<JsonValue> v = o.Get(key);
    return v ? v->Short() : otherwise;
}

ProfileItem ReadItem(const JsonValue& value)
{
    JsonObject o = value.Object();
    ProfileItem item;
    item.priority = o.Need("priority").Int();
    item.flags = GSFlags(o.Need("flags").Integer(0, INT32_MAX));
    item.cutLinePen = o.Need("cut_line_pen").Short();
    item.cutEndLinePen = o.Need("cut_end_line_pen").Short();
    for (const JsonValue& edge : o.Need("edges").Items()) {
        // Each edge must be exactly four numbers.
        const std::vector<JsonValue> n = edge.Numbers(4, 4);
        item.edges.push_back(ProfileEdgeData{n[0].Int(), n[1].Short(), n[2].Short(), GSFlags(n[3].Integer(0, INT32_MAX))});
    }
    o.Finish();
    return item;
}

void ReadHatch(const JsonValue& value, ProfileVectorImage& image)
{
    JsonObject o = value.Object();
    const short material = o.Need("building_material").Short();
    const bool contour = o.Need("contour").Bool();
    const short contourPen = o.Need("contour_pen").Short();
    const short lineType = o.Need("contour_line_type").Short();
    const GSFlags flags = GSFlags(o.Need("hatch_flags").Integer(0, INT32_MAX));
    // Whether a pen is overridden is read from whether its key is present, which matches the
    // writer leaving out pens that are not overridden.
    const bool fillOverridden = o.Has("fill_pen"), backgroundOverridden = o.Has("background_pen");
    const VBAttr::OverriddenExtendedPen fillPen(fillOverridden, VBAttr::ExtendedPen(ShortOr(o, "fill_pen", 0)));
    const VBAttr::OverriddenExtendedPen backgroundPen(backgroundOverridden, VBAttr::ExtendedPen(ShortOr(o, "background_pen", 0)));
    GX::Pattern::HatchTran tran;
    // Only "global": true makes the transform global. "global": false, or no such key, gives a
    // local one whose offset and angle default to the origin and 0.
    if (std::optional<JsonValue> g = o.Get("global"); g && g->Bool()) {
        tran.SetGlobal();
    } else {
        const std::optional<JsonValue> offset = o.Get("offset");
        const std::optional<JsonValue> angle = o.Get("angle");
        tran.SetLocal(offset ? offset->Coord() : API_Coord{0.0, 0.0}, angle ? angle->Number() : 0.0);
    }
    const std::optional<JsonValue> fillAngle = o.Get("fill_angle");
    // Starts at 0 so that each boundary's end can be appended: boundaries of 4 and 5 points give
    // ends {0, 4, 9}, 9 coords and 2 boundaries.
    std::vector<UInt32> ends{0};
    std::vector<API_Coord> coords;
    for (const JsonValue& boundary : o.Need("boundaries").Items()) {
        for (const JsonValue& point : boundary.Items())
            coords.push_back(point.Coord());
        ends.push_back(UInt32(coords.size()));
    }
    std::vector<API_PolyArc> arcs;
    if (std::optional<JsonValue> list = o.Get("arcs")) {
        for (const JsonValue& arc : list->Items()) {
            const std::vector<JsonValue> n = arc.Numbers(3, 3);
            arcs.push_back(API_PolyArc{n[0].Int(), n[1].Int(), n[2].Number()});
        }
    }
    const ProfileItem item = ReadItem(o.Need("item"));
    o.Finish();
    // An empty "boundaries" list leaves ends as {0}, and the short-circuit reports it without
    // calling AddHatch. Empty vectors are passed as null pointers.
    if (ends.size() < 2 ||
        image.AddHatch(contour, VBAttr::ExtendedPen(contourPen), lineType, material, flags, fillPen, backgroundPen, tran,
                       UInt32(ends.size() - 1), ends.data(), UInt32(coords.size()), coords.empty() ? nullptr : coords.data(),
                       UInt32(arcs.size()), arcs.empty() ? nullptr : arcs.data(), fillAngle ? fillAngle->Number() : 0.0, item,
                       nullptr, nullptr) != NoError)
        value.Fail("a hatch needs boundaries of three points or more, and arcs on their edges");
}

}  // namespace

JsonOut WriteProfileSection(const ProfileVectorImage& image)
{
    JsonOut hatches = JsonOut::Array();
    for (USize i = 0; i < image.GetHatchCount(); ++i)
        hatches.Push(WriteHatch(image.GetHatch(i)));
    return JsonOut::Object()
        .Set("hatches", std::move(hatches))
        .Set("hotspots", Points(image.GetHotspots(), 0, image.GetHotspots().size()));
}

ProfileVectorImage ReadProfileSection(const JsonValue& section)
{
    JsonObject o = section.Object();
    ProfileVectorImage image;
    // Both "hatches" and "hotspots" are optional; leaving one out gives an image with none of it.
    if (std::optional<JsonValue> hatches = o.Get("hatches"))
        for (const JsonValue& hatch : hatches->Items())
            ReadHatch(hatch, image);
    if (std::optional<JsonValue> hotspots = o.Get("hotspots"))
        for (const JsonValue& point : hotspots->Items())
            image.AddHotspot(point.Coord());
    o.Finish();
    return image;
}

}  // namespace driver
