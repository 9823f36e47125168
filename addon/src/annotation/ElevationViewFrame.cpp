#include "annotation/ElevationViewFrame.hpp"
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
        frame.sign = dx > 0.0 ? -1.0 : 1.0;
        return ViewFrameStatus::Ok;
    }
    if (std::fabs(dx) <= Tolerance && dy != 0.0) {
        frame.looksAlongX = false;
        frame.sign = dy > 0.0 ? 1.0 : -1.0;
        return ViewFrameStatus::Ok;
    }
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
    API_ElementMemo memo;
    BNZeroMemory(memo);
    const bool read = ACAPI_Element_GetMemo(marker.header.guid, &memo, APIMemoMask_SectionSegments) == NoError &&
                      BMTypedCount(memo.sectionSegmentMainCoords) >= 1 && BMTypedCount(memo.sectionSegmentDepthCoords) >= 1;
    API_Coord direction{};
    if (read) {
        const API_Coord cut = (*memo.sectionSegmentMainCoords)[0];
        const API_Coord depth = (*memo.sectionSegmentDepthCoords)[0];
        direction = {depth.x - cut.x, depth.y - cut.y};
    }
    ACAPI_DisposeElemMemoHdls(&memo);
    if (!read) return ViewFrameStatus::MarkerUnreadable;
    return ClassifyViewDirection(direction.x, direction.y, frame);
}
