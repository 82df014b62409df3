#include "building/wall_ahead.h"

#include "tools/line_ahead.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora {

namespace {

// Where along the ray (u) the segment is met, or nothing when it does not cross the ray's line.
std::optional<std::int64_t> MeetingPoint(const RayFrameSegment& s, std::int64_t margin) {
    if (s.V1 == 0 && s.V2 == 0) { // along the ray: its nearer end, when the whole wall is ahead
        const std::int64_t lo = std::min(s.U1, s.U2);
        if (lo <= margin) return std::nullopt;
        return lo;
    }
    if ((s.V1 > 0 && s.V2 > 0) || (s.V1 < 0 && s.V2 < 0)) return std::nullopt;
    // u at v = 0 by similar triangles, to the nearest unit; V1 != V2 here.
    const std::int64_t num = s.U1 * (s.V2 - s.V1) - s.V1 * (s.U2 - s.U1);
    return std::llround(static_cast<double>(num) / static_cast<double>(s.V2 - s.V1));
}

} // namespace

std::optional<int> DistanceToWallAhead(const TFlist& list, int view, Point from, int direction, int margin) {
    std::optional<std::int64_t> nearest;
    for (int i = FloorRecordCount; i < list.ObjectCount(); ++i) {
        const TObj& w = *list.At(i);
        if (w.Kind != 100 || w.View != view) continue;
        const std::optional<std::int64_t> u =
            MeetingPoint(InRayFrame({w.X1, w.Y1}, {w.X2, w.Y2}, from, direction), margin);
        if (u && *u > margin && (!nearest || *u < *nearest)) nearest = u;
    }
    if (!nearest || *nearest > INT32_MAX) return std::nullopt;
    return static_cast<int>(*nearest);
}

} // namespace velmora
