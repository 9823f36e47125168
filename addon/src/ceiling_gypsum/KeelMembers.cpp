// The straight members of the keel base, one object each: main, minor and
// cross keels, clips, hangers and suspension rods.
#include "ceiling_gypsum/KeelMembers.hpp"

#include <cmath>

#include "ceiling_gypsum/BoardCeilingJob.hpp"
#include "ceiling_gypsum/PlaceCeilObject.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/Pi.hpp"

namespace {

// Serves both as the search radius around a point and as the distance p is moved.
constexpr double NudgeDistance = 0.05;

}  // namespace

// Places one member with the record's values written through its layout. A null guid pointer means
// the caller does not keep the new element's GUID.
bool BoardCeilingJob::PlaceKeelMember(const API_Coord3D& position, double angle, bool mirrored,
                                      const KEELELEMENTINDEXANDVALUES& record, Int32 layer, API_Guid* guid)
{
    return PlaceCeilObject(
        *this, record.libPartIndex, position, angle, mirrored, layer,
        [&](API_AddParType** params, Int32 count) { WriteKeelRecord(params, count, record); }, guid);
}

bool BoardCeilingJob::PlaceMainKeel(API_Coord3D position, double angle, bool mirrored, KEELELEMENTINDEXANDVALUES record,
                                    Bone settings, GS::Array<API_Guid>& mainKeels)
{
    // Main keels hand their GUID array to PlaceCeilObject. LayMainKeels checks whether the array
    // grew to tell whether a keel was placed.
    return PlaceCeilObject(
        *this, record.libPartIndex, position, angle, mirrored, settings.mainKeelLayer,
        [&](API_AddParType** params, Int32 count) { WriteKeelRecord(params, count, record); }, nullptr, &mainKeels);
}

bool BoardCeilingJob::PlaceMinorKeel(API_Coord3D position, double angle, bool mirrored, KEELELEMENTINDEXANDVALUES record,
                                     Bone settings)
{
    return PlaceKeelMember(position, angle, mirrored, record, settings.minorKeelLayer, nullptr);
}

bool BoardCeilingJob::PlaceClip(API_Coord3D position, double angle, bool mirrored, KEELELEMENTINDEXANDVALUES record,
                                Bone settings, API_Guid& guid)
{
    return PlaceKeelMember(position, angle, mirrored, record, settings.clipLayer, &guid);
}

bool BoardCeilingJob::PlaceHanger(API_Coord3D position, double angle, bool mirrored, KEELELEMENTINDEXANDVALUES record,
                                  Bone settings, API_Guid& guid)
{
    // Hangers go on the clip layer, as clips do.
    return PlaceKeelMember(position, angle, mirrored, record, settings.clipLayer, &guid);
}

bool BoardCeilingJob::PlaceCrossKeels(GS::Array<API_Coord> points, double z, KEELELEMENTINDEXANDVALUES record, double minorWidth,
                                      Bone settings)
{
    GS::Array<API_Coord> starts;
    GS::Array<double> angles, lengths;
    // Points are read in start/end pairs, and an odd last point is ignored. For example, s (0,0),
    // e (1.2,0) and minorWidth 0.05 give theta 0, start (0.025,0), length 1.15 and angle -Pi/2. A
    // pair no longer than minorWidth + 0.001 leaves no piece.
    for (USize i = 0; 2 * i + 1 < points.GetSize(); ++i) {
        const API_Coord& s = points[2 * i];
        const API_Coord& e = points[2 * i + 1];
        const double theta = DirectionAngle2Pi(s, e);
        const double d = DistanceBetweenPoints(s, e);
        if (d <= minorWidth + 0.001)
            continue;
        starts.Push(API_Coord{s.x + minorWidth / 2.0 * std::cos(theta), s.y + minorWidth / 2.0 * std::sin(theta)});
        angles.Push(theta - Pi / 2.0);
        lengths.Push(d - minorWidth);
    }
    return PlaceCrossPieces(starts, angles, lengths, z, record, settings.crossKeelLayer);
}

