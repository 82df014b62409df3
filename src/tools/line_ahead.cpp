#include "tools/line_ahead.h"

#include "model/drawing_objects.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace velmora {

namespace {

struct Segment {
    Point A, B;
};

// The lines of an object that stop a line drawn across them.
std::vector<Segment> StoppingLines(const TObj& o) {
    if (o.Kind == 1) return {{{o.X1, o.Y1}, {o.X2, o.Y2}}};
    if (o.Kind == 100 && o.Class() == ObjClass::Extwall) {
        const auto& w = static_cast<const TExtwallobj&>(o);
        // The innermost line: the first inner line of a solid wall, the third of a cavity wall.
        if (w.Cavity < 1) return {{{w.Face1X1, w.Face1Y1}, {w.Face1X2, w.Face1Y2}}};
        return {{{w.Face3X1, w.Face3Y1}, {w.Face3X2, w.Face3Y2}}};
    }
    if (o.Kind == 150 && o.Class() == ObjClass::Inwall) {
        const auto& w = static_cast<const TInwallobj&>(o);
        return {{{w.X1, w.Y1}, {w.X2, w.Y2}}, {{w.SecondX1, w.SecondY1}, {w.SecondX2, w.SecondY2}}};
    }
    return {};
}

// Where along the ray the segment crosses it, to the nearest unit: only a segment whose ends lie strictly
// on either side of the ray.
std::optional<std::int64_t> Crossing(const RayFrameSegment& s) {
    if (!((s.V1 < 0 && s.V2 > 0) || (s.V1 > 0 && s.V2 < 0))) return std::nullopt;
    const std::int64_t num = s.U1 * (s.V2 - s.V1) - s.V1 * (s.U2 - s.U1);
    return std::llround(static_cast<double>(num) / static_cast<double>(s.V2 - s.V1));
}

} // namespace

RayFrameSegment InRayFrame(Point a, Point b, Point from, int direction) {
    const std::int64_t x1 = std::int64_t{a.X} - from.X, y1 = std::int64_t{a.Y} - from.Y;
    const std::int64_t x2 = std::int64_t{b.X} - from.X, y2 = std::int64_t{b.Y} - from.Y;
    switch (direction) {
    case 1:
        return {y1, x1, y2, x2};
    case 2:
        return {x1, y1, x2, y2};
    case 3:
        return {-y1, x1, -y2, x2};
    default:
        return {-x1, y1, -x2, y2};
    }
}

std::optional<int> DistanceToLineAhead(const TFlist& list, int view, Point from, int direction, int margin) {
    std::optional<std::int64_t> nearest;
    for (int i = FloorRecordCount; i < list.ObjectCount(); ++i) {
        const TObj& o = *list.At(i);
        if (o.View != view) continue;
        for (const Segment& s : StoppingLines(o)) {
            const auto u = Crossing(InRayFrame(s.A, s.B, from, direction));
            if (u && *u > margin && (!nearest || *u < *nearest)) nearest = u;
        }
    }
    if (!nearest || *nearest > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*nearest);
}

} // namespace velmora
