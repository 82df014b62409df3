/*
 * Gives the ellipse tools their rubber-band outline and their commit. TEllipsetool draws the X1,Y1
 * to X2,Y2 box as an ellipse in logical units. TEllipseobjtool turns a box that ShapeBoxAllowed
 * accepts into a TEllipseobj that StoreShape stores.
 */
#include "tools/ellipse_tool.h"

#include "model/drawing_objects.h"
#include "model/units.h"
#include "tools/shape_commit.h"

namespace velmora {

TEllipsetool::TEllipsetool(AppState& state, Ui& ui) : TLinetool(state, ui) {
    Mode = ModeEllipse;
}

void TEllipsetool::DrawFeedback(Canvas& dc, int) {
    const int u = S.UnitsPerLogical;
    dc.SetBrush(Brush{true, 0});
    dc.Ellipse(WorldToLogical(X1, u), WorldToLogical(Y1, u), WorldToLogical(X2, u), WorldToLogical(Y2, u));
}

void TEllipseobjtool::Commit(Canvas& dc, Size) {
    // Reset first, so a box that ShapeBoxAllowed refuses reports that nothing was made.
    MadeIndex = -1;
    if (!ShapeBoxAllowed(S, X1, Y1, X2, Y2)) return;
    auto e = std::make_unique<TEllipseobj>(Mode, S.CurrentView, X1, Y1, X2, Y2, FillColour, PenColour,
                                           PenWidth, LineStyle);
    e->Highlight = LinkNo;
    e->Aux = ElementNo;
    e->Z1 = XA;
    e->Z2 = XB;
    BoxX1 = X1, BoxY1 = Y1, BoxX2 = X2, BoxY2 = Y2;
    MadeIndex = StoreShape(S, U, Window, dc, std::move(e));
    Marked = 0;
}

} // namespace velmora
