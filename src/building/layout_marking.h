// Mark External Walls on Layout: the corners of the house marked clockwise round the layout rooms on the
// marking view (45), with construction lines. The question whether to erase the plans of the drawing and
// the wall type both come before anything changes, so No or Cancel leave the drawing as it was.
#pragma once

#include "platform/ui.h"
#include "state/app_state.h"

namespace velmora {

class ToolWindow;

// window: the drawing window whose read-out then measures from the top-left corner of the room group.
void CmExtwallExecute(AppState& state, Ui& ui, ToolWindow* window);

} // namespace velmora
