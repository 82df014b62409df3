/*
 * The Draw-menu commands for arc, ellipse, circle, rounded rectangle and polygon. Each returns at
 * once when the drawing is not ready, sets the guide and tool panels, marks the drawing as changed
 * and installs a fresh tool with EnterPhase 1. The filled shapes first run the colour chooser
 * through ChooseFillColour, which writes a chosen colour to FILLCLR.CFG and reads it back, so the
 * tool gets whatever the file holds. The fill colour is read before BeginShape, and any undo
 * snapshot is taken before the new tool replaces the old.
 */
#include "tools/shape_commands.h"

#include "state/custom_colours.h"
#include "state/setting_write_report.h"
#include "state/settings_files.h"
#include "state/undo_store.h"
#include "tools/arc_tool.h"
#include "tools/circle_tool.h"
#include "tools/ellipse_tool.h"
#include "tools/polygon_tool.h"
#include "tools/round_rect_tool.h"

#include <memory>
#include <string>

namespace velmora {

namespace {

Colorref StoredFillColour(const AppState& s) {
    const auto v = ReadSettingsInts(s.HomePath, "FILLCLR.CFG", 1);
    // A missing or unreadable file gives colour 0.
    return v ? static_cast<Colorref>((*v)[0]) : 0;
}

// The shapes marked with Enter take their undo snapshot here; a dragged ellipse takes one at each release
// that makes an ellipse (as a dragged line does), so the command takes none.
void BeginShape(AppState& s, Ui& ui, int lastCommand, const std::string& tool, bool snapshot = true) {
    s.LastCommand = lastCommand;
    ui.SetPanel(2, std::to_string(s.CurrentPenWidth) + "," + tool);
    // Only a SaveState of 0 is raised to 1; any other value is kept.
    if (s.SaveState == 0) s.SaveState = 1;
    if (snapshot) RecordUndo(s, ui);
}

// The new tool replaces the installed one; its first Enter marks a point.
template <typename Tool> Tool& InstallShapeTool(AppState& s, Ui& ui) {
    // The reference is taken before ownership moves into the state, so the caller can set fields
    // on the installed tool; it stays valid only while CurrentTool holds this tool.
    auto tool = std::make_unique<Tool>(s, ui);
    Tool& t = *tool;
    s.CurrentTool = std::move(tool);
    s.EnterPhase = 1;
    return t;
}

} // namespace

Colorref ChooseFillColour(AppState& s, Ui& ui) {
    const int lastCommand = s.LastCommand;
    if (const auto chosen = ChooseColour(s, ui, StoredFillColour(s))) {
        std::string error;
        // Only a chosen colour is written; a failed write is reported, and the read that follows
        // then answers the colour the file still holds.
        ReportSettingWrite(
            ui, WriteSettingsLine(s.HomePath, "FILLCLR.CFG", error, "%ld\n", static_cast<long>(*chosen)), error);
    }
    // The context help stays the drawing command's, not the colour chooser's.
    s.LastCommand = lastCommand;
    // Read back rather than returning the choice, so the answer is exactly what later reads of the
    // file will see.
    return StoredFillColour(s);
}

void CmArcExecute(AppState& s, Ui& ui) {
    if (s.DrawingReady != 2) return;
    ui.SetPanel(0, "GUIDE: press ENTER on both endpoints of ARC - endpts MUST BE IN LINE horiz or vert!");
    BeginShape(s, ui, 241, "Arc");
    InstallShapeTool<TArcobjtool>(s, ui);
}

void CmEllipseExecute(AppState& s, Ui& ui) {
    if (s.DrawingReady != 2) return;
    // Set before the chooser runs, so its context help is the shape's; BeginShape sets it again
    // afterwards.
    s.LastCommand = 241;
    ui.SetPanel(0, "GUIDE: Select ellipse fill colour");
    const Colorref fill = ChooseFillColour(s, ui);
    ui.SetPanel(0, "GUIDE: press Left Button on one endpoint and DRAG");
    BeginShape(s, ui, 241, "Ellipse", false);
    InstallShapeTool<TEllipseobjtool>(s, ui).FillColour = fill;
}

void CmCircleExecute(AppState& s, Ui& ui) {
    if (s.DrawingReady != 2) return;
    s.LastCommand = 241;
    ui.SetPanel(0, "GUIDE: Select circle fill colour");
    const Colorref fill = ChooseFillColour(s, ui);
    ui.SetPanel(0, "GUIDE: First select fill colour then press ENTER on centrepoint, input radius OR press "
                   "Left Button on centre and DRAG");
    BeginShape(s, ui, 241, "Circle");
    InstallShapeTool<TCircleobjtool>(s, ui).FillColour = fill;
}

void CmRndRectExecute(AppState& s, Ui& ui) {
    if (s.DrawingReady != 2) return;
    s.LastCommand = 242;
    ui.SetPanel(0, "GUIDE: Select fill colour for this rounded rectangle");
    const Colorref fill = ChooseFillColour(s, ui);
    ui.SetPanel(0, "GUIDE: First, select fill colour, then press ENTER on one corner -as if squared off- of "
                   "ROUNDED RECTANGLE");
    BeginShape(s, ui, 242, "RoundRect");
    InstallShapeTool<TRndrectobjtool>(s, ui).FillColour = fill;
}

void CmPolygonExecute(AppState& s, Ui& ui) {
    // Unlike the other shapes, the polygon refuses view 80 and accepts any DrawingReady of 2 or
    // more.
    if (s.CurrentView == 80 || s.DrawingReady < 2) return;
    s.LastCommand = 242;
    ui.SetPanel(0, "GUIDE: Select fill colour for this polygon");
    const Colorref fill = ChooseFillColour(s, ui);
    BeginShape(s, ui, 242, "Polygon");
    ui.SetPanel(0, "GUIDE: Press ENTER key on each point ( use arrow keys or 'A' key and move cursor) of the "
                   "POLYGON");
    TPolyobjtool& t = InstallShapeTool<TPolyobjtool>(s, ui);
    // The constructor starts the tool in ModePolygonPoint, and its KeyStep ignores every key
    // unless Mode is ModePolygon, so this line is what makes Enter mark corners.
    t.Mode = ModePolygon;
    t.FillColour = fill;
}

} // namespace velmora
