// The canvas an exchange file is drawn on: it keeps what each primitive draws as DXF entities of the plan,
// on the layer the caller names for the object being painted. The objects are painted in world coordinates
// (PaintContext::WorldCoordinates), so the entities hold the stored coordinates exactly.
#pragma once

#include "output/dxf_plan.h"
#include "platform/canvas.h"

#include <cstddef>

namespace velmora {

class DxfCanvas : public Canvas {
public:
    // Fills and pens of the colour of the paper (the background) draw nothing: they only hide.
    DxfCanvas(DxfPlan& plan, Colorref background) : Plan(plan), Paper(background) {}

    // The layer of the object painted next.
    void SetLayer(DxfLayer layer) { Layer = layer; }
    // The next place in painting order, for a mask that is not painted but kept.
    std::size_t NextOrder() { return Order++; }

    void SetMapping(const Mapping& m) override { Map = m; }
    Mapping GetMapping() const override { return Map; }
    void SetPen(const Pen& pen) override { CurrentPen = pen; }
    void SetBrush(const Brush& brush) override { CurrentBrush = brush; }
    void SetFont(const Font& font) override { CurrentFont = font; }
    void SetRasterOp(RasterOp op) override { Op = op; }
    void SetTextColour(Colorref c) override { TextColour = c; }
    void SetBackgroundColour(Colorref) override {}
    void SetBackgroundOpaque(bool) override {}
    void SetTextAlign(TextHAlign h, TextVAlign v) override { HAlign = h, VAlign = v; }

    void MoveTo(int x, int y) override { Position = {x, y}; }
    void LineTo(int x, int y) override;
    void Polyline(const std::vector<Point>& points) override;
    void Polygon(const std::vector<Point>& points) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Arc(int left, int top, int right, int bottom, int sx, int sy, int ex, int ey) override;
    void RoundRect(int left, int top, int right, int bottom, int cornerW, int cornerH) override;
    void TextOut(int x, int y, const std::string& text) override;
    // The recording canvas's fixed metric (cell = font height, characters half as wide), in world units.
    TextMetrics GetTextMetrics() override;
    void FillDeviceRect(const Rect&, Colorref) override {}

private:
    DxfPlan& Plan;
    Colorref Paper;
    DxfLayer Layer = DxfLayer::Drafting;
    std::size_t Order = 0;
    Mapping Map;
    Pen CurrentPen;
    Brush CurrentBrush;
    Font CurrentFont;
    RasterOp Op = RasterOp::Copy;
    Colorref TextColour = 0;
    TextHAlign HAlign = TextHAlign::Left;
    TextVAlign VAlign = TextVAlign::Top;
    Point Position;

    bool Draws() const { return Op == RasterOp::Copy; }
    // A pen of the paper's colour only hides what lies beneath, as a mask does: it draws nothing here.
    bool Outlines() const {
        return Draws() && CurrentPen.Style != PenStyle::Null && CurrentPen.Colour != Paper;
    }
    bool Fills() const { return Draws() && !CurrentBrush.Hollow && CurrentBrush.Colour != Paper; }
    DxfStyle LineStyle() const { return {Layer, CurrentPen.Colour, CurrentPen.Style}; }
    // A closed shape: its fill as a hatch of the boundary, its outline unless it only repeats the fill's
    // edge.
    void Shape(const std::vector<DxfPoint>& boundary, DxfPolyline outline);
};

} // namespace velmora
