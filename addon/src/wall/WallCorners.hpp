// Where two wall-paving objects meet end to end: finding the shared end, the
// kind of corner and its mitre angle, and the edge treatments the corner-join
// choices give.
#pragma once

#include <utility>

#include "ACAPinc.h"

// One segment (one object) as the corner commands see it.
struct WallStroneInfo {
    double length = 0.0;
    double angle = 0.0;  // the object's rotation; the solver makes it the direction of start -> end
    API_Coord start{};
    API_Coord end{};
    bool refSide = false;
    API_Guid guid{};
    double halfAngle = 0.0;
    API_Coord direction{};
};

// The corner-join dialog's record.
struct CornerJoinSettings {
    int mode = 1;  // 1 stone, 2 tile
    int outsideType = 1;
    int insideType = 1;
    bool flipOutside = false;
    bool flipInside = false;
    double gapOutside = 0.0;
    double gapInside = 0.0;
};

// Corner codes: 1 right-angled outside, -1 right-angled inside, 2 and -2 at
// another angle, 0 a straight joint.
class WallCornerSolver {
public:
    WallCornerSolver();
    ~WallCornerSolver();
    WallCornerSolver(const WallCornerSolver&) = delete;
    WallCornerSolver& operator=(const WallCornerSolver&) = delete;

    void SetFirst(const WallStroneInfo& info);
    void SetSecond(const WallStroneInfo& info);
    // True when the two share an end (within 2e-4 on both axes); then the
    // first ends where the second starts and the sides say which end of each
    // object (in its own direction) lies at the corner: 1 its end, -1 its start.
    bool FindSharedEnd();
    // The corner code of the ordered pair; sets both half angles.
    void ComputeCorner(int& code);

    // Write the corner kinds and mitre angles, or the treatments and the gap,
    // into both objects; false with the refusal's message.
    bool SetCornerAngles(int code, GS::UniString& message);
    bool SetCornerTypes(int firstType, int secondType, double gap, GS::UniString& message);

    const WallStroneInfo& First() const { return first; }
    int FirstSide() const { return firstSide; }
    int SecondSide() const { return secondSide; }

private:
    WallStroneInfo first, second;
    int firstSide = 0, secondSide = 0;
};

// The edge treatments (first object, second object) and the gap that the
// corner-join choices give a corner of that code; (0, 0) for a straight
// joint or an unknown kind.
struct CornerTreatment {
    int first = 0;
    int second = 0;
    double gap = 0.0;
};
CornerTreatment CornerTreatmentOf(int typeWall, int code, const CornerJoinSettings& choices);
// The treatments creation writes: stone 11, 1 and tile 7, 1 at right angles,
// 3, 3 at other angles; none at straight joints.
CornerTreatment CreationTreatmentOf(int typeWall, int code);

// Runs the pair search over the segments in list order, calling `corner`
// for every pair (i < j) that shares an end, with the ordered solver and the
// code; `corner` returns false to stop looking for partners of segment i.
template <typename Corner>
void ForEachCorner(const GS::Array<WallStroneInfo>& segments, Corner corner)
{
    WallCornerSolver solver;
    for (USize i = 0; i < segments.GetSize(); ++i) {
        for (USize j = i + 1; j < segments.GetSize(); ++j) {
            solver.SetFirst(segments[i]);
            solver.SetSecond(segments[j]);
            if (!solver.FindSharedEnd())
                continue;
            int code = 0;
            solver.ComputeCorner(code);
            if (!corner(solver, code))
                break;
        }
    }
}
