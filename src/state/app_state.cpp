/*
 * Implements AppState's methods: copying the file header in and out, moving the sheet together
 * with the list, resetting the view frame, and deriving units from the metric flag.
 */
#include "state/app_state.h"

#include "state/settings_files.h"

namespace velmora {

AppState::AppState() : DefaultFontName(FallbackFontName) {}
AppState::~AppState() = default;

DrawingHeader AppState::Header() const {
    return {DesignRoomCount, MarkCount, MetricFlag, NextElementNo};
}

void AppState::TakeHeader(const DrawingHeader& h) {
    DesignRoomCount = h.DesignRoomCount;
    MarkCount = h.MarkCount;
    MetricFlag = h.MetricFlag;
    NextElementNo = h.NextElementNo;
}

bool AppState::MoveSheet(int width, int height) {
    const CoordShift to = CoordShift::ForSheet(width, height, UnitsPerLogical);
    // MoveToShift reads Shift() from the old sheet, so the sheet fields may change only after it
    // succeeds. On failure, both the sheet and the list stay as they were.
    if (!MoveToShift(DrawingObjects, Shift(), to)) return false;
    SheetWidth = width;
    SheetHeight = height;
    return true;
}

void AppState::ResetViewFrame() {
    ZoomState = 2;
    DefaultZoom = 1;
    ViewExtX = 624;
    ViewExtY = 346;
    ViewOrgX = 0;
    ViewOrgY = 0;
}

void AppState::SetUnitsFromMetricFlag() {
    // Any flag other than 1 counts as imperial: 6 units per logical and default zoom 4, against 5
    // and 5 for metric.
    UnitsPerLogical = MetricFlag == 1 ? 5 : 6;
    DefaultZoom = MetricFlag == 1 ? 5 : 4;
}

} // namespace velmora
