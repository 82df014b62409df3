// The Edit menu's commands that change what is drawn: Move or Rotate, Copy, Paste, Erase / Delete and
// Move / Delete Curve. Each needs the drawing window (its read-out shows offsets while a box is dragged).
#pragma once

#include "platform/ui.h"
#include "state/app_state.h"
#include "view/tool_window.h"

#include <memory>

namespace velmora {

void CmMoveExecute(AppState& state, Ui& ui, ToolWindow* window);
void CmCopyExecute(AppState& state, Ui& ui, ToolWindow* window);
void CmPasteExecute(AppState& state, Ui& ui, ToolWindow* window);
void CmEraseExecute(AppState& state, Ui& ui, ToolWindow* window);
void CmCurveAlterExecute(AppState& state, Ui& ui, ToolWindow* window);

// The message of a paste where the clipboard's objects cannot go.
inline constexpr const char* PasteOnLayoutRefused =
    "PASTE\nthe copy can only be pasted on a floor plan or the site plan - choose a plan view first";

} // namespace velmora
