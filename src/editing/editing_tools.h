// The tools of the editing layer by kind code, for the state's tool maker.
#pragma once

#include "tools/drawing_tool.h"

#include <memory>

namespace velmora {

// The move tool (14, and 78 as library insertion installs it), the copy tool (15) and the erase tool (19);
// nothing for other kinds.
std::unique_ptr<TDrawingtool> MakeEditingTool(AppState& state, Ui& ui, int kind);

} // namespace velmora
