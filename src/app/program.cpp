/*
 * Program stands between the frame and the single drawing window it owns, routing commands by
 * handler name and passing input events on. Its constructor installs the tool kinds before
 * registering the commands. Mouse, key, paint, resize, scroll, wheel and pan events go to Child
 * only while a drawing window exists and are dropped otherwise; F1 is handled here instead.
 * Opening a window first closes any open one, so at most one TMDIChild exists at a time.
 */
#include "app/program.h"

#include "app/help_pages.h"
#include "app/menu_table.h"
#include "app/tool_kinds.h"
#include "state/wizard_progress.h"
#include "tools/drawing_tool.h"
#include "window/drawing_window.h"

namespace velmora {

Program::Program(AppState& state, Ui& ui) : S(state), U(ui) {
    InstallToolKinds(S);
    RegisterCommands();
}

Program::~Program() = default;

// A handler is enabled only when it is both a built handler and present in the registry.
bool Program::CommandEnabled(std::string_view handler) const {
    return IsBuiltHandler(handler) && Commands.Contains(handler);
}

bool Program::RunCommand(std::string_view handler) {
    if (!CommandEnabled(handler)) return false;
    // Every command that runs is preceded by ConcludeWizard, so the guided sequence is settled
    // first.
    ConcludeWizard(S, U);
    (*Commands.Find(handler))();
    return true;
}

void Program::MouseDown(MouseButton button, Point p) {
    if (Child) Child->OnMouseDown(button, p);
}

void Program::MouseUp(MouseButton button, Point p) {
    if (Child) Child->OnMouseUp(button, p);
}

void Program::MouseMove(Point p, bool leftHeld) {
    if (Child) Child->OnMouseMove(p, leftHeld);
}

// F1 is the frame's: it shows the help page of the last command whatever the window's tool is doing, and
// without a drawing it says why there is no context yet.
void Program::KeyDown(const KeyEvent& key) {
    if (key.Code == Key::F1) {
        if (Child) {
            ShowContextHelp(S, U);
        } else {
            CmContextExecute(S, U);
        }
        return;
    }
    if (Child) Child->OnKeyDown(key);
}

void Program::KeyPress(char c) {
    if (Child) Child->OnKeyPress(c);
}

void Program::KeyUp(const KeyEvent& key) {
    if (Child) Child->OnKeyUp(key);
}

void Program::Paint(Canvas& canvas, std::optional<Rect> clip) {
    if (Child) Child->OnPaint(canvas, clip);
}

void Program::Resized(Size client) {
    if (Child) Child->OnResize(client);
}

void Program::Scrolled(bool vertical, ScrollRequest request, int thumbPos) {
    if (Child) Child->OnScroll(vertical, request, thumbPos);
}

void Program::Wheeled(bool vertical, int notches) {
    if (Child) Child->OnWheel(vertical, notches);
}

void Program::WheelZoomed(Point px, bool enlarge) {
    if (Child) Child->OnWheelZoom(px, enlarge);
}

void Program::Panned(Point delta) {
    if (Child) Child->OnPan(delta);
}

void Program::OpenDrawingWindow(bool readWorkingFile) {
    // Closing first destroys the old child before the UI opens a window under the current
    // WindowTitle.
    CloseDrawingWindow();
    U.OpenDrawingWindow(S.WindowTitle);
    Child = std::make_unique<TMDIChild>(S, U, readWorkingFile);
}

void Program::CloseDrawingWindow() {
    // The child goes before the UI window, which is closed only when the UI reports one open.
    Child.reset();
    if (U.HasDrawingWindow()) U.CloseDrawingWindow();
}

} // namespace velmora
