#include "editing/move_tool.h"

#include "building/view_centring.h"
#include "editing/object_turn.h"
#include "editing/selection_files.h"
#include "editing/selection_rules.h"
#include "model/units.h"
#include "state/drawing_store.h"
#include "state/keep_changes.h"
#include "state/undo_store.h"
#include "view/object_bounds.h"
#include "view/screen_context.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace velmora {

namespace {

constexpr const char* RectTurnRefused =
    "RECT and RNDRECT Objs only rotate in 90, 180 and 270 degree increments";
constexpr const char* QuarterTurnRefused =
    "circles, ellipses, arcs, rooms and dimensions only rotate in 90, 180 and 270 degree increments";

// Where an object leaves ink, in world units: what must be repainted where it was and where it goes.
void TakeObject(WorldBounds& b, const TObj& o, const PaintContext& pc) {
    if (const auto ink = ObjectBounds(o, pc)) {
        b.Take(ink->MinX * pc.UnitsPerLogical, ink->MinY * pc.UnitsPerLogical);
        b.Take((ink->MaxX + 1) * pc.UnitsPerLogical, (ink->MaxY + 1) * pc.UnitsPerLogical);
        return;
    }
    if (o.Class() == ObjClass::Info) return;
    b.Take(o.X1, o.Y1);
    b.Take(o.X2, o.Y2);
}

int Saturate(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// The centre of a box, halving toward zero as the handle always has.
int Middle(int low, int high) {
    return high - (high - low) / 2;
}

} // namespace

TMoveobjtool::TMoveobjtool(AppState& state, Ui& ui) : TDrawingtool(state, ui) {
    Mode = ModeMove;
    Step = StepMoveWaiting;
    Marked = 0;
    Dragging = state.CurrentView;
    PenColour = state.CurrentColour;
}

void TMoveobjtool::DrawBand(Canvas& dc) const {
    DrawRubberBox(dc, PressX, PressY, HandleX, HandleY);
}

void TMoveobjtool::LeftDown(Canvas& dc, Size, int px, int py) {
    if (Step != StepMoveWaiting && Step != StepEllipsePick && Step != StepCirclePick) return;
    DropSelection();
    const Point p = WorldAt(dc, px, py);
    PressX = HandleX = p.X;
    PressY = HandleY = p.Y;
    Step += 5;
    DrawBand(dc);
}

void TMoveobjtool::MouseMove(Canvas& dc, Size, int px, int py) {
    if (Step != StepMoveDragging && Step != StepEllipseDragging && Step != StepCircleDragging) return;
    DrawBand(dc); // drawn again, the old box goes
    const Point p = WorldAt(dc, px, py);
    HandleX = p.X;
    HandleY = p.Y;
    DrawBand(dc);
}

void TMoveobjtool::LeftUp(Canvas& dc, Size, int px, int py) {
    const Point p = WorldAt(dc, px, py);
    if (Step == StepMoveAttached) {
        if (Selected.empty()) return;
        RecordUndo(S, U);
        NudgeSnapshotTaken = false;
        MoveTo(dc, p.X, p.Y);
        return;
    }
    const int step = Step;
    if (step != StepMoveDragging && step != StepEllipseDragging && step != StepCircleDragging) return;
    DrawBand(dc);
    HandleX = p.X, HandleY = p.Y;
    // The box in order: its lower-left corner is the selection's reference corner.
    X1 = std::min(PressX, HandleX), X2 = std::max(PressX, HandleX);
    Y1 = std::min(PressY, HandleY), Y2 = std::max(PressY, HandleY);
    PressX = X1, PressY = Y1;
    BoxX1 = X1, BoxY1 = Y1, BoxX2 = X2, BoxY2 = Y2;
    if (step == StepMoveDragging)
        SelectInBox();
    else
        PickCurve(step == StepEllipseDragging ? 5 : 6);
    if (Selected.empty()) {
        // Nothing inside: the tool waits for another box, with nothing attached to the cursor.
        Step = step - 5;
        return;
    }
    HandleX = Middle(X1, X2);
    HandleY = Middle(Y1, Y2);
    TakeInkExtent();
    Step = StepMoveAttached;
    Marked = 0;
    Angle = 1;
    WriteSelection();
    SelectionMade();
}

void TMoveobjtool::SelectInBox() {
    const SelectBox box{X1, Y1, X2, Y2};
    Selected = ObjectsInBox(S.DrawingObjects, S.CurrentView, Mode, box);
    Reference = {X1, Y1};
    SelectedCount = static_cast<int>(Selected.size());
}

void TMoveobjtool::PickCurve(int kind) {
    const SelectBox box{X1, Y1, X2, Y2};
    const int index = FirstCurveInBox(S.DrawingObjects, S.CurrentView, kind, box);
    if (index >= 0) Selected = {index};
    Reference = {X1, Y1};
    SelectedCount = static_cast<int>(Selected.size());
}

// Changes every selected object (when change is given) and takes the ink of each, after the change, into
// bounds.
void TMoveobjtool::ForSelected(const std::function<void(TObj&)>& change, WorldBounds& bounds) {
    TFlist& list = S.DrawingObjects;
    const PaintContext pc = ScreenPaintContext(S);
    for (const int i : Selected) {
        if (i < 0 || i >= list.ObjectCount()) continue;
        if (change) change(*list.At(i));
        TakeObject(bounds, *list.At(i), pc);
    }
}

// The extent becomes the ink of the selection (with the box it was picked by), so that a change repaints
// everything the selection covered.
void TMoveobjtool::TakeInkExtent() {
    WorldBounds b;
    b.Take(X1, Y1);
    b.Take(X2, Y2);
    ForSelected(nullptr, b);
    SetExtent(b, 0);
}

// The extent becomes bounds grown by margin; the old one is kept in Box for the repaint of where it was.
void TMoveobjtool::SetExtent(const WorldBounds& b, std::int64_t margin) {
    BoxX1 = X1, BoxY1 = Y1, BoxX2 = X2, BoxY2 = Y2;
    if (b.Empty()) return;
    X1 = Saturate(b.MinX - margin), X2 = Saturate(b.MaxX + margin);
    Y1 = Saturate(b.MinY - margin), Y2 = Saturate(b.MaxY + margin);
}

void TMoveobjtool::WriteSelection() {
    std::string error;
    if (!WriteSelectionFiles(S, Selected, Reference, error)) ReportWrite(U, false, error);
}

void TMoveobjtool::SelectionMade() {}

void TMoveobjtool::MoveTo(Canvas&, int tx, int ty) {
    MoveBy(tx - HandleX, ty - HandleY);
    TargetX = HandleX, TargetY = HandleY;
}

void TMoveobjtool::MoveBy(int dx, int dy) {
    if (Selected.empty()) return;
    WorldBounds b;
    ForSelected([dx, dy](TObj& o) { ShiftObject(o, dx, dy); }, b);
    HandleX += dx, HandleY += dy;
    SetExtent(b, 0);
    SaveWork();
}

void TMoveobjtool::SaveWork() {
    WriteDrawing(S, U, ModeWorking);
    if (S.SaveState == 0) S.SaveState = 1;
}

void TMoveobjtool::RightDown(Canvas&, Size, int, int) {
    TurnBy(Angle);
}

std::optional<std::string> TMoveobjtool::TurnRefusal(int degrees) const {
    if (degrees % 90 == 0) return std::nullopt;
    const TFlist& list = S.DrawingObjects;
    std::optional<std::string> refusal;
    for (const int i : Selected) {
        if (i < 0 || i >= list.ObjectCount()) continue;
        const int kind = list.At(i)->Kind;
        if (kind == 7 || kind == 8) return RectTurnRefused;
        if (TurnsByQuartersOnly(kind)) refusal = QuarterTurnRefused;
    }
    return refusal;
}

bool TMoveobjtool::TurnBy(int degrees) {
    if (!HasSelection() || TurnRefusal(degrees)) return false;
    RecordUndo(S, U);
    NudgeSnapshotTaken = false;
    const Turn turn(degrees, {HandleX, HandleY});
    const int metricFlag = S.MetricFlag;
    WorldBounds b;
    ForSelected([&turn, metricFlag](TObj& o) { TurnObject(o, turn, metricFlag); }, b);
    SetExtent(b, std::int64_t{20} * S.UnitsPerLogical);
    SaveWork();
    return true;
}

void TMoveobjtool::Nudge(Canvas& dc, Key arrow, Point& cursor) {
    // One pixel when zoomed far in, else one logical unit's worth of pixels.
    const int step = S.ZoomFactor >= 5 ? 1 : std::max(1, static_cast<int>(S.UnitsPerLogical / S.ZoomFactor));
    Point next = cursor;
    if (arrow == Key::Left) next.X -= step;
    if (arrow == Key::Right) next.X += step;
    if (arrow == Key::Up) next.Y -= step;
    if (arrow == Key::Down) next.Y += step;
    const Point from = WorldAt(dc, cursor.X, cursor.Y), to = WorldAt(dc, next.X, next.Y);
    if (!NudgeSnapshotTaken) {
        RecordUndo(S, U);
        NudgeSnapshotTaken = true;
    }
    // The selection moves by the step from where it is, whatever the distance from cursor to handle.
    MoveBy(to.X - from.X, to.Y - from.Y);
    TargetX = HandleX, TargetY = HandleY;
    cursor = next;
    U.SetCursorPos(next);
}

void TMoveobjtool::KeyStep(Canvas& dc, Size, const KeyEvent& key, Point& cursor, int amount) {
    switch (key.Code) {
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
        if (HasSelection()) Nudge(dc, key.Code, cursor);
        return;
    case Key::Add:
    case Key::Subtract: {
        const int degrees = amount == 5 ? 90 : 5;
        TurnBy(key.Code == Key::Add ? degrees : -degrees);
        return;
    }
    default:
        // Enter locks the selection where it is: every move and turn was written when it was made.
        return;
    }
}

void TMoveobjtool::AttachFrom(int first, bool centredReference) {
    DropSelection();
    const TFlist& list = S.DrawingObjects;
    first = std::max(first, 0);
    const Extent e = list.ObjectsExtent(first);
    const int margin = 10 * S.UnitsPerLogical;
    if (!e.Empty) {
        X1 = e.MinX - margin, X2 = e.MaxX + margin, Y1 = e.MinY - margin, Y2 = e.MaxY + margin;
    } else {
        X1 = X2 = Y1 = Y2 = 0;
    }
    BoxX1 = X1, BoxY1 = Y1, BoxX2 = X2, BoxY2 = Y2;
    HandleX = Middle(X1, X2);
    HandleY = Middle(Y1, Y2);
    for (int i = first; i < list.ObjectCount(); ++i)
        Selected.push_back(i);
    Reference = centredReference ? Point{HandleX, HandleY} : Point{0, 0};
    SelectedCount = static_cast<int>(Selected.size());
    TakeInkExtent();
    Step = StepMoveAttached;
    Angle = 1;
    WriteSelection();
}

bool TMoveobjtool::EraseSelected() {
    TFlist& list = S.DrawingObjects;
    std::vector<const TObj*> doomed;
    doomed.reserve(Selected.size());
    for (const int i : Selected)
        if (i >= 0 && i < list.ObjectCount() && !KeptByErase(list.At(i)->Kind)) doomed.push_back(list.At(i));
    if (doomed.empty()) return false;
    RecordUndo(S, U);
    // Marked by address, not in a field: every field of an object may hold a real value.
    std::sort(doomed.begin(), doomed.end());
    list.RemoveFrom(
        0, [&doomed](const TObj& o) { return std::binary_search(doomed.begin(), doomed.end(), &o); });
    SaveWork();
    return true;
}

void TMoveobjtool::EraseSelection() {
    if (!HasSelection()) return;
    EraseSelected();
    DropSelection();
}

void TMoveobjtool::DropSelection() {
    Selected.clear();
    SelectedCount = 0;
    NudgeSnapshotTaken = false;
    if (Step == StepMoveAttached) Step = StepMoveWaiting;
}

} // namespace velmora
