/*
 * Handlers for the line tool's menu and tool-bar commands. Each menu command returns at once
 * unless DrawingReady is 2. The drawing commands go through BeginDrafting and then replace the
 * installed tool with a new TLineobjtool. The style and colour commands change the installed
 * tool's settings instead of replacing it. InstallLineTool hands back a reference to the tool that
 * CurrentTool now owns, so callers can set its fields after installation.
 */
#include "tools/line_commands.h"

#include "dialogs/line_style_dialog.h"
#include "state/custom_colours.h"
#include "state/undo_store.h"
#include "tools/line_tool.h"
#include "tools/tool_install.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora {

namespace {

// What every drafting command does before its tool exists: the drawing counts as changed and an undo
// snapshot is taken.
void BeginDrafting(AppState& s, Ui& ui, int lastCommand) {
    s.LastCommand = lastCommand;
    // Only a SaveState of 0 moves to 1; any other value is left as it is.
    if (s.SaveState == 0) s.SaveState = 1;
    RecordUndo(s, ui);
}

int InstalledLineStyle(const AppState& s) {
    // With no tool installed the style falls back to 0, which LineStyleLabel shows as solid.
    return s.CurrentTool ? s.CurrentTool->LineStyle : 0;
}

TLineobjtool& InstallLineTool(AppState& s, Ui& ui, int mode, int step) {
    auto tool = std::make_unique<TLineobjtool>(s, ui, mode);
    tool->Step = step;
    // The reference is taken before the move, because the unique_ptr is empty afterwards. The
    // reference still names the tool that CurrentTool owns.
    TLineobjtool& t = *tool;
    s.CurrentTool = std::move(tool);
    // A new tool's first Enter marks a start point.
    s.EnterPhase = 1;
    return t;
}

// Gives the panel text for a mode. Modes without a label, such as the wall modes, give an empty
// string.
const char* ToolLabel(int mode) {
    switch (mode) {
    case 1:
        return "Line";
    case 3:
        return "Arc";
    case 4:
        return "Text";
    case 5:
        return "Ellipse";
    case 6:
        return "Circle";
    case 20:
    case 21:
        return "Pick tool";
    default:
        return "";
    }
}

} // namespace

const char* LineStyleLabel(int style) {
    switch (style) {
    case 1:
        return "LINE dash";
    case 2:
        return "LINE dot";
    case 3:
        return "LINE dotdash";
    default:
        return "LINE solid";
    }
}

void CmLineExecute(AppState& s, Ui& ui) {
    if (s.DrawingReady != 2) return;
    // Read before the new tool is installed, because installing destroys the tool whose style is
    // carried over.
    const int style = InstalledLineStyle(s);
    ui.SetPanel(
        0, "GUIDE: Use arrow keys to finetune line starting point, press ENTER, then arrow key direction, "
           "OR press Left Button & DRAG, click Right Btn to detool");
    ui.SetPanel(2, std::to_string(s.CurrentPenWidth) + "," + LineStyleLabel(style));
    BeginDrafting(s, ui, 240);
    TLineobjtool& t = InstallLineTool(s, ui, ModePlainLine, 0);
    t.LineStyle = style;
    t.PenWidth = s.CurrentPenWidth;
}

void CmLinestyleExecute(AppState& s, Ui& ui) {
    if (s.DrawingReady != 2) return;
    s.LastCommand = 242;
    DialogDescription d = TTLinedlg::Make();
    // On cancel it hands over to ReturnToPickTool and changes neither the pen width nor the style.
    if (!RunAccepted(ui, d)) {
        ReturnToPickTool(s, ui);
        return;
    }
    s.CurrentPenWidth = TTLinedlg::PenWidth(d);
    if (s.CurrentTool) s.CurrentTool->LineStyle = TTLinedlg::Style(d);
    // With no tool installed the panel names the pick mode, which ToolLabel shows as "Pick tool".
    const int mode = s.CurrentTool ? s.CurrentTool->Mode : ModePick;
    ui.SetPanel(2, std::to_string(s.CurrentPenWidth) + "," + ToolLabel(mode));
}

void CmPencolorExecute(AppState& s, Ui& ui) {
    if (s.DrawingReady != 2) return;
    s.LastCommand = 242;
    ui.SetPanel(0, "GUIDE: Select PEN COLOUR");
    const std::optional<Colorref> chosen = ChooseColour(s, ui, s.CurrentColour);
    // Cancel leaves both CurrentColour and the installed tool's pen as they were.
    if (!chosen) return;
    // Every tool takes its pen from CurrentColour as it starts or makes an item; the tool already installed
    // takes it now, so its next item has the new colour as well.
    s.CurrentColour = *chosen;
    if (s.CurrentTool) s.CurrentTool->PenColour = *chosen;
}

void CmNewdimensionExecute(AppState& s, Ui& ui) {
    if (s.DrawingReady != 2) return;
    // Views below 100 get only a message. No undo snapshot is taken and the tool is not replaced.
    if (s.CurrentView < 100) {
        ui.Message("", "Manual dimensions are drawn on the plan views, not on the layout view");
        return;
    }
    ui.SetPanel(0,
                "GUIDE: Press ENTER on 1st & 2nd arrow points - NOTE the first mark will determine the arrow "
                "offset positions");
    ui.SetPanel(2, "New Dimension");
    BeginDrafting(s, ui, 280);
    InstallLineTool(s, ui, ModePlainLine, 20);
}

void StartConstructionLines(AppState& s, Ui& ui) {
    // Unlike the menu commands, it neither checks DrawingReady nor calls BeginDrafting.
    TLineobjtool& t = InstallLineTool(s, ui, ModeConstruction, 0);
    t.Dragging = 1;
    t.FeedbackState = 3;
    // Marked 0 makes the first KeyStep set EnterPhase to 1 and Marked to 1 for the construction
    // mode.
    t.Marked = 0;
    ui.SetPanel(2, "External Wall");
    ui.SetPanel(0, "press Enter on each corner - CLOCKWISE, use ARROW KEYS to finetune position");
}

} // namespace velmora
