#include "app/tool_kinds.h"

#include "building/building_tools.h"
#include "tools/drawing_tool.h"

namespace velmora {

void InstallToolKinds(AppState& state) {
    state.MakeTool = MakeBuildingTool;
}

} // namespace velmora
