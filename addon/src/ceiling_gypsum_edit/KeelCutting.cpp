#include "ceiling_gypsum_edit/KeelCutting.hpp"

#include <cmath>

#include "ceiling_gypsum_edit/KeelSweep.hpp"
#include "ceiling_gypsum_edit/PartPlacement.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "shell/HeldMemo.hpp"
#include "geometry/Pi.hpp"

namespace {

constexpr double Tolerance = 0.001;

double Reduced(double angle) { return angle > Pi + Tolerance ? angle - Pi : angle; }

// Deletes the groups' surplus pieces in one call; when the host refuses that
// (a piece it may not delete), group by group, so that the others still go.
void DeleteSurplusKeels(const GS::Array<GS::Array<API_Guid>>& surpluses)
{
    GS::Array<API_Guid> all;
    for (const GS::Array<API_Guid>& surplus : surpluses)
        for (const API_Guid& guid : surplus)
            all.Push(guid);
    if (all.IsEmpty() || ACAPI_Element_Delete(all) == NoError)
        return;
    for (const GS::Array<API_Guid>& surplus : surpluses)
        ACAPI_Element_Delete(surplus);
}

}  // namespace

void GroupParallelKeels(Int32 libPartIndex, const GS::Array<API_Element>& keels, GS::Array<KeelGroup>& groups)
{
    struct Key {
        API_Coord position;
        double angle;
    };
    std::vector<Key> keys;
    for (const API_Element& keel : keels) {
        if (keel.object.libInd != libPartIndex)
            continue;
        const double angle = Reduced(keel.object.angle);
        bool joined = false;
        for (std::size_t g = 0; g < keys.size() && !joined; ++g) {
            const Key& key = keys[g];
            if (std::fabs(angle - key.angle) >= Tolerance)
                continue;
            const double d = Reduced(DirectionAngle2Pi(keel.object.pos, key.position));
            if (std::fabs(std::fabs(d - key.angle) - Pi / 2.0) < Tolerance) {
                groups[USize(g)].members.Push(keel.header.guid);
                joined = true;
            }
        }
        if (!joined) {
            keys.push_back(Key{keel.object.pos, angle});
            groups.Push(KeelGroup{keel.header.guid, {keel.header.guid}});
        }
    }
}

void CutKeelsByOutline(const GS::Array<KeelGroup>& groups, const GS::HashTable<API_Guid, API_Element>& keels,
                       const FlatContourList& outline, KEELELEMENTINDEXANDVALUES record)
{
    // The surplus pieces of every group go in one deletion at the end: the
    // host's deletion looks through the whole model once per call.
    GS::Array<GS::Array<API_Guid>> surpluses;
    for (const KeelGroup& group : groups) {
        const API_Element* key = keels.GetPtr(group.key);
        if (key == nullptr)
            continue;
        const GS::Array<API_Coord> points = LinePiecesInOutline(key->object.pos, key->object.angle - Pi / 2.0, outline);
        const USize n = points.GetSize() / 2;
        if (n == 0)
            continue;
        const USize m = group.members.GetSize();
        for (USize j = 0; j < n && j < m; ++j) {
            const API_Element* keel = keels.GetPtr(group.members[j]);
            if (keel == nullptr)
                continue;
            API_Element refit = *keel;
            refit.object.pos = points[2 * j];
            refit.object.angle = DirectionAngle2Pi(points[2 * j], points[2 * j + 1]) - Pi / 2.0;
            record.lengthValue = PointToPointDistance(points[2 * j], points[2 * j + 1]);
            SetElementLength(refit, record);
        }
        if (m > n) {
            GS::Array<API_Guid> surplus;
            for (USize j = n; j < m; ++j)
                surplus.Push(group.members[j]);
            surpluses.Push(surplus);
            continue;
        }
        if (m == n)
            continue;
        HeldMemo memo(key->header.guid, APIMemoMask_AddPars);
        if (memo.Error() == NoError) {
            const PartParams params(memo->params, record.layout);
            for (USize j = m; j < n; ++j) {
                API_Element copy = *key;
                copy.object.pos = points[2 * j];
                copy.object.angle = DirectionAngle2Pi(points[2 * j], points[2 * j + 1]) - Pi / 2.0;
                params.SetReal(KeelParamNames[KeelParam_Length], PointToPointDistance(points[2 * j], points[2 * j + 1]));
                ACAPI_Element_Create(&copy, memo.Get());
            }
        }
    }
    DeleteSurplusKeels(surpluses);
}
