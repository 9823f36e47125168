/*
 * Works out which model axis runs across the current section or elevation window, and which way.
 * It reads the window's database, the marker element that database is linked to, and the first
 * points of the marker's cut and depth lines. ClassifyViewDirection then turns their difference
 * into an ElevationViewFrame.
 */
#include "annotation/ElevationViewFrame.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/ReadElement.hpp"

#include <cmath>

#include "geometry/Pi.hpp"

namespace {

constexpr double Tolerance = 1e-5;

}  // namespace

double ElevationViewFrame::FaceOnAngle() const { return looksAlongX ? Pi / 2.0 : 0.0; }

ViewFrameStatus ClassifyViewDirection(double dx, double dy, ElevationViewFrame& frame)
{
    if (std::fabs(dy) <= Tolerance && dx != 0.0) {
        frame.looksAlongX = true;
        // Direction (3, 0) gives looksAlongX with sign -1, so H is -y; direction (-3, 0) gives +y.
        frame.sign = dx > 0.0 ? -1.0 : 1.0;
        return ViewFrameStatus::Ok;
    }
    if (std::fabs(dx) <= Tolerance && dy != 0.0) {
        frame.looksAlongX = false;
        // Direction (0, -2) gives sign -1, so H is -x.
        frame.sign = dy > 0.0 ? 1.0 : -1.0;
        return ViewFrameStatus::Ok;
    }
    // A zero vector, or one that is off both axes by more than 1e-5, lands here.
    return ViewFrameStatus::NotAxisParallel;
}

ViewFrameStatus ReadCurrentViewFrame(ElevationViewFrame& frame)
{
    API_WindowInfo window;
    BNZeroMemory(window);
    if (ACAPI_Database(APIDb_GetCurrentWindowID, &window, nullptr, nullptr) != NoError)
        return ViewFrameStatus::MarkerUnreadable;
    API_DatabaseInfo database;
    BNZeroMemory(database);
    database.databaseUnId = window.databaseUnId;
    if (ACAPI_Database(APIDb_GetDatabaseInfoID, &database, nullptr, nullptr) != NoError)
        return ViewFrameStatus::MarkerUnreadable;

    API_Element marker;
    if (database.linkedElement == APINULLGuid || !ReadElement(database.linkedElement, marker))
        return ViewFrameStatus::MarkerUnreadable;
    const HeldMemo memo(marker.header.guid, APIMemoMask_SectionSegments);
    if (memo.Error() != NoError || BMTypedCount(memo->sectionSegmentMainCoords) < 1 ||
        BMTypedCount(memo->sectionSegmentDepthCoords) < 1)
        return ViewFrameStatus::MarkerUnreadable;
    // Only the first main and depth coordinates are used; the count checks above keep these reads
    // inside the arrays.
    const API_Coord cut = (*memo->sectionSegmentMainCoords)[0];
    const API_Coord depth = (*memo->sectionSegmentDepthCoords)[0];
    const API_Coord direction{depth.x - cut.x, depth.y - cut.y};
    return ClassifyViewDirection(direction.x, direction.y, frame);
}
