#include "editing/copy_erase_tools.h"

#include "editing/library_items.h"

namespace velmora {

TCopyobjtool::TCopyobjtool(AppState& state, Ui& ui) : TMoveobjtool(state, ui) {
    Mode = 15;
}

void TCopyobjtool::SelectionMade() {
    if (AddToLibrary == 0) WriteClipboard(S, U, ItemSelection{Selected, Reference});
    // The originals stay where they are: a click after the copy moves nothing.
    if (AddToLibrary == 0) Selected.clear();
}

TEraseobjtool::TEraseobjtool(AppState& state, Ui& ui) : TMoveobjtool(state, ui) {
    Mode = 19;
}

void TEraseobjtool::SelectionMade() {
    // The window repaints the box: it becomes everything the erased objects covered.
    BoxX1 = X1, BoxY1 = Y1, BoxX2 = X2, BoxY2 = Y2;
    EraseSelected();
    Selected.clear();
    SelectedCount = 0;
    Step = StepErased;
}

} // namespace velmora
