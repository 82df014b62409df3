#include "app/new_drawing.h"

#include "app/customise_commands.h"
#include "app/drawing_open.h"
#include "app/program.h"
#include "building/design_room_commands.h"
#include "building/external_wall_setup.h"
#include "building/external_wall_tool.h"
#include "dialogs/new_drawing_dialog.h"
#include "state/drawing_store.h"
#include "state/keep_changes.h"
#include "state/overlays.h"
#include "state/recent_files.h"
#include "state/settings_files.h"
#include "state/undo_store.h"
#include "state/wizard_progress.h"
#include "tools/drawing_tool.h"
#include "tools/tool_install.h"
#include "window/drawing_window.h"

#include <filesystem>

namespace velmora {

namespace {

constexpr int ModeDesignRoom = 29000;

struct NewDrawingChoice {
    std::string Name;
    int Method = TTNewDlg::MethodExternalWalls;
    int Metric = 1; // the measuring system of the new drawing, taken once the drawing left is closed
};

int ReadSetting(const AppState& s, const char* file, int fallback) {
    const auto v = ReadSettingsInts(s.HomePath, file, 1);
    return v ? (*v)[0] : fallback;
}

// The guided sequences name their drawing themselves, whatever the dialog said: sequences 1 and 2 start
// with external walls, 3 and 4 with design rooms; 1 and 3 are metric.
NewDrawingChoice GuidedChoice(const AppState& s) {
    const bool walls = s.WizardSequence <= 2;
    return {walls ? "wizard" : "wizard2", walls ? TTNewDlg::MethodExternalWalls : TTNewDlg::MethodLayoutRooms,
            s.WizardSequence == 1 || s.WizardSequence == 3 ? 1 : 0};
}

// The dialog; its method and measuring system become the defaults of the next New whatever the name. The
// drawing still open keeps its own measuring system.
std::optional<NewDrawingChoice> AskNewDrawing(const AppState& s, Ui& ui) {
    ui.SetPanel(0, "GUIDE: Name your new drawing and select drawing method and measurement type");
    DialogDescription d = TTNewDlg::Make(ReadSetting(s, "START.CFG", 1), ReadSetting(s, "METRIC.CFG", 1));
    if (!RunAccepted(ui, d)) return std::nullopt;
    const int method = TTNewDlg::MethodChosen(d);
    const int metric = TTNewDlg::MetricChosen(d);
    std::string error;
    ReportWrite(ui, WriteSettingsLine(s.HomePath, "START.CFG", error, "%d", method), error);
    ReportWrite(ui, WriteSettingsLine(s.HomePath, "METRIC.CFG", error, "%d", metric), error);
    const std::optional<std::string> name = TTNewDlg::NameChosen(d);
    if (!name) {
        ui.Message(TTNewDlg::NameErrorTitle, TTNewDlg::NameError);
        return std::nullopt;
    }
    return NewDrawingChoice{*name, method, metric};
}

// A drawing of that name is only replaced when the user says so.
bool MayReplace(const AppState& s, Ui& ui, const std::string& name) {
    std::error_code ec;
    if (!std::filesystem::exists(s.HomePath / "DWGS" / (name + ".BMS"), ec)) return true;
    return ui.AskYesNo("new drawing",
                       "a drawing named " + name + " already exists - do you wish to replace it?");
}

void ResetDrawingState(AppState& s) {
    s.CurrentView = ViewGround;
    s.WallDisplayMode = 0;
    s.DrawingReady = 0;
    s.NextElementNo = 1;
    s.DesignRoomCount = 0;
    s.MarkCount = 0;
    s.ResetViewFrame();
    if (s.SaveState == 1) s.SaveState = 0;
}

// The units and the sheet of the measuring system chosen: the file's coordinates are relative to it.
void TakeUnits(AppState& s, Ui& ui) {
    s.SetUnitsFromMetricFlag();
    s.ZoomFactor = static_cast<float>(s.DefaultZoom);
    SettleSettingProblem(s.HomePath, MetricTwinName("DWGSIZE", s.MetricFlag), ReadSheetSize(s), ui);
}

// Writes the drawing as its six floor records, and the same as the checkpoint, so that going back to the
// checkpoint returns to the new drawing rather than to nothing. The checkpoint goes first: when it cannot be
// written the drawing is refused before DWGS/<name>.BMS exists.
bool WriteFloorRecords(AppState& s, Ui& ui) {
    s.DrawingObjects.Clear();
    for (int i = 0; i < FloorRecordCount; ++i)
        s.DrawingObjects.Append(std::make_unique<TInfoobj>(32000 + i, ViewGround + i, s.CurrentColour));
    std::string error;
    ReportWrite(ui, WriteOverlayFile(s.HomePath, OverlayFlags{}, error), error);
    return WriteDrawing(s, ui, ModeCheckpoint) && WriteDrawing(s, ui, ModeWorking);
}

// A New refused once its drawing file was made: the file it made goes again. It opened nothing in place of
// the drawing left, so the recent list stays as it stood.
void RefuseNewDrawing(AppState& s, Ui& ui, bool madeTheFile) {
    if (madeTheFile) {
        std::error_code ec;
        std::filesystem::remove(DrawingFilePath(s, ModeWorking), ec);
    }
    s.DrawingObjects.Clear();
    s.DrawingReady = 1;
    ui.SetPanel(0, NoDrawingGuide);
}

// The window of a New whose set-up was cancelled: closed, no drawing open, nothing more written.
void CloseCancelledNew(Program& program, const LeftDrawing& left) {
    AppState& s = program.State();
    Ui& ui = program.GetUi();
    program.CloseDrawingWindow();
    s.DrawingObjects.Clear();
    s.DrawingReady = 1;
    ui.SetPanel(0, NoDrawingGuide);
    ui.SetPanel(2, "");
    RecordLeftDrawing(s, ui, left, false, HeldRecentFiles(s));
}

// The guide of the layout method, once the window is open.
void StartLayoutRooms(AppState& s, Ui& ui) {
    s.CurrentView = ViewLayout;
    s.LastCommand = 260;
    s.DrawingReady = 2;
    ui.SetPanel(0, "GUIDE: Assemble your design rooms - add using the Design Room Icon");
    ui.SetPanel(2, " design rooms");
}

// The wall method: the wall-type set-up on the tool New installed. False when the user cancelled it (the
// pick tool is then installed).
bool StartWallMethod(AppState& s, Ui& ui) {
    s.CurrentView = ViewGround;
    s.LastCommand = 251;
    s.DrawingReady = 2;
    auto* tool = dynamic_cast<TExtwallobjtool*>(s.CurrentTool.get());
    if (!tool) {
        ReturnToPickTool(s, ui);
        return true;
    }
    tool->Marked = 0;
    tool->PenColour = s.CurrentColour;
    tool->SetInnerSide(1);
    tool->Step = 0;
    if (!StartExternalWalls(s, ui, *tool)) return false;
    // The set-up put the floor levels into the floor records: going back to the checkpoint returns to the
    // drawing as set up.
    WriteDrawing(s, ui, ModeCheckpoint);
    ui.SetPanel(2, "external walls");
    ui.SetPanel(0, "GUIDE: Draw outer line of EXTERNAL walls, press ENTER on start point then use arrow keys "
                   "for input");
    return true;
}

void InstallMethodTool(AppState& s, Ui& ui, int method) {
    InstallTool(s, ui, method == TTNewDlg::MethodLayoutRooms ? ModeDesignRoom : ModeExtWall);
    if (s.CurrentTool) s.CurrentTool->PenColour = s.CurrentColour;
}

// Everything that is asked before the drawing left is given up for good.
// In a guided sequence the dialog is shown as the step asks, and a Cancel anywhere here ends the sequence.
std::optional<NewDrawingChoice> ChooseNewDrawing(AppState& s, Ui& ui) {
    std::optional<NewDrawingChoice> choice = AskNewDrawing(s, ui);
    if (choice && WizardRunning(s)) choice = GuidedChoice(s);
    if (!choice || !MayReplace(s, ui, choice->Name)) {
        if (WizardRunning(s)) EndWizard(s, ui);
        return std::nullopt;
    }
    return choice;
}

// The sequence's steps between the dialog and the tool: the floor details of the wall sequences.
bool ContinueGuidedNew(AppState& s, Ui& ui, bool rooms) {
    if (rooms) {
        AdvanceWizard(s, ui, 101);
        return true;
    }
    if (!AdvanceWizard(s, ui, 1)) return true;
    if (!AskWizardFloorDetails(s, ui)) return false;
    AdvanceWizard(s, ui, 2);
    return true;
}

} // namespace

void CmFilenewExecute(Program& program) {
    AppState& s = program.State();
    Ui& ui = program.GetUi();
    if (!LeaveGuidedSequence(s, ui, true)) return;
    // New is what the first step of a sequence asks for.
    AdvanceWizard(s, ui, {0, 100});

    // The dialog comes first: a New given up there (Cancel, a refused name, a drawing not to be replaced)
    // leaves the drawing that is open on screen, unsaved changes and all, and the recent list as they were.
    // Only a guided sequence, which ends there, takes its own window with it.
    const bool guided = WizardRunning(s);
    const std::string guide = ui.Panel(0), status = ui.Panel(2);
    ui.SetPanel(0, "GUIDE: type up to 24 letters but NO file extension");
    ui.SetPanel(2, "new file");
    const std::optional<NewDrawingChoice> choice = ChooseNewDrawing(s, ui);
    if (!choice) {
        if (guided) {
            // The sequence's own window goes with the sequence: it shows the sequence's sample, not a
            // drawing of the user's, and its list was never loaded.
            program.CloseDrawingWindow();
            s.DrawingObjects.Clear();
            s.DrawingReady = 1;
            ui.SetPanel(0, NoDrawingGuide);
            return;
        }
        ui.SetPanel(0, guide);
        ui.SetPanel(2, status);
        return;
    }

    if (s.WizardSequence <= 0) SaveCurrentBeforeLeaving(s, ui);
    const LeftDrawing left = RememberOpenDrawing(s);
    program.CloseDrawingWindow();
    s.LastCommand = 200;
    s.DrawingObjects.Clear();
    s.DrawingReady = 1; // the list is empty now: nothing may be written until the new drawing exists
    ui.SetReadout("cursor distance");
    s.MetricFlag = choice->Metric;
    s.DrawingName = choice->Name;
    InstallMethodTool(s, ui, choice->Method);
    ResetDrawingState(s);
    ReadTextDefaults(s);
    TakeUnits(s, ui);
    std::error_code ec;
    const bool madeTheFile = !std::filesystem::exists(DrawingFilePath(s, ModeWorking), ec);
    if (!WriteFloorRecords(s, ui)) return RefuseNewDrawing(s, ui, false);
    UndoStore(s, UndoReset, 0);

    const bool rooms = choice->Method == TTNewDlg::MethodLayoutRooms;
    if (!OpenDrawingWindow(program, 1, rooms ? ".LYT" : ".PLN")) return RefuseNewDrawing(s, ui, madeTheFile);
    if (!ContinueGuidedNew(s, ui, rooms)) {
        ReturnToPickTool(s, ui);
    } else if (rooms) {
        StartLayoutRooms(s, ui);
    } else if (!StartWallMethod(s, ui)) {
        // A cancelled wall set-up closes the new drawing's window and ends the New (and a guided sequence).
        // The drawing file of its floor records stays; the drawing left is the last one used.
        if (WizardRunning(s)) EndWizard(s, ui);
        CloseCancelledNew(program, left);
        return;
    }
    std::string error;
    ReportWrite(ui, WriteSettingsLine(s.HomePath, "ZOOM.CFG", error, "%d %d", s.ViewExtX, s.ViewExtY), error);
    RecordLeftDrawing(s, ui, left, true, HeldRecentFiles(s));
    if (s.SaveState == 0) s.SaveState = 1;
    // The layout sequence goes straight on to its first room: the room wall thickness, then Bed 1.
    if (rooms && s.WizardStep == 102 && s.CurrentTool) CmDroomExecute(s, ui);
}

} // namespace velmora