bool BoardCeilingJob::PlaceCrossKeelEndPieces(GS::Array<API_Coord> points, double z, KEELELEMENTINDEXANDVALUES record,
                                              GS::Array<double> lengths, Bone settings)
{
    GS::Array<double> angles;
    // Every end piece is turned -Pi/2, the turn a piece heading towards +x gets in
    // PlaceCrossKeels.
    for (USize j = 0; j < points.GetSize(); ++j)
        angles.Push(-Pi / 2.0);
    // Resized to one length per start point, so an extra length beyond that is dropped.
    lengths.SetSize(points.GetSize());
    return PlaceCrossPieces(points, angles, lengths, z, record, settings.crossKeelLayer);
}

// One prepared parameter list serves every piece: each is created with the
// list as the previous piece left it, then gets its own length.
bool BoardCeilingJob::PlaceCrossPieces(const GS::Array<API_Coord>& starts, const GS::Array<double>& angles,
                                       const GS::Array<double>& lengths, double z, const KEELELEMENTINDEXANDVALUES& record,
                                       Int32 layer)
{
    CeilObjectDraft draft;
    // If the part cannot be prepared, nothing is placed and the result is false.
    if (!PrepareCeilObject(record.libPartIndex, draft))
        return false;
    bool anyAccepted = false;
    KEELELEMENTINDEXANDVALUES piece = record;
    for (USize j = 0; j < starts.GetSize(); ++j) {
        piece.lengthValue = lengths[j];
        const API_Coord3D anchor{starts[j].x, starts[j].y, z};
        // Each piece is placed mirrored. The result is true when at least one piece was created.
        if (CreateCeilObject(*this, draft, anchor, angles[j], true, layer,
                             [&](API_AddParType** params, Int32 count) { WriteKeelRecord(params, count, piece); }))
            anyAccepted = true;
    }
    return anyAccepted;
}

bool BoardCeilingJob::PlaceRod(API_Coord3D position, const PartParamLayout& rod, const NamedNumbers& numbers,
                               const NamedTexts& texts, Bone settings, API_Guid& guid)
{
    // A rod has no keel record; its values are written by name through its own layout.
    return PlaceCeilObject(
        *this, rod.LibPartIndex(), position, 0.0, false, settings.rodLayer,
        [&](API_AddParType** params, Int32 count) { WriteNamedValues(PartParams(params, count, rod), numbers, texts); }, &guid);
}

bool NudgeAwayFromPoints(const GS::Array<API_Coord3D>& points, API_Coord& p)
{
    const API_Coord p0 = p;
    for (const API_Coord3D& q : points) {
        if (DistanceBetweenPoints(API_Coord{q.x, q.y}, p0) < NudgeDistance) {
            // Only x moves. p goes to -x when the near point lies to its right, and to +x
            // otherwise, including when both share the same x.
            p.x += q.x > p0.x ? -NudgeDistance : NudgeDistance;
            return true;
        }
    }
    return false;
}

namespace {

std::vector<API_Coord> PlanPoints(const GS::Array<API_Coord3D>& points)
{
    std::vector<API_Coord> plan;
    plan.reserve(points.GetSize());
    for (const API_Coord3D& q : points)
        plan.push_back(API_Coord{q.x, q.y});
    return plan;
}

}  // namespace

// points must be filled before the grid is built over them. This relies on points being declared
// before grid.
NearbyClips::NearbyClips(const GS::Array<API_Coord3D>& clips) : points(PlanPoints(clips)), grid(points, NudgeDistance) {}

bool NearbyClips::Nudge(API_Coord& p) const
{
    // The first clip in the list that is close enough, as the whole-list scan finds it.
    Int32 first = -1;
    // The query box reaches NudgeDistance around p, and exact distances are checked inside it.
    // Keeping the lowest id matches the first hit of the whole-list scan.
    grid.ForEachInBox(p.x - NudgeDistance, p.y - NudgeDistance, p.x + NudgeDistance, p.y + NudgeDistance, [&](Int32 id) {
        if ((first < 0 || id < first) && DistanceBetweenPoints(points[std::size_t(id)], p) < NudgeDistance)
            first = id;
    });
    if (first < 0)
        return false;
    p.x += points[std::size_t(first)].x > p.x ? -NudgeDistance : NudgeDistance;
    return true;
}
