/*
 * Gives the state one tool maker: the building layer is tried first, and the editing layer makes
 * any kind it declines.
 */
#include "app/tool_kinds.h"

#include "building/building_tools.h"
#include "editing/editing_tools.h"
#include "tools/drawing_tool.h"

namespace velmora {

void InstallToolKinds(AppState& state) {
    state.MakeTool = [](AppState& s, Ui& ui, int kind) -> std::unique_ptr<TDrawingtool> {
        if (auto tool = MakeBuildingTool(s, ui, kind)) return tool;
        return MakeEditingTool(s, ui, kind);
    };
}

} // namespace velmora
