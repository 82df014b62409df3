/*
 * Holds the drawing window's creation, keyboard text entry, and invalidation of the areas that
 * tools change. State lives in the shared AppState S, which the installed tool also reads, and the
 * widget is reached only through Ui U. Creation loads the screen colours before the background is
 * set from them, then fixes the units and zoom and loads the working file. Typed characters go to
 * the text tool one line at a time; NextTextLine places the next line from the text object the
 * tool last made. InvalidateChange turns the tool's world-unit box and points into a clamped pixel
 * rectangle.
 */
#include "window/drawing_window.h"

#include "model/units.h"
#include "state/drawing_store.h"
#include "state/settings_files.h"
#include "tools/drawing_tool.h"
#include "tools/text_tool.h"
#include "tools/tool_install.h"

#include <algorithm>
#include <cstdint>

namespace velmora {

TMDIChild::TMDIChild(AppState& state, Ui& ui, bool readWorkingFile)
    : S(state), U(ui), Alive(std::make_shared<TMDIChild*>(this)) {
    ReadColours();
    U.SetBackground(S.BackgroundColour);
    S.SetUnitsFromMetricFlag();
    // A state of ZoomShrunk or beyond keeps its zoom factor; lower states restart at the normal
    // zoom.
    if (S.ZoomState < ZoomShrunk) S.ZoomFactor = NormalZoom();
    if (readWorkingFile && S.DrawingReady > 0) LoadWorkingFile();
}

// The tool outlives the window when the drawing is closed; it must not keep a window that is gone.
TMDIChild::~TMDIChild() {
    if (S.CurrentTool && S.CurrentTool->Window == this) S.CurrentTool->Window = nullptr;
}

void TMDIChild::ReadColours() {
    const auto c = ReadSettingsInts(S.HomePath, "CLR.CFG", 3);
    // If CLR.CFG cannot be read as three integers, the current colours stay as they are.
    if (!c) return;
    S.BackgroundColour = (*c)[0];
    S.CurrentColour = (*c)[1];
    S.HighlightColour = (*c)[2];
}

void TMDIChild::LoadWorkingFile() {
    const FileResult r = LoadDrawing(S, ModeWorking);
    // A failed load is reported, but the window is still created.
    if (!r.Ok()) U.Message("", "Error: no file of that name", MessageKind::Error);
}

float TMDIChild::NormalZoom() const {
    return NormalZoomFor(S.MetricFlag);
}

TDrawingtool* TMDIChild::Tool() const {
    return S.CurrentTool.get();
}

ViewFrame TMDIChild::Frame() const {
    return {S.ViewOrgX, S.ViewOrgY, S.ViewExtX, S.ViewExtY};
}

void TMDIChild::ApplyMapping(Canvas& dc) const {
    const Size c = U.ClientSize();
    ApplyViewMapping(dc, Frame(), c.Width, c.Height);
}

ScrollPositions TMDIChild::Positions() const {
    const ScrollState s = U.Scroll();
    return {s.HPos, s.VPos};
}

void TMDIChild::OnResize(Size) {
    SetupView(2);
}

// Characters typed into the text tool (Mode 24): a line at a time, Enter twice to finish.
void TMDIChild::OnKeyPress(char c) {
    auto* tool = dynamic_cast<TTexttool*>(Tool());
    Canvas* dc = U.WindowCanvas();
    if (!tool || !dc || tool->Mode != 24) return;
    // The tool gets this window so it can paint and invalidate through ToolWindow.
    tool->Window = this;
    ApplyMapping(*dc);
    U.SetPanel(0, "GUIDE: press ENTER once for newline - T W I C E to FINISH");
    // LineMade is set only by NextTextLine, so an Enter right after a finished line ends the text
    // and returns the tool to Mode 20.
    if (c == '\r' && tool->LineMade) {
        tool->Mode = 20;
        tool->LineMade = false;
        U.SetPanel(2, "None");
        U.SetPanel(0, "GUIDE: select tool or function");
        return;
    }
    // Clearing both values first means that only this key can set NothingHit, and that only an
    // Enter straight after a made line ends the text.
    tool->LineMade = false;
    tool->OperationResult = 0;
    tool->KeyChar(*dc, U.ClientSize(), c);
    const bool tooLong = tool->OperationResult == NothingHit;
    if (tooLong) U.Message("", "text longer than maximum 70 letters / spaces", MessageKind::Error);
    if (c == '\r' || tooLong) NextTextLine();
    // The letter that overflowed the line starts the next one, drawn where that line now begins; that line
    // is open, so the next Enter makes it rather than ending the text.
    if (tooLong && Tool() == tool && tool->Mode == 24) {
        tool->LineMade = false;
        tool->DrawFeedback(*dc, 0);
    }
}

// After a line of text: the next line starts below the one the tool made (beside it for upright text).
void TMDIChild::NextTextLine() {
    auto* tool = dynamic_cast<TTexttool*>(Tool());
    const TFlist& list = S.DrawingObjects;
    // MadeIndex is checked against the list size before At; anything but a Kind 24 text drops back
    // to the pick tool.
    const int made = tool->MadeIndex;
    const auto* text =
        made >= 0 && made < list.ObjectCount() ? dynamic_cast<const TTextobj*>(list.At(made)) : nullptr;
    if (!tool || !text || text->Kind != 24) {
        ReturnToPickTool(S, U);
        U.SetPanel(2, "Pick tool");
        U.SetPanel(0, "GUIDE: select tool or function");
        return;
    }
    tool->LineMade = true;
    tool->Angle = text->Angle;
    // Upright text (900 or 2700) steps right by SuggestedLength; any other angle steps down. For
    // example, angle 0 at (1000,5000) with length 300 gives (1000,4700).
    const bool upright = text->Angle == 900 || text->Angle == 2700;
    tool->X1 = text->X1 + (upright ? tool->SuggestedLength : 0);
    tool->Y1 = text->Y1 - (upright ? 0 : tool->SuggestedLength);
    U.SetCursorPos(WorldToPixel({tool->X1, tool->Y1}));
}

// A design room nudged by the keyboard is saved when the key is let go.
void TMDIChild::OnKeyUp(const KeyEvent&) {
    TDrawingtool* tool = Tool();
    // Only a room nudge (Mode 29000 or 29001 at Step 65) is saved; any other key release is
    // ignored.
    if (!tool || (tool->Mode != 29000 && tool->Mode != 29001) || tool->Step != 65) return;
    SaveDrawing(S, ModeWorking);
    InvalidateChange(ChangeAfterRoomEdit);
    tool->HitKind = 0;
}

namespace {

// 64-bit bounds, so subtracting or adding the margin cannot overflow before the values are
// saturated back to int.
struct LogicalBox {
    std::int64_t MinX, MinY, MaxX, MaxY;
    void Take(std::int64_t x, std::int64_t y) {
        MinX = std::min(MinX, x), MaxX = std::max(MaxX, x);
        MinY = std::min(MinY, y), MaxY = std::max(MaxY, y);
    }
};

// Seeding with the first corner and then taking the second gives the minimum and maximum whatever
// order the corners come in.
LogicalBox BoxOf(int x1, int y1, int x2, int y2, int upl) {
    LogicalBox b{WorldToLogical(x1, upl), WorldToLogical(y1, upl), WorldToLogical(x1, upl),
                 WorldToLogical(y1, upl)};
    b.Take(WorldToLogical(x2, upl), WorldToLogical(y2, upl));
    return b;
}

} // namespace

void TMDIChild::InvalidateChange(int kind) {
    const TDrawingtool* tool = Tool();
    // With the layout grid shown or no tool installed, the whole window is repainted.
    if (S.LayoutGridOn == 1 || !tool) {
        U.Invalidate();
        return;
    }
    const int upl = S.UnitsPerLogical;
    LogicalBox box = BoxOf(tool->BoxX1, tool->BoxY1, tool->BoxX2, tool->BoxY2, upl);
    std::int64_t margin = 10;
    if (kind == ChangeAroundTool || kind == ChangeAfterWallEdit) {
        const LogicalBox points = BoxOf(tool->X1, tool->Y1, tool->X2, tool->Y2, upl);
        box.Take(points.MinX, points.MinY);
        box.Take(points.MaxX, points.MaxY);
        if (kind == ChangeAroundTool) margin = 50;
    } else if (kind == ChangeAfterRoomEdit) {
        box.Take(WorldToLogical(tool->X2, upl), WorldToLogical(tool->Y2, upl));
        // The merging distance comes from the MERGE setting; if it cannot be read, the margin
        // stays at 10.
        const auto merge = ReadSettingsInts(S.HomePath, MetricTwinName("MERGE", S.MetricFlag), 1);
        if (merge) margin += WorldToLogical((*merge)[0], upl);
    }
    const Size c = U.ClientSize();
    const Mapping m = ViewMappingFor(Frame(), c.Width, c.Height);
    // Logical y grows upward, so the box's maximum y maps to the smaller pixel y.
    const Point a = LogicalToPixel(m, SaturateToInt(box.MinX - margin), SaturateToInt(box.MaxY + margin));
    const Point b = LogicalToPixel(m, SaturateToInt(box.MaxX + margin), SaturateToInt(box.MinY - margin));
    Rect r{std::max(0, std::min(a.X, b.X)), std::max(0, std::min(a.Y, b.Y)),
           std::min(c.Width, std::max(a.X, b.X)), std::min(c.Height, std::max(a.Y, b.Y))};
    // A rectangle clamped to nothing, such as a change entirely off screen, invalidates nothing.
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    U.Invalidate(r);
}

} // namespace velmora
