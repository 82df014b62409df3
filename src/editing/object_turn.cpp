#include "editing/object_turn.h"

#include "building/design_room_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace velmora {

namespace {

std::int32_t Clamp32(double v) {
    return static_cast<std::int32_t>(std::clamp(std::round(v), -2147483648.0, 2147483647.0));
}

// Boxes are kept with their corners in order after a turn.
void OrderBox(TObj& o) {
    if (o.X2 < o.X1) std::swap(o.X1, o.X2);
    if (o.Y2 < o.Y1) std::swap(o.Y1, o.Y2);
}

// The bearing from the first point to the second (tenths of a degree clockwise from +y), or nothing for two
// equal points. The axes are exact.
std::optional<int> BearingOf(const TObj& o) {
    const std::int64_t dx = std::int64_t{o.X2} - o.X1, dy = std::int64_t{o.Y2} - o.Y1;
    if (dx == 0 && dy == 0) return std::nullopt;
    if (dx == 0) return dy > 0 ? 0 : 1800;
    if (dy == 0) return dx > 0 ? 900 : 2700;
    const int b = static_cast<int>(std::lround(std::atan2(static_cast<double>(dx), static_cast<double>(dy)) *
                                               1800.0 / std::numbers::pi));
    return TurnedDirection(b, 0);
}

// A wall's or line's bearing after a turn: from its points, so that it can still be picked; turned with it
// when the points say nothing.
int TurnedBearing(const TObj& o, int bearing, const Turn& t) {
    return BearingOf(o).value_or(TurnedDirection(bearing, 10 * t.Degrees()));
}

void TurnEnds(TObj& o, const Turn& t) {
    t.Apply(o.X1, o.Y1);
    t.Apply(o.X2, o.Y2);
}

void TurnText(TTextobj& text, const Turn& t) {
    t.Apply(text.X1, text.Y1);
    // Alignment 1 anchors by the direction it has: the anchor it had is kept for the new direction.
    if (text.Align == 1) text.Align = text.Angle == 2700 ? 3 : 6;
    text.Angle = TurnedDirection(text.Angle, 10 * t.Degrees());
}

// A plan room is stored top-left (X1, Y1) to bottom-right (X2, Y2) with its width along x.
void TurnRoom(TRoomobj& room, const Turn& t, int metricFlag) {
    TurnEnds(room, t);
    const int left = std::min(room.X1, room.X2), right = std::max(room.X1, room.X2);
    const int top = std::max(room.Y1, room.Y2), bottom = std::min(room.Y1, room.Y2);
    room.X1 = left, room.X2 = right, room.Y1 = top, room.Y2 = bottom;
    if (t.Degrees() % 180 != 0) {
        std::swap(room.RoomWidth, room.RoomLength);
        room.SetWidthText(RoomSizeText(room.RoomWidth, metricFlag));
        room.SetLengthText(RoomSizeText(room.RoomLength, metricFlag));
    }
}

void TurnExtwall(TExtwallobj& w, const Turn& t) {
    TurnEnds(w, t);
    t.Apply(w.Face1X1, w.Face1Y1);
    t.Apply(w.Face1X2, w.Face1Y2);
    if (w.Cavity != 0) {
        t.Apply(w.Face2X1, w.Face2Y1);
        t.Apply(w.Face2X2, w.Face2Y2);
        t.Apply(w.Face3X1, w.Face3Y1);
        t.Apply(w.Face3X2, w.Face3Y2);
    }
    t.Apply(w.CopyX2, w.CopyY2);
    w.Angle = TurnedBearing(w, w.Angle, t);
}

void TurnInwall(TInwallobj& w, const Turn& t) {
    TurnEnds(w, t);
    t.Apply(w.SecondX1, w.SecondY1);
    t.Apply(w.SecondX2, w.SecondY2);
    if (w.EndPointX != 0 || w.EndPointY != 0) t.Apply(w.EndPointX, w.EndPointY);
    const int tenths = 10 * t.Degrees();
    w.Angle = TurnedBearing(w, w.Angle, t);
    // A join bearing of -1 means no wall is joined there.
    if (w.StartJoinBearing >= 0) w.StartJoinBearing = TurnedDirection(w.StartJoinBearing, tenths);
    if (w.EndJoinBearing >= 0) w.EndJoinBearing = TurnedDirection(w.EndJoinBearing, tenths);
}

void TurnPolygon(TPolyobj& p, const Turn& t) {
    const int n = std::clamp(p.VertexCount, 0, TPolyobj::MaxVertices);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        t.Apply(p.Xs[i], p.Ys[i]);
}

void TurnArrow(TArrowobj& a, const Turn& t) {
    TurnEnds(a, t);
    t.Apply(a.HeadAX, a.HeadAY);
    t.Apply(a.HeadBX, a.HeadBY);
    t.Apply(a.TailAX, a.TailAY);
    t.Apply(a.TailBX, a.TailBY);
}

void TurnDimension(TDimensobj& d, const Turn& t) {
    TurnEnds(d, t);
    t.Apply(d.X3, d.Y3);
    t.Apply(d.X4, d.Y4);
    d.Orientation = TurnedDirection(d.Orientation, 10 * t.Degrees());
}

void TurnArc(TArcobj& a, const Turn& t) {
    TurnEnds(a, t);
    t.Apply(a.StartX, a.StartY);
    t.Apply(a.EndX, a.EndY);
    OrderBox(a);
}

void TurnLine(TLineobj& l, const Turn& t) {
    TurnEnds(l, t);
    // Whole turns above the bearing carry a mark of the line's own: it is kept.
    if (l.LineAttrA >= 0) l.LineAttrA = l.LineAttrA / 3600 * 3600 + TurnedBearing(l, l.LineAttrA % 3600, t);
}

} // namespace

