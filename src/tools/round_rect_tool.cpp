/*
 * The rounded-rectangle tool. Enter marks one corner at the cursor. A horizontal arrow key then
 * sets the width and a vertical one the height, each measured from that corner by the step amount.
 * Once both are given, the box is committed and the tool clears itself for the next box. The
 * Commit of TRndrectobjtool checks the box against the sheet, then builds the TRndrectobj with its
 * fill colour and corner size and stores it through StoreShape.
 */
#include "tools/round_rect_tool.h"

#include "model/drawing_objects.h"
#include "model/units.h"
#include "tools/shape_commit.h"

#include <algorithm>
#include <cstdint>

namespace velmora {

namespace {

// Clamps to int range, so a corner plus a huge step, e.g. INT32_MAX plus 10, stays at INT32_MAX
// instead of wrapping.
int Saturate(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

TRoundrecttool::TRoundrecttool(AppState& state, Ui& ui) : TLinetool(state, ui) {
    Mode = ModeRoundRect;
}

void TRoundrecttool::DrawFeedback(Canvas& dc, int) {
    const int u = S.UnitsPerLogical;
    // The corner's rounding is twice SuggestedLength, converted to logical units like the box's
    // corners.
    const int corner = WorldToLogical(2 * std::int64_t{SuggestedLength}, u);
    dc.SetBrush(Brush{true, 0});
    dc.RoundRect(WorldToLogical(X1, u), WorldToLogical(Y1, u), WorldToLogical(X2, u), WorldToLogical(Y2, u),
                 corner, corner);
}

void TRoundrecttool::KeyStep(Canvas& dc, Size client, const KeyEvent& key, Point& cursor, int amount) {
    PenWidth = S.CurrentPenWidth;
    PenColour = S.CurrentColour;
    const std::int64_t a = amount;
    switch (key.Code) {
    case Key::Enter: {
        const Point p = WorldAt(dc, cursor.X, cursor.Y);
        X1 = X2 = p.X;
        Y1 = Y2 = p.Y;
        // A new first corner forgets the previous width and height, so both must be given again.
        WidthGiven = HeightGiven = false;
        break;
    }
    case Key::Left:
        // Measured from X1, not from X2, so a second key replaces the width rather than adding to
        // it: with X1 100 and amount 50, Right gives 150, then Left gives 50.
        X2 = Saturate(X1 - a), WidthGiven = true;
        break;
    case Key::Right:
        X2 = Saturate(X1 + a), WidthGiven = true;
        break;
    case Key::Up:
        Y2 = Saturate(Y1 + a), HeightGiven = true;
        break;
    case Key::Down:
        Y2 = Saturate(Y1 - a), HeightGiven = true;
        break;
    default:
        return;
    }
    // The tool is cleared whatever the commit did, so a refused box is also forgotten.
    if (WidthGiven && HeightGiven) {
        Commit(dc, client);
        Marked = 0;
        X1 = Y1 = X2 = Y2 = 0;
        WidthGiven = HeightGiven = false;
        return;
    }
    // The cursor goes to the corner known so far.
    MoveCursorTo(dc, WidthGiven ? X2 : X1, HeightGiven ? Y2 : Y1);
    // Read back from the UI so the caller's cursor matches where the move put it.
    cursor = U.CursorPos();
}

void TRndrectobjtool::Commit(Canvas& dc, Size) {
    MadeIndex = -1;
    // A box off the sheet or without width or height makes nothing, leaving MadeIndex at -1.
    if (!ShapeBoxAllowed(S, X1, Y1, X2, Y2)) return;
    auto r = std::make_unique<TRndrectobj>(S.CurrentView, X1, Y1, X2, Y2, SuggestedLength, FillColour,
                                           PenColour, PenWidth, LineStyle);
    r->Kind = Mode;
    r->Highlight = LinkNo;
    r->Aux = ElementNo;
    r->Z1 = XA;
    r->Z2 = XB;
    BoxX1 = X1, BoxY1 = Y1, BoxX2 = X2, BoxY2 = Y2;
    MadeIndex = StoreShape(S, U, Window, dc, std::move(r));
}

} // namespace velmora
