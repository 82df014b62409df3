/*
 * Runs the Edit menu's drawing-changing commands. Each needs DrawingReady 2 and a window, sets
 * LastCommand 230 and the status panels, then installs a move-family tool by kind code (14 move,
 * 15 copy, 19 erase). Paste also records undo, appends the clipboard's objects, writes the drawing
 * and their extent, and attaches the move tool to them. The curve command asks first whether to
 * move or delete and which curve kind to pick.
 */
#include "editing/edit_commands.h"

#include "dialogs/alter_curve_dialog.h"
#include "editing/copy_erase_tools.h"
#include "editing/library_items.h"
#include "model/object_list.h"
#include "state/drawing_store.h"
#include "state/keep_changes.h"
#include "state/undo_store.h"
#include "tools/tool_install.h"

namespace velmora {

namespace {

// Move, Paste and Erase require this; Copy and the curve command do not check it.
bool OnPlanOrSite(const AppState& s) {
    return IsFloorPlanView(s.CurrentView) || s.CurrentView == ViewSite;
}

// Installs the tool of the kind with the read-out of offsets; the tool it made.
TMoveobjtool* InstallMoveFamily(AppState& s, Ui& ui, ToolWindow& window, int kind) {
    // Read-out mode 3 shows offsets while the selection box is dragged.
    window.ReadoutMode = 3;
    InstallTool(s, ui, kind);
    // Null when the installed tool is not a move tool, so callers that use the result test it.
    auto* tool = dynamic_cast<TMoveobjtool*>(s.CurrentTool.get());
    if (tool) tool->Dragging = s.CurrentView;
    return tool;
}

// Raises SaveState only from 0 to 1; any other value is left as it is.
void MarkChanged(AppState& s) {
    if (s.SaveState == 0) s.SaveState = 1;
}

} // namespace

void CmMoveExecute(AppState& s, Ui& ui, ToolWindow* window) {
    if (s.DrawingReady != 2 || !OnPlanOrSite(s) || !window) return;
    s.LastCommand = 230;
    MarkChanged(s);
    ui.SetPanel(2, " Move");
    ui.SetPanel(0,
                "DRAG Left Button completely over item - then use Left Button(MOVE) or Right Button(ROTATE) "
                "press ENTER to lock");
    InstallMoveFamily(s, ui, *window, 14);
}

void CmCopyExecute(AppState& s, Ui& ui, ToolWindow* window) {
    if (s.DrawingReady != 2 || !window) return;
    s.LastCommand = 230;
    InstallMoveFamily(s, ui, *window, 15);
    ui.SetPanel(0,
                "GUIDE: press LEFT Button outside area to COPY and DRAG completely over objects  - use PASTE "
                "to insert the copy");
}

void CmPasteExecute(AppState& s, Ui& ui, ToolWindow* window) {
    if (s.DrawingReady != 2 || !window) return;
    if (!OnPlanOrSite(s)) {
        ui.Message("", PasteOnLayoutRefused);
        return;
    }
    s.LastCommand = 230;
    RecordUndo(s, ui);
    // The pasted objects are appended, so their first index is the count before the read.
    const int first = s.DrawingObjects.ObjectCount();
    const int added = ReadLibraryItem(s, ui, "PASTE.CFG", PasteOffset(s));
    TMoveobjtool* tool = InstallMoveFamily(s, ui, *window, 14);
    // With nothing added (no clipboard, or one refused), the drawing is neither marked changed nor
    // written and the tool gets nothing attached.
    if (added > 0) {
        MarkChanged(s);
        WriteDrawing(s, ui, ModeWorking);
        WriteObjectsExtent(s, first, &ui);
        if (tool) tool->AttachFrom(first, false);
    }
    ui.Invalidate();
    ui.SetPanel(0, "GUIDE: click new position with Left Button (fine tune with arrow keys)");
}

void CmEraseExecute(AppState& s, Ui& ui, ToolWindow* window) {
    // There must be objects beyond the floor records, or there is nothing erasable.
    if (s.DrawingReady != 2 || !OnPlanOrSite(s) || s.DrawingObjects.ObjectCount() <= FloorRecordCount) return;
    if (!window) return;
    s.LastCommand = 230;
    MarkChanged(s);
    ui.SetPanel(0, "DRAG with Left Button down, COMPLETELY over items to DELETE - EXTERNAL WALLS will not be "
                   "deleted - USE WALLS & BASES");
    ui.SetPanel(2, "Erase / Delete");
    InstallMoveFamily(s, ui, *window, 19);
}

void CmCurveAlterExecute(AppState& s, Ui& ui, ToolWindow* window) {
    if (s.DrawingReady != 2 || !window) return;
    s.LastCommand = 230;
    DialogDescription d = TTAlterCurvedlg::Make();
    // Cancel falls back to the pick tool and installs nothing.
    if (!RunAccepted(ui, d)) {
        ReturnToPickTool(s, ui);
        return;
    }
    const bool erase = TTAlterCurvedlg::DeleteChosen(d);
    TMoveobjtool* tool = InstallMoveFamily(s, ui, *window, erase ? 19 : 14);
    if (erase) {
        ui.SetPanel(0, "DRAG with Left Button down, COMPLETELY over curved object to DELETE");
        ui.SetPanel(2, " Delete curve");
    } else {
        ui.SetPanel(0, "DRAG Left Button completely over curved object - then use Left Button(MOVE), press "
                       "ENTER to lock in new position");
        ui.SetPanel(2, " Move curve");
    }
    // The step tells the tool which curve kind the box picks, circle or ellipse.
    if (tool) tool->Step = TTAlterCurvedlg::CircleChosen(d) ? StepCirclePick : StepEllipsePick;
}

} // namespace velmora