Turn::Turn(int degrees, Point centre) : Deg(degrees), C(centre) {
    if (!Quarter()) {
        const double r = degrees * std::numbers::pi / 180.0;
        Cos = std::cos(r);
        Sin = std::sin(r);
    }
}

void Turn::Apply(std::int32_t& x, std::int32_t& y) const {
    const std::int64_t u = std::int64_t{x} - C.X, v = std::int64_t{y} - C.Y;
    std::int64_t nu = 0, nv = 0;
    switch (((Deg % 360) + 360) % 360) {
    case 0:
        nu = u, nv = v;
        break;
    case 90:
        nu = v, nv = -u;
        break;
    case 180:
        nu = -u, nv = -v;
        break;
    case 270:
        nu = -v, nv = u;
        break;
    default:
        x = Clamp32(C.X + u * Cos + v * Sin);
        y = Clamp32(C.Y - u * Sin + v * Cos);
        return;
    }
    x = Clamp32(static_cast<double>(C.X + nu));
    y = Clamp32(static_cast<double>(C.Y + nv));
}

bool TurnsByQuartersOnly(int kind) {
    return kind == 3 || kind == 5 || kind == 6 || kind == 7 || kind == 8 || kind == 251 || kind == 261 ||
           kind == 29500;
}

int TurnedDirection(int direction, int tenths) {
    const int d = (direction + tenths) % 3600;
    return d < 0 ? d + 3600 : d;
}

void TurnObject(TObj& obj, const Turn& t, int metricFlag) {
    switch (obj.Class()) {
    case ObjClass::Text:
        return TurnText(static_cast<TTextobj&>(obj), t);
    case ObjClass::Room:
        if (obj.Kind == 29500) TurnRoom(static_cast<TRoomobj&>(obj), t, metricFlag);
        return;
    case ObjClass::Extwall:
        return TurnExtwall(static_cast<TExtwallobj&>(obj), t);
    case ObjClass::Inwall:
        return TurnInwall(static_cast<TInwallobj&>(obj), t);
    case ObjClass::Poly:
        return TurnPolygon(static_cast<TPolyobj&>(obj), t);
    case ObjClass::Arrow:
        return TurnArrow(static_cast<TArrowobj&>(obj), t);
    case ObjClass::Dimens:
        return TurnDimension(static_cast<TDimensobj&>(obj), t);
    case ObjClass::Arc:
        return TurnArc(static_cast<TArcobj&>(obj), t);
    case ObjClass::Line:
        return TurnLine(static_cast<TLineobj&>(obj), t);
    case ObjClass::Info:
        return;
    default:
        TurnEnds(obj, t);
        if (TurnsByQuartersOnly(obj.Kind)) OrderBox(obj);
        return;
    }
}

} // namespace velmora
