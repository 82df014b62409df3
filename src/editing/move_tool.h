// The move tool: a rubber-band box dragged completely over items selects them; the selection then follows
// left clicks, turns about its centre on a right click (the window asks the angle) or keypad + and -, is
// nudged by the arrow keys and is locked with Enter. The copy and erase tools are move tools that act on
// their selection as soon as the box is released; paste, library items and the fixture designers hand their
// fresh objects to it without a box.
#pragma once

#include "tools/drawing_tool.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The move tool's steps.
enum : int {
    StepMoveWaiting = 0,
    StepMoveAttached = 3,
    StepMoveDragging = 5,
    StepErased = 9,
    StepEllipsePick = 500,
    StepEllipseDragging = 505,
    StepCirclePick = 550,
    StepCircleDragging = 555,
};

// A box in world units, 64-bit so that ink beyond the coordinates' range cannot wrap; empty until taken.
struct WorldBounds {
    std::int64_t MinX = INT32_MAX, MinY = INT32_MAX, MaxX = INT32_MIN, MaxY = INT32_MIN;
    void Take(std::int64_t x, std::int64_t y) {
        MinX = std::min(MinX, x), MaxX = std::max(MaxX, x);
        MinY = std::min(MinY, y), MaxY = std::max(MaxY, y);
    }
    bool Empty() const { return MinX > MaxX; }
};

class TMoveobjtool : public TDrawingtool {
public:
    TMoveobjtool(AppState& state, Ui& ui);

    // The extent of the selection is X1, X2 (smallest, largest x) and Y1, Y2 (smallest, largest y); the
    // extent before the last change is kept in BoxX1 .. BoxY2, so that the window repaints both.
    int SelectedCount = 0;
    int PressX = 0, PressY = 0;   // the corner the box started from; after a selection its lower-left corner
    int HandleX = 0, HandleY = 0; // the box corner while dragging; then the centre that follows the cursor
    int TargetX = 0, TargetY = 0; // where the handle was moved last

    void LeftDown(Canvas& dc, Size client, int px, int py) override;
    void MouseMove(Canvas& dc, Size client, int px, int py) override;
    void LeftUp(Canvas& dc, Size client, int px, int py) override;
    // Turns the selection by Angle degrees clockwise (set by the window's prompt).
    void RightDown(Canvas& dc, Size client, int px, int py) override;
    // Arrows nudge and keypad + and - turn by 5 degrees, each written at once; Enter locks.
    void KeyStep(Canvas& dc, Size client, const KeyEvent& key, Point& cursor, int amount) override;

    // Selects objects first .. end of the list without a box (paste, library items: reference corner (0, 0);
    // fixtures: the centre) around the extent CFG/LIBEXTENTS.CFG holds, and attaches them to the cursor.
    void AttachFrom(int first, bool centredReference);

    bool HasSelection() const { return Step == StepMoveAttached && !Selected.empty(); }
    const std::vector<int>& Selection() const { return Selected; }
    Point ReferenceCorner() const { return Reference; }
    // Why the selection cannot turn by this many degrees (some kinds turn by quarter turns only), or nothing.
    std::optional<std::string> TurnRefusal(int degrees) const;
    // Turns the selection clockwise by degrees about the handle, writes the drawing; false when refused.
    bool TurnBy(int degrees);
    // Deletes the selected objects (the Delete key), one undo step; the selection ends.
    void EraseSelection();
    // The selection ends (after an undo or redo its indices would name other objects).
    void DropSelection();

protected:
    // What the tool does once a box has selected: the move tool waits for clicks; the copy tool writes the
    // clipboard, the erase tool deletes.
    virtual void SelectionMade();
    // Deletes the selected objects that may be deleted, in one pass and one undo step, and writes the
    // drawing; false when there was nothing to delete.
    bool EraseSelected();

    std::vector<int> Selected; // list indices, in list order
    Point Reference;           // the reference corner stored with the selection

private:
    void DrawBand(Canvas& dc) const;
    void SelectInBox();
    void PickCurve(int kind);
    void MoveTo(Canvas& dc, int tx, int ty);
    void MoveBy(int dx, int dy);
    void Nudge(Canvas& dc, Key arrow, Point& cursor);
    void WriteSelection();
    void ForSelected(const std::function<void(TObj&)>& change, WorldBounds& bounds);
    void TakeInkExtent();
    void SetExtent(const WorldBounds& b, std::int64_t margin);
    void SaveWork();
    bool NudgeSnapshotTaken = false; // a run of arrow nudges is one undo step
};

} // namespace velmora
