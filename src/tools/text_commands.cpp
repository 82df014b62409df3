/*
 * The Text command. It first checks that the drawing is ready and the view takes text. It then
 * takes an undo snapshot, installs a text tool with TEXT.CFG's size and weight, and writes the
 * working copy, all before the text dialog is shown. The dialog is preset from LASTTEXT.CFG. A
 * cancel returns to the pick tool; an accept writes the choice back and sets the tool's mode and
 * anchor from the placement and angle.
 */
#include "tools/text_commands.h"

#include "dialogs/text_dialogs.h"
#include "state/drawing_store.h"
#include "state/keep_changes.h"
#include "state/setting_write_report.h"
#include "state/settings_files.h"
#include "state/text_defaults.h"
#include "state/undo_store.h"
#include "tools/text_tool.h"
#include "tools/tool_install.h"

#include <memory>

namespace velmora {

namespace {

struct LastText {
    bool Centred = true;
    bool Horizontal = true;
};

// A missing or unreadable file presets a horizontal centred text.
LastText ReadLastText(const AppState& s) {
    const auto v = ReadSettingsInts(s.HomePath, "LASTTEXT.CFG", 2);
    if (!v) return {};
    // Any nonzero value counts as set.
    return {(*v)[0] != 0, (*v)[1] != 0};
}

void WriteLastText(const AppState& s, Ui& ui, int placement, int angle) {
    std::string error;
    // Saved as two flags: placement 1 gives 1 and any other 0; angle 0 gives 1 and any other 0.
    // Placement 2 with angle 2700 writes "0 0".
    const bool written = WriteSettingsLine(s.HomePath, "LASTTEXT.CFG", error, "%d %d", placement == 1 ? 1 : 0,
                                           angle == 0 ? 1 : 0);
    ReportSettingWrite(ui, written, error);
}

} // namespace

void CmTextExecute(AppState& s, Ui& ui) {
    if (s.DrawingReady != 2 || s.CurrentView == 80) return;
    // Views 200 and above are refused with a message, while view 80 is refused silently above.
    if (s.CurrentView >= 200) {
        ui.Message("", "You cannot put text on house or walkthrough view");
        return;
    }
    s.LastCommand = 242;
    ui.SetPanel(2, " Text");
    if (s.SaveState == 0) s.SaveState = 1;
    RecordUndo(s, ui);
    const TextSettings font = ReadTextDefaults(s);
    auto tool = std::make_unique<TTextobjtool>(s, ui);
    TTextobjtool& t = *tool;
    s.CurrentTool = std::move(tool);
    t.TextHeight = font.Size;
    t.TextWeight = font.Weight;
    WriteDrawing(s, ui, ModeWorking);
    const LastText last = ReadLastText(s);
    DialogDescription d = TTTextdlg::Make(last.Centred, last.Horizontal);
    // The tool is already installed, so a cancel must replace it.
    if (!RunAccepted(ui, d)) {
        ReturnToPickTool(s, ui);
        return;
    }
    const int placement = TTTextdlg::Placement(d);
    const int angle = TTTextdlg::Angle(d);
    WriteLastText(s, ui, placement, angle);
    if (placement == 1) {
        ui.SetPanel(
            0, "GUIDE: click LEFT button on TEXT centre point - OR click on the Centre Centre icon if it "
               "will help to position the text");
    } else {
        // The constructor left the tool in centred mode; any placement other than 1 switches it to
        // typed text.
        t.Mode = ModeTypedText;
        ui.SetPanel(0, "GUIDE: Press LEFT button on TEXT starting point - then type away - press Enter when "
                       "finished ");
    }
    // Upright centred text is anchored on its centre line.
    t.HitIndex = placement == 1 && angle == 2700 ? 6 : placement;
    // The angle becomes HitKind, which TextFont uses as the font's escapement.
    t.HitKind = angle;
}

} // namespace velmora
