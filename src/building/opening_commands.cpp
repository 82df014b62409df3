/*
 * Runs the window, door and door-defaults commands. The window and door commands first call
 * StartOpeningTool, which needs a ready drawing and a floor-plan view, installs the opening tool
 * and returns it. A dialog seeded from settings read from the home path then chooses the opening,
 * the choice is written back, and the tool is set dragging through Adjust. Doors also pass through
 * AskDoorDetails, whose kind-specific dialogs change the settings record and the tool's Choice
 * before anything is written. A cancel at any stage returns to the pick tool.
 */
#include "building/opening_commands.h"

#include "building/opening_tool.h"
#include "dialogs/door_defaults_dialog.h"
#include "dialogs/door_detail_dialogs.h"
#include "dialogs/door_type_dialog.h"
#include "dialogs/window_dialog.h"
#include "state/keep_changes.h"
#include "state/opening_settings.h"
#include "tools/tool_install.h"

#include <algorithm>

namespace velmora {

namespace {

bool OnFloorPlan(int view) {
    return view >= 120 && view <= 129;
}

// The opening tool, installed with the command's mode; null when the drawing has no floor plan to show.
TWindowobjtool* StartOpeningTool(AppState& s, Ui& ui, const std::function<void()>& toFloorPlan,
                                 const char* panel) {
    if (s.DrawingReady != 2) return nullptr;
    // The view is tested again after the callback, because the callback may not reach a floor
    // plan; in that case no tool is installed and the caller stops.
    if (!OnFloorPlan(s.CurrentView) && toFloorPlan) toFloorPlan();
    if (!OnFloorPlan(s.CurrentView)) return nullptr;
    ui.SetPanel(2, panel);
    InstallTool(s, ui, ModeOpening);
    // The cast gives null when the installed tool is not a TWindowobjtool, and both callers then
    // return at once.
    auto* tool = dynamic_cast<TWindowobjtool*>(s.CurrentTool.get());
    if (tool) tool->PenColour = s.CurrentColour;
    return tool;
}

// The second dialogs of a door kind; false when one was cancelled or refused.
bool AskDoorDetails(AppState& s, Ui& ui, DoorSettings& cfg, TWindowobjtool& tool, const DoorTypeChoice& c) {
    const int m = s.MetricFlag;
    const int type = c.Type;
    // An entry frame is sized first; the plan of its single door follows.
    if (type == 15 || type == 16) {
        // The frame dialog starts from the larger of the stored opening width and the total width
        // of the doors.
        DialogDescription d =
            TTEntrydlg::Make(std::max(cfg.At(3), c.Width * c.Count), cfg.At(9), type, c.Width, c.Count, m);
        if (!RunAccepted(ui, d)) return false;
        int frame = TTEntrydlg::FrameWidthOf(d, m);
        cfg.At(9) = TTEntrydlg::Position(d);
        const int doors = c.Width * c.Count;
        // For type 15 the frame is at least twice the door width for one door and four times it
        // otherwise: one 820 door gives at least 1640.
        if (type == 15) frame = std::max(frame, c.Width * (c.Count == 1 ? 2 : 4));
        // For type 16 a frame no wider than its doors is widened past them: two 820 doors give
        // 1640, so a 1500 frame becomes 2640 in metric.
        if (type == 16 && frame <= doors) frame = doors + (m == 1 ? 1000 : 864);
        cfg.At(3) = frame;
    }
    // The door-plan dialog serves hanging doors and single-door type 16 frames, the latter after
    // its frame is sized.
    if (type == 11 || (type == 16 && c.Count == 1)) {
        ui.SetPanel(0, "GUIDE: For angled walls, just choose the closest door position");
        DialogDescription d = TTDoorplandlg::Make(tool.Choice.DoorPlan);
        if (!RunAccepted(ui, d)) return false;
        tool.Choice.DoorPlan = TTDoorplandlg::Plan(d);
    }
    if (type == 13) {
        DialogDescription d = TTSdoordlg::Make(tool.Choice.DoorPlan);
        if (!RunAccepted(ui, d)) return false;
        tool.Choice.DoorPlan = TTSdoordlg::Plan(d);
        tool.Choice.IntoWall = d.IsOn(TTSdoordlg::IntoWall) ? 1 : 0;
    }
    if (type == 14 || type == 24) {
        // The dialog is seeded with the stored opening clamped to 200 through 9000.
        DialogDescription d = TTRobedlg::Make(std::clamp(cfg.At(3), 200, 9000), m);
        if (!RunAccepted(ui, d)) return false;
        const int opening = TTRobedlg::OpeningWidthOf(d, m);
        tool.Choice.IntoWall = d.IsOn(TTRobedlg::IntoWall) ? 1 : 0;
        // An opening wider than all the doors together is refused, and the caller then drops back
        // to the pick tool.
        if (opening > c.Width * c.Count) {
            ui.Message(
                "", "You cannot have an opening bigger than the sum of the door widths - reselect door icon");
            return false;
        }
        cfg.At(3) = opening;
    }
    if (type == 21) {
        DialogDescription d = TTFoldingdlg::Make(cfg.At(7));
        if (!RunAccepted(ui, d)) return false;
        cfg.At(7) = TTFoldingdlg::Side(d);
        // Folding doors take no width from a dialog: the opening is the sum of the door widths.
        cfg.At(3) = c.Width * c.Count;
    }
    return true;
}

} // namespace

const char* DoorGuide(int type, int count) {
    switch (type) {
    case 10:
    case 11:
    case 19:
        return "GUIDE: press ENTER when cursor is between wall lines";
    case 12:
    case 21:
        return "GUIDE: press ENTER when cursor is nearer the outside (facing) wall line";
    case 13:
    case 14:
        return "GUIDE: press ENTER when cursor nearer side doors slide along - for INWALL doors mark between "
               "lines";
    case 24:
        return "GUIDE: press ENTER key when cursor is nearer wall side for folding doors";
    // Only a two-door type 16 gets the inward-opening note; any other count falls through to the
    // common guide.
    case 16:
        if (count == 2)
            return "GUIDE: press ENTER with cursor on or between wall lines ( Entry doors open inwards on "
                   "external "
                   "walls )";
        [[fallthrough]];
    default:
        return "GUIDE: press ENTER with cursor on or between wall lines";
    }
}

void CmWindowExecute(AppState& s, Ui& ui, const std::function<void()>& toFloorPlan) {
    TWindowobjtool* tool = StartOpeningTool(s, ui, toFloorPlan, " Window");
    if (!tool) return;
    const WindowSettings stored = ReadWindowSettings(s.HomePath);
    DialogDescription d = TTWindlg::Make(stored, s.MetricFlag);
    if (!RunAccepted(ui, d)) {
        ReturnToPickTool(s, ui);
        return;
    }
    std::string error;
    // A failed write is only reported; the tool is still set up with the dialog's choice.
    ReportWrite(ui, WriteWindowSettings(s.HomePath, TTWindlg::Read(d, stored, s.MetricFlag), error), error);
    ui.SetPanel(0, "GUIDE: press ENTER with cursor between lines of the wall");
    tool->Mode = ModeOpening;
    tool->Dragging = 1;
    tool->Adjust(0, AdjustWindow, 0);
    ui.SetPanel(0, "GUIDE: Move to the window wall position and press enter");
}

void CmDoorsExecute(AppState& s, Ui& ui, const std::function<void()>& toFloorPlan) {
    TWindowobjtool* tool = StartOpeningTool(s, ui, toFloorPlan, " Doors");
    if (!tool) return;
    const std::optional<DoorSettings> last = ReadStoredDoorSettings(s.HomePath);
    DoorSettings cfg = last.value_or(DoorSettings{});
    const int width = StartingDoorWidth(last, ReadDoorSizes(s.HomePath), s.MetricFlag);
    DialogDescription d = TTExdoordlg::Make(cfg.At(1), width, cfg.At(6), s.MetricFlag);
    if (!RunAccepted(ui, d)) {
        ReturnToPickTool(s, ui);
        return;
    }
    const DoorTypeChoice c = TTExdoordlg::Read(d, s.MetricFlag);
    // Type, width and count are stored first, and the opening starts as the combined door width,
    // which AskDoorDetails may then replace.
    cfg.At(1) = c.Type, cfg.At(5) = c.Width, cfg.At(6) = c.Count;
    cfg.At(3) = c.Width * c.Count;
    cfg.At(4) = s.MetricFlag == 1 ? 1 : 24;
    if (!AskDoorDetails(s, ui, cfg, *tool, c)) {
        ReturnToPickTool(s, ui);
        return;
    }
    std::string error;
    ReportWrite(ui, WriteDoorSettings(s.HomePath, cfg, error), error);
    ui.SetPanel(0, DoorGuide(c.Type, c.Count));
    tool->Mode = ModeOpening;
    tool->Dragging = 1;
    tool->Adjust(c.Width, AdjustDoor, 0);
}

void CmDefdoorsExecute(AppState& s, Ui& ui) {
    DialogDescription d = TTDefdoorsdlg::Make(ReadDoorSizes(s.HomePath), ReadSwingSettings(s.HomePath));
    if (!RunAccepted(ui, d)) return;
    std::string error;
    // The swing settings are written only after the door sizes were written without error.
    if (!ReportWrite(ui, WriteDoorSizes(s.HomePath, TTDefdoorsdlg::Sizes(d), error), error)) return;
    ReportWrite(ui, WriteSwingSettings(s.HomePath, TTDefdoorsdlg::Swing(d), error), error);
}

} // namespace velmora
