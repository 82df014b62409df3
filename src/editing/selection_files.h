// The selection as the other commands find it on disk: CFG/TEMP.CFG holds the count, CFG/COPY.CFG one line
// per selected object (its list index and the selection's reference corner). The move tool keeps its
// selection in memory and writes these once after each scan, for the commands that read them (the library
// writer among them).
#pragma once

#include "platform/canvas.h"
#include "state/app_state.h"

#include <vector>

namespace velmora {

struct SelectionEntry {
    int Index = 0;
    int RefX = 0, RefY = 0;
};

// Writes both files, each atomically. False, with error set, when either could not be written.
bool WriteSelectionFiles(const AppState& state, const std::vector<int>& indices, Point ref,
                         std::string& error);
// The selection written last, as many entries as TEMP.CFG counts; an index outside 0 .. objectCount - 1 ends
// the list there (it names no object of this list). Empty when either file is missing or damaged.
std::vector<SelectionEntry> ReadSelectionFiles(const AppState& state, int objectCount);

} // namespace velmora
