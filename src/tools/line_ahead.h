// How far a plain line drawn by an arrow can go before it meets a line or a wall of the view: offered as
// the length of the next line, so a line typed from a wall reaches the wall across the room.
#pragma once

#include "model/object_list.h"
#include "platform/canvas.h"

#include <cstdint>
#include <optional>

namespace velmora {

// A segment's ends in the frame of a ray from `from` in direction (1 up, 2 right, 3 down, 4 left; y grows
// upwards): U along the ray, V across it.
struct RayFrameSegment {
    std::int64_t U1, V1, U2, V2;
};
RayFrameSegment InRayFrame(Point a, Point b, Point from, int direction);

// The distance from `from` along direction (1 up, 2 right, 3 down, 4 left; y grows upwards) to the nearest
// line the ray crosses more than margin ahead: plain lines (kind 1), the innermost line of external walls
// (kind 100) and both lines of internal walls (kind 150). A line the ray only touches at an end, or runs
// along, does not count. Nothing when no line lies ahead.
std::optional<int> DistanceToLineAhead(const TFlist& list, int view, Point from, int direction, int margin);

} // namespace velmora
