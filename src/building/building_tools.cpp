/*
 * Builds the tool for a building kind code on the shared state and ui, handing the caller
 * ownership; any kind not listed here gets a null pointer.
 */
#include "building/building_tools.h"

#include "building/design_room_tool.h"
#include "building/external_wall_tool.h"
#include "building/internal_wall_tool.h"
#include "building/opening_tool.h"

namespace velmora {

std::unique_ptr<TDrawingtool> MakeBuildingTool(AppState& state, Ui& ui, int kind) {
    switch (kind) {
    case ModeExtWall:
        return std::make_unique<TExtwallobjtool>(state, ui);
    case ModeInWall:
        return std::make_unique<TInwallobjtool>(state, ui);
    // Both design-room kinds share one tool class, and the tool is given the kind it was made for.
    case 29000:
    case 29001:
        return std::make_unique<TDRoomobjtool>(state, ui, kind);
    case ModeOpening:
    // The opening and window-door kinds share one tool, told apart only by its Mode.
    case ModeWindowDoor: {
        auto opening = std::make_unique<TWindowobjtool>(state, ui);
        opening->Mode = kind;
        return opening;
    }
    default:
        return nullptr;
    }
}

} // namespace velmora
