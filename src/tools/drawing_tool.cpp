/*
 * Gives drawing tools their do-nothing event handlers, the conversions from pixels to logical to
 * world coordinates and back, the XOR rubber band and the centre-finding steps. In those steps the
 * clicks mark the two ends of a line or three corners of a rectangle. The centre goes into X1,Y1,
 * the pointer is moved there, and for most modes Step returns to AuxStep. The centre steps share
 * X1,Y1,X2,Y2, Step and Marked with the tool's own drawing.
 */
#include "tools/drawing_tool.h"

#include "model/units.h"
#include "view/tool_window.h"
#include "view/view_mapping.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace velmora {

namespace {

// The middle of two coordinates as the lower one plus half the distance, halves truncated: the midpoint
// of 1000 and 2005 is 1502 whichever end was marked first.
int Midpoint(int a, int b) {
    const std::int64_t lo = std::min(a, b);
    // The difference is taken in 64 bits, since two ints of opposite sign can lie more than
    // INT_MAX apart.
    const std::int64_t half = (std::int64_t{std::max(a, b)} - lo) / 2;
    return static_cast<int>(lo + half);
}

// One axis of the rectangle centre: the first two corners when they lie more than m apart on this axis,
// else the second and third. When all three lie within m of each other there is no centre on this axis
// and the cursor stays where it was pressed, rather than jumping to the sheet's edge.
int RectCentreAxis(int first, int second, int third, int m) {
    const std::int64_t a = first, b = second, c = third;
    // Example with m 200: on x the corners 0, 10 and 4000 give no span between the first two, so
    // the centre is Midpoint(10,4000) = 2005.
    if (a + m < b) return Midpoint(first, second);
    if (b + m < a) return Midpoint(first, second);
    if (b + m < c) return Midpoint(second, third);
    if (c + m < b) return Midpoint(second, third);
    return third;
}

} // namespace

TDrawingtool::TDrawingtool(AppState& state, Ui& ui) : S(state), U(ui) {}

// These handlers do nothing here; the arc and circle tools replace the ones they use.
void TDrawingtool::LeftDown(Canvas&, Size, int, int) {}
void TDrawingtool::LeftUp(Canvas&, Size, int, int) {}
void TDrawingtool::RightDown(Canvas&, Size, int, int) {}
void TDrawingtool::RightUp(Canvas&, Size, int, int) {}
void TDrawingtool::MouseMove(Canvas&, Size, int, int) {}
void TDrawingtool::DrawFeedback(Canvas&, int) {}
void TDrawingtool::UnusedSlot6() {}
void TDrawingtool::KeyStep(Canvas&, Size, const KeyEvent&, Point&, int) {}
void TDrawingtool::PlaceText(Canvas&, Size, int, int, const std::string&) {}
void TDrawingtool::KeyChar(Canvas&, Size, char) {}
void TDrawingtool::Commit(Canvas&, Size) {}
void TDrawingtool::AutoDimension(Canvas&, Size, int, int, int, int) {}
void TDrawingtool::Refresh(Canvas&, Size) {}
void TDrawingtool::Operation(int) {}
void TDrawingtool::Adjust(int, int, int) {}
void TDrawingtool::GuideLines(Canvas&, int) {}
void TDrawingtool::UnusedSlot18() {}

Point TDrawingtool::WorldAt(const Canvas& dc, int px, int py) const {
    const Point l = PixelToLogical(dc.GetMapping(), px, py);
    return {LogicalToWorld(l.X, S.UnitsPerLogical), LogicalToWorld(l.Y, S.UnitsPerLogical)};
}

void TDrawingtool::MoveCursorTo(const Canvas& dc, int wx, int wy) {
    const Point l{WorldToLogical(wx, S.UnitsPerLogical), WorldToLogical(wy, S.UnitsPerLogical)};
    U.SetCursorPos(LogicalToPixel(dc.GetMapping(), l.X, l.Y));
}

void TDrawingtool::SelectRubberBand(Canvas& dc) const {
    // XOR makes a second drawing of the same shape erase the first, which the drag handlers rely
    // on.
    dc.SetRasterOp(RasterOp::Xor);
    dc.SetPen(Pen{PenStyle::Dot, 1, PenColour});
}

