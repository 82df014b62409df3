// Turning a selection from the drawing window: the right click asks how many degrees ("ROTATE" /
// "clockwise"), keypad + and - turn by 5. The degrees turned add up in RotationTotal, shown in panel 2.
#pragma once

#include "editing/move_tool.h"

namespace velmora {

// The right click on a live selection; nothing without one.
void RotateByPrompt(AppState& state, Ui& ui, TMoveobjtool& tool);
// Keypad + (clockwise) or - on a live selection.
void RotateByKey(AppState& state, Ui& ui, TMoveobjtool& tool, bool clockwise);

} // namespace velmora
