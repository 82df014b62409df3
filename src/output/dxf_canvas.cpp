#include "output/dxf_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

constexpr double Pi = std::numbers::pi;

// The capitals of the plan's faces stand some 0.64 of the character cell (ascent plus descent) that the
// canvas's font height gives; a DXF text height is the height of the capitals.
constexpr double CapitalsPerCell = 0.64;

// Curved boundaries of fills are followed by this many straight pieces per whole turn.
constexpr int FillPiecesPerTurn = 72;

DxfPoint P(Point p) {
    return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

struct Box {
    double CX, CY, RX, RY;
};

Box BoxOf(int left, int top, int right, int bottom) {
    return {(static_cast<double>(left) + right) / 2, (static_cast<double>(top) + bottom) / 2,
            std::abs(static_cast<double>(right) - left) / 2, std::abs(static_cast<double>(top) - bottom) / 2};
}

// Points on the ellipse of the box, counter-clockwise from parameter a0 through a span.
void EllipsePoints(const Box& b, double a0, double span, int pieces, std::vector<DxfPoint>& out) {
    for (int i = 0; i <= pieces; ++i) {
        const double a = a0 + span * i / pieces;
        out.push_back({b.CX + b.RX * std::cos(a), b.CY + b.RY * std::sin(a)});
    }
}

// The parameter where the ray from the centre through (x, y) meets the ellipse, as the screen finds it.
double RayParameter(const Box& b, int x, int y) {
    double vx = x - b.CX, vy = y - b.CY;
    if (b.RX > 0 && b.RY > 0) vx /= b.RX, vy /= b.RY;
    return std::atan2(vy, vx);
}

double Degrees(double radians) {
    double d = radians * 180.0 / Pi;
    while (d < 0)
        d += 360.0;
    while (d >= 360.0)
        d -= 360.0;
    return d;
}

} // namespace

void DxfCanvas::LineTo(int x, int y) {
    const Point from = Position;
    Position = {x, y};
    if (!Outlines() || from == Position) return;
    Plan.Lines.push_back({P(from), P(Position), LineStyle(), NextOrder()});
}

void DxfCanvas::Polyline(const std::vector<Point>& points) {
    if (points.empty()) return;
    MoveTo(points[0].X, points[0].Y);
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].X, points[i].Y);
}

void DxfCanvas::Shape(const std::vector<DxfPoint>& boundary, DxfPolyline outline) {
    const bool filled = Fills();
    if (filled) Plan.Hatches.push_back({boundary, {Layer, CurrentBrush.Colour, PenStyle::Solid}});
    if (Outlines() && !(filled && CurrentPen.Colour == CurrentBrush.Colour)) {
        outline.Style = LineStyle();
        Plan.Polylines.push_back(std::move(outline));
    }
    NextOrder();
}

void DxfCanvas::Polygon(const std::vector<Point>& points) {
    if (points.size() < 3) return;
    DxfPolyline outline;
    for (const Point& p : points)
        outline.Points.push_back(P(p));
    Shape(outline.Points, outline);
}

void DxfCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (left == right || top == bottom) return;
    Polygon({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

void DxfCanvas::Ellipse(int left, int top, int right, int bottom) {
    const Box b = BoxOf(left, top, right, bottom);
    if (b.RX <= 0 || b.RY <= 0 || !Draws()) return;
    if (Fills()) {
        std::vector<DxfPoint> boundary;
        EllipsePoints(b, 0, 2 * Pi, FillPiecesPerTurn, boundary);
        boundary.pop_back(); // the last point is the first
        Plan.Hatches.push_back({boundary, {Layer, CurrentBrush.Colour, PenStyle::Solid}});
    }
    if (Outlines() && !(Fills() && CurrentPen.Colour == CurrentBrush.Colour)) {
        if (b.RX == b.RY)
            Plan.Circles.push_back({{b.CX, b.CY}, b.RX, LineStyle()});
        else if (b.RX > b.RY)
            Plan.Ellipses.push_back({{b.CX, b.CY}, {b.RX, 0}, b.RY / b.RX, 0, 2 * Pi, LineStyle()});
        else
            Plan.Ellipses.push_back({{b.CX, b.CY}, {0, b.RY}, b.RX / b.RY, 0, 2 * Pi, LineStyle()});
    }
    NextOrder();
}

void DxfCanvas::Arc(int left, int top, int right, int bottom, int sx, int sy, int ex, int ey) {
    const Box b = BoxOf(left, top, right, bottom);
    if (b.RX <= 0 || b.RY <= 0 || !Outlines()) return;
    double start = RayParameter(b, sx, sy);
    double end = RayParameter(b, ex, ey);
    // Coinciding rays draw the whole ellipse, as on the screen.
    const bool whole = std::abs(end - start) < 1e-12;
    if (b.RX == b.RY) {
        if (whole)
            Plan.Circles.push_back({{b.CX, b.CY}, b.RX, LineStyle()});
        else
            Plan.Arcs.push_back({{b.CX, b.CY}, b.RX, Degrees(start), Degrees(end), LineStyle()});
    } else {
        DxfEllipse e{{b.CX, b.CY}, {b.RX, 0}, b.RY / b.RX, 0, 0, LineStyle()};
        if (b.RY > b.RX) {
            // The major axis upright: the parameters count from it, a quarter turn later.
            e.Major = {0, b.RY};
            e.Ratio = b.RX / b.RY;
            start -= Pi / 2;
            end -= Pi / 2;
        }
        while (start < 0)
            start += 2 * Pi;
        while (end <= start)
            end += 2 * Pi;
        e.Start = whole ? 0 : start;
        e.End = whole ? 2 * Pi : end;
        Plan.Ellipses.push_back(e);
    }
    NextOrder();
}

void DxfCanvas::RoundRect(int left, int top, int right, int bottom, int cornerW, int cornerH) {
    const double l = std::min(left, right), r = std::max(left, right);
    const double lo = std::min(top, bottom), hi = std::max(top, bottom);
    if (r - l <= 0 || hi - lo <= 0 || !Draws()) return;
    // One radius for both directions (the stored corner is one size), kept inside the box.
    const double radius =
        std::min({std::abs(cornerW) / 2.0, std::abs(cornerH) / 2.0, (r - l) / 2, (hi - lo) / 2});
    DxfPolyline outline;
    std::vector<DxfPoint> boundary;
    if (radius <= 0) {
        outline.Points = {{l, lo}, {r, lo}, {r, hi}, {l, hi}};
        boundary = outline.Points;
    } else {
        // Counter-clockwise from the bottom edge; each corner a quarter circle (bulge tan 22.5 degrees).
        const double bulge = std::tan(Pi / 8);
        const struct {
            DxfPoint EdgeStart, EdgeEnd, Centre;
            double From;
        } sides[] = {
            {{l + radius, lo}, {r - radius, lo}, {r - radius, lo + radius}, -Pi / 2},
            {{r, lo + radius}, {r, hi - radius}, {r - radius, hi - radius}, 0},
            {{r - radius, hi}, {l + radius, hi}, {l + radius, hi - radius}, Pi / 2},
            {{l, hi - radius}, {l, lo + radius}, {l + radius, lo + radius}, Pi},
        };
        for (const auto& s : sides) {
            outline.Points.push_back(s.EdgeStart);
            outline.Bulges.push_back(0);
            outline.Points.push_back(s.EdgeEnd);
            outline.Bulges.push_back(bulge);
            boundary.push_back(s.EdgeStart);
            EllipsePoints({s.Centre.X, s.Centre.Y, radius, radius}, s.From, Pi / 2, FillPiecesPerTurn / 4,
                          boundary);
        }
    }
    Shape(boundary, outline);
}

void DxfCanvas::TextOut(int x, int y, const std::string& text) {
    if (!Draws() || text.empty()) return;
    DxfText t;
    t.At = P({x, y});
    t.Height = std::abs(CurrentFont.Height) * CapitalsPerCell;
    // The escapement turns clockwise on a plan; DXF angles turn counter-clockwise.
    t.Rotation = Degrees(-CurrentFont.Escapement / 10.0 * Pi / 180.0);
    t.HAlign = HAlign == TextHAlign::Left     ? DxfHAlign::Left
               : HAlign == TextHAlign::Centre ? DxfHAlign::Centre
                                              : DxfHAlign::Right;
    t.VAlign = VAlign == TextVAlign::Top        ? DxfVAlign::Top
               : VAlign == TextVAlign::Baseline ? DxfVAlign::Baseline
                                                : DxfVAlign::Bottom;
    t.Text = text;
    t.Style = {Layer, TextColour, PenStyle::Solid};
    Plan.Texts.push_back(std::move(t));
    NextOrder();
}

TextMetrics DxfCanvas::GetTextMetrics() {
    TextMetrics m;
    m.Height = std::abs(CurrentFont.Height);
    m.AveCharWidth = std::max(1, m.Height / 2);
    m.Ascent = m.Height * 4 / 5;
    m.Descent = m.Height - m.Ascent;
    return m;
}

} // namespace velmora
