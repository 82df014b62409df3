/*
 * Turns the move tool's live selection by a typed angle or by 5-degree key steps, asking the tool
 * first whether it refuses that angle. After each turn the tool carries out, the degrees are added
 * to AppState's RotationTotal, and that total is shown in panel 2.
 */
#include "editing/rotate_prompt.h"

#include "platform/dialog.h"

#include <string>

namespace velmora {

namespace {

void AddToTotal(AppState& s, Ui& ui, int degrees) {
    // One correction each way keeps the total in 0 .. 360 for any step within ±360: 355 + 10 gives
    // 5, and 0 - 5 gives 355. A total of exactly 360 stays 360.
    s.RotationTotal += degrees;
    if (s.RotationTotal > 360) s.RotationTotal -= 360;
    if (s.RotationTotal < 0) s.RotationTotal += 360;
    ui.SetPanel(2, std::to_string(s.RotationTotal) + " degrees");
}

// A refusal said in a message box; the cursor is put back where it was before the box.
bool Refused(Ui& ui, const TMoveobjtool& tool, int degrees) {
    const auto refusal = tool.TurnRefusal(degrees);
    if (!refusal) return false;
    const Point cursor = ui.CursorPos();
    ui.Message("", *refusal, MessageKind::Error);
    ui.SetCursorPos(cursor);
    return true;
}

} // namespace

void RotateByPrompt(AppState& s, Ui& ui, TMoveobjtool& tool) {
    if (!tool.HasSelection()) return;
    ui.SetPanel(0,
                "GUIDE: Input degrees, then if needed, use + - keys to finetune rotation, arrow keys to move "
                ". press Enter to Lock");
    // The cursor is saved here so the error message below can put it back.
    const Point cursor = ui.CursorPos();
    const auto typed = ui.InputBox("ROTATE", "clockwise", "90");
    if (!typed) return; // cancelled: no turn
    const auto degrees = ParseWholeNumber(*typed);
    if (!degrees || *degrees == 0) {
        ui.Message("", NotANumberMessage, MessageKind::Error);
        ui.SetCursorPos(cursor);
        return;
    }
    // An angle outside 0 .. 360 ends the prompt with no message, while a refusal has already shown
    // its own.
    if (*degrees < 0 || *degrees > 360 || Refused(ui, tool, *degrees)) return;
    tool.Angle = *degrees;
    if (!tool.TurnBy(*degrees)) return;
    AddToTotal(s, ui, *degrees);
}

void RotateByKey(AppState& s, Ui& ui, TMoveobjtool& tool, bool clockwise) {
    if (!tool.HasSelection()) return;
    const int degrees = clockwise ? 5 : -5;
    if (Refused(ui, tool, degrees) || !tool.TurnBy(degrees)) return;
    AddToTotal(s, ui, degrees);
}

} // namespace velmora
