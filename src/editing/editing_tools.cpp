/*
 * Maps a tool kind code to a new editing tool: 14 and 78 give the move tool, 15 copy, 19 erase,
 * any other kind null.
 */
#include "editing/editing_tools.h"

#include "editing/copy_erase_tools.h"

namespace velmora {

std::unique_ptr<TDrawingtool> MakeEditingTool(AppState& state, Ui& ui, int kind) {
    switch (kind) {
    case 14:
    case 78:
        return std::make_unique<TMoveobjtool>(state, ui);
    case 15:
        return std::make_unique<TCopyobjtool>(state, ui);
    case 19:
        return std::make_unique<TEraseobjtool>(state, ui);
    default:
        return nullptr;
    }
}

} // namespace velmora
