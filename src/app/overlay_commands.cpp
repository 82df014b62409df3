// Display mode and overlays: how the walls of the plan views are drawn, and which floors are drawn faintly
// under the working floor.
#include "app/program.h"
#include "app/view_commands.h"
#include "app/view_window.h"
#include "dialogs/display_mode_dialog.h"
#include "dialogs/overlay_dialog.h"
#include "state/drawing_store.h"
#include "state/keep_changes.h"
#include "state/overlays.h"
#include "tools/tool_install.h"

namespace velmora {

namespace {

// The value every command in this file stores as LastCommand once a drawing is ready.
constexpr int ViewCommandArea = 210;

// A dialog counts as accepted only when the button it returns is labelled exactly "O K"; any other
// label, Cancel included, counts as refused.
bool Accepted(const std::string& button) {
    return button == "O K";
}

} // namespace

void CmDmodeplanExecute(Program& p) {
    AppState& s = p.State();
    Ui& ui = p.GetUi();
    // Without a ready drawing (DrawingReady 2) the command does nothing, and LastCommand keeps its
    // value.
    if (s.DrawingReady != 2) return;
    s.LastCommand = ViewCommandArea;
    if (s.CurrentView < 119 || s.CurrentView > 189) {
        ui.Message("", "Only available on plan views");
        return;
    }
    DialogDescription d = TTDisplandlg::Make(s.WallDisplayMode);
    // A refused dialog leaves WallDisplayMode as it was and puts the pick tool back.
    if (!Accepted(ui.RunDialog(d))) {
        ReturnToPickTool(s, ui);
        return;
    }
    s.WallDisplayMode = TTDisplandlg::Result(d);
    ui.Invalidate();
}

void CmOverlaysExecute(Program& p) {
    AppState& s = p.State();
    Ui& ui = p.GetUi();
    if (s.DrawingReady != 2) return;
    s.LastCommand = ViewCommandArea;
    if (s.DrawingObjects.ObjectCount() == 0) return;
    // An empty drawing returns silently, and the drawing is written to its working file before the
    // dialog; if that write fails the command stops there.
    if (!WriteDrawing(s, ui, ModeWorking)) return;
    if (s.CurrentView < 120 || s.CurrentView > 189) {
        ui.Message(
            "", "You can only use overlays on PLAN views (ground, first, second, third floors & basement)");
        return;
    }
    // The display mode with any overlay variant mapped back, kept for the case where no other
    // floor ends up overlaid.
    const int baseMode = MapBackFromOverlays(s.WallDisplayMode);
    const OverlayFlags stored = ReadOverlayFile(s.HomePath);
    DialogDescription d = TTOverdlg::Make(stored, ShowsDimensions(s.WallDisplayMode));
    if (!Accepted(ui.RunDialog(d))) {
        ReturnToPickTool(s, ui);
        return;
    }
    // The overlay variant keeps the wall style the user chose in the display mode.
    const int style = baseMode / 10 * 10;
    // For example a base mode of 41 gives style 40, then 42 with dimensions or 43 without.
    s.WallDisplayMode = style + (TTOverdlg::Dimensions(d) ? 2 : 3);
    OverlayFlags chosen = TTOverdlg::Floors(d, stored);
    SettleOverlayChoice(chosen);
    const int working =
        ChooseWorkingFloor(chosen, [&s](int view) { return s.DrawingObjects.HasContent(view); });
    std::string error;
    // A failed write is only reported; the choice still takes effect on screen.
    if (!WriteOverlayFile(s.HomePath, chosen, error)) ui.Message("", error, MessageKind::Error);
    s.CurrentView = working;
    OpenViewWindow(p, WindowPick, CaptionSuffix(working));
    // When only the working floor is chosen there is nothing to overlay, so the base mode returns
    // after the window opens.
    if (OnlyWorkingFloorChosen(chosen, working)) s.WallDisplayMode = baseMode;
}

} // namespace velmora
