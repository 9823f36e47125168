// The edit that repeats a notified transformation on other elements.
#include "shell/ElementLinks.hpp"

namespace {

API_Coord3D At(double x, double y, double z = 0.0) { return API_Coord3D{x, y, z}; }

}  // namespace

bool EditParsFromTransform(const API_ActTranPars& tran, API_EditPars& edit)
{
    // Zeroed first, so every point a transformation does not set stays at zero.
    BNZeroMemory(edit);
    const double ox = tran.theOrigo.x, oy = tran.theOrigo.y;
    const double dx = tran.theDisp.x, dy = tran.theDisp.y, dz = tran.theDispZ;
    switch (tran.typeID) {
        case UInt32(APIEdit_Drag): edit.endC = At(dx, dy, dz); break;
        case UInt32(APIEdit_Elevate):
        case UInt32(APIEdit_VertStretch): edit.endC = At(0.0, 0.0, dz); break;
        case UInt32(APIEdit_Mirror):
            edit.begC = At(ox, oy);
            edit.endC = At(ox + tran.theAxeVector.x, oy + tran.theAxeVector.y);
            break;
        // The polygon and stretch edits all become a vector from the origin, offset by the
        // displacement.
        case UInt32(APIEdit_PolyDrag):
        case UInt32(APIEdit_PolyHeightStretch):
        case UInt32(APIEdit_Stretch):
            edit.begC = At(ox, oy);
            edit.endC = At(ox + dx, oy + dy);
            break;
        // A rotation is given by the origin, a unit step along x and the point at the rotated
        // angle; for example, cos 0 and sin 1 put endC one unit above the origin, a quarter turn.
        case UInt32(APIEdit_Rotate):
            edit.origC = At(ox, oy);
            edit.begC = At(ox + 1.0, oy);
            edit.endC = At(ox + tran.theCosA, oy + tran.theSinA);
            break;
        // A resize maps a unit length to theRatio: a ratio of 2 puts endC2 two units from the
        // origin, against endC's one.
        case UInt32(APIEdit_Resize):
            edit.begC = At(ox, oy);
            edit.endC = At(ox + 1.0, oy);
            edit.endC2 = At(ox + tran.theRatio, oy);
            break;
        default: return false;
    }
    edit.typeID = API_EditCmdID(tran.typeID);
    // The linked elements are moved, not copied.
    edit.withDelete = true;
    return true;
}