void TDrawingtool::DrawRubberBox(Canvas& dc, int x1, int y1, int x2, int y2) const {
    SelectRubberBand(dc);
    dc.SetBrush(Brush{true, 0});
    const int u = S.UnitsPerLogical;
    // World coordinates are turned into logical ones here by truncating division by u.
    const int l = x1 / u, t = y1 / u, r = x2 / u, b = y2 / u;
    dc.Polyline({{l, t}, {r, t}, {r, b}, {l, b}, {l, t}});
    dc.SetRasterOp(RasterOp::Copy);
}

void TDrawingtool::PaintAtOnce(Canvas& dc, const TObj& obj) const {
    // Without a window nothing is painted.
    if (Window) Window->PaintNow(dc, obj);
}

bool TDrawingtool::KeepsBandAfterCentre(int mode) {
    // These modes keep the rubber band live across a line-centre pick.
    return mode == 41 || mode == 60 || mode == 62 || mode == 64 || mode == 200;
}

bool TDrawingtool::CentrePick(Canvas& dc, Size client, int px, int py) {
    // Returns true when the click was used for a centre step, so the caller skips its own
    // handling.
    if (Step == StepCentreLineFirst || Step == StepCentreLineSecond) {
        CentreOfLine(dc, client, px, py);
        return true;
    }
    if (Step >= StepCentreRectFirst && Step <= StepCentreRectThird) {
        CentreOfRect(dc, client, px, py);
        return true;
    }
    return false;
}

void TDrawingtool::CentreOfLine(Canvas& dc, Size, int px, int py) {
    // Clicks within two pixels of the left or top edge are ignored.
    if (px <= 2 || py <= 2) return;
    Marked = 0;
    const Point p = WorldAt(dc, px, py);
    if (Step == StepCentreLineFirst) {
        X2 = p.X;
        Y2 = p.Y;
        Step = StepCentreLineSecond;
        if (KeepsBandAfterCentre(Mode)) Dragging = 1;
        return;
    }
    if (Step != StepCentreLineSecond) return;
    const bool band = KeepsBandAfterCentre(Mode);
    // The feedback is drawn once with the old start to erase it, then drawn again from the centre.
    if (band) {
        SelectRubberBand(dc);
        DrawFeedback(dc, 0);
        Dragging = 0;
    }
    X1 = Midpoint(X2, p.X);
    Y1 = Midpoint(Y2, p.Y);
    MoveCursorTo(dc, X1, Y1);
    if (band) {
        DrawFeedback(dc, 0);
        Dragging = 1;
        // Mode 200 resumes at AuxStep only when AuxStep is below 9; the other band modes restart
        // at step 0.
        Step = (Mode == 200 && AuxStep < 9) ? AuxStep : 0;
        dc.SetRasterOp(RasterOp::Copy);
    } else {
        Step = AuxStep;
    }
}

void TDrawingtool::CentreOfRect(Canvas& dc, Size, int px, int py) {
    if (px < 3 || py < 3) return;
    Marked = 0;
    const Point p = WorldAt(dc, px, py);
    switch (Step) {
    case StepCentreRectFirst:
        X1 = p.X;
        Y1 = p.Y;
        Step = StepCentreRectSecond;
        return;
    case StepCentreRectSecond:
        X2 = p.X;
        Y2 = p.Y;
        Step = StepCentreRectThird;
        return;
    case StepCentreRectThird: {
        Step = StepCentreRectDone;
        // Corners closer than 20 logical units on an axis count as the same edge.
        const int m = 20 * S.UnitsPerLogical;
        const int cx = RectCentreAxis(X1, X2, p.X, m);
        const int cy = RectCentreAxis(Y1, Y2, p.Y, m);
        X1 = cx;
        Y1 = cy;
        MoveCursorTo(dc, X1, Y1);
        // Modes 4 and 24 stay at StepCentreRectDone.
        if (Mode != 4 && Mode != 24) Step = AuxStep;
        return;
    }
    default:
        return;
    }
}

} // namespace velmora
