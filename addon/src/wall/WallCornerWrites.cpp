// Writing a corner into both objects of a solved pair.
#include "shell/PlacedPart.hpp"
#include "wall/WallCorners.hpp"
#include "wall/WallPartParams.hpp"

namespace {

// The object's side at the corner: its end (1) or its start (-1).
GSErrCode WriteSide(const API_Guid& object, int side, const char* endName, const char* startName, double kind,
                    const char* endValueName, const char* startValueName, double value)
{
    // Side 1 writes the end names and any other side the start names; a failed read or write-back
    // returns its error code.
    PlacedPart part(object);
    if (!part.IsRead())
        return part.Error();
    part.Params().SetReal(side == 1 ? endName : startName, kind);
    part.Params().SetReal(side == 1 ? endValueName : startValueName, value);
    return part.WriteBack();
}

}  // namespace

bool WallCornerSolver::SetCornerAngles(int code, GS::UniString& message)
{
    // Kind is the code except 2, which is written as -2: 1 writes 1, -1 writes -1, and both 2 and
    // -2 write -2.
    const int kind = code == 2 ? -2 : code;
    // Both objects get the first one's half angle, positive for a positive code, negative for a
    // negative one and 0 for code 0.
    const double angle = code > 0 ? first.halfAngle : code < 0 ? -first.halfAngle : 0.0;
    if (WriteSide(first.guid, firstSide, WallPavingParam::EndCorner, WallPavingParam::StartCorner, kind,
                  WallPavingParam::EndAngle, WallPavingParam::StartAngle, angle) != NoError) {
        message = GS::UniString("请暂停组合或者解锁构件图层");
        return false;
    }
    // A failed first write stops before the second, and a failed second leaves the first already
    // written.
    if (WriteSide(second.guid, secondSide, WallPavingParam::EndCorner, WallPavingParam::StartCorner, kind,
                  WallPavingParam::EndAngle, WallPavingParam::StartAngle, angle) != NoError) {
        message = GS::UniString("请暂停组合或者解锁构件图层！");
        return false;
    }
    return true;
}

bool WallCornerSolver::SetCornerTypes(int firstType, int secondType, double gap, GS::UniString& message)
{
    // Each object gets its own type, but both get the same gap.
    if (WriteSide(first.guid, firstSide, WallPavingParam::EndEdge, WallPavingParam::StartEdge, firstType,
                  WallPavingParam::EndEdgeGap, WallPavingParam::StartEdgeGap, gap) != NoError) {
        message = GS::UniString("请暂停组合或者解锁构件图层！");
        return false;
    }
    if (WriteSide(second.guid, secondSide, WallPavingParam::EndEdge, WallPavingParam::StartEdge, secondType,
                  WallPavingParam::EndEdgeGap, WallPavingParam::StartEdgeGap, gap) != NoError) {
        message = GS::UniString("请暂停组合或者解锁构件图层");
        return false;
    }
    return true;
}
