// The copy and erase tools: move tools that act on their selection as soon as the box is released. The copy
// writes the clipboard (LIBS/PASTE.CFG) and leaves the originals where they are; the erase deletes what the
// box holds, external walls and information records excepted.
#pragma once

#include "editing/move_tool.h"

namespace velmora {

class TCopyobjtool : public TMoveobjtool {
public:
    TCopyobjtool(AppState& state, Ui& ui);
    // Set when the box picks a new library item: the window then asks for its name and group instead.
    int AddToLibrary = 0;

protected:
    void SelectionMade() override;
};

class TEraseobjtool : public TMoveobjtool {
public:
    TEraseobjtool(AppState& state, Ui& ui);

protected:
    void SelectionMade() override;
};

} // namespace velmora
