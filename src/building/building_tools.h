// The tools of the building layer by kind code: external and internal walls, openings and design rooms.
#pragma once

#include "platform/ui.h"
#include "state/app_state.h"

#include <memory>

namespace velmora {

class TDrawingtool;

// The tool of a building kind, or nothing for any other kind.
std::unique_ptr<TDrawingtool> MakeBuildingTool(AppState& state, Ui& ui, int kind);

} // namespace velmora
