// The picture name dialog of "Save as BitMap..." and "Save as PNG file" (Tsavescreen).
#pragma once

#include "platform/dialog.h"

#include <string>

namespace velmora {

struct Tsavescreen {
    static constexpr const char* Caption = "Save Screen As";
    static constexpr const char* Name = "save screen as";
    static constexpr const char* Note = "( 30 letters max - no file extension )";
    static constexpr const char* HelpPage = "file.htm";
    static constexpr int MaxName = 30;
    static DialogDescription Make(const std::string& drawingName);
};

// A dialog that asks the name of an exported file: the name box (at most 30 letters, first the drawing's
// name), a note under it, and O K, Cancel and Help. The picture and the DXF exports share it.
DialogDescription ExportNameDialog(const char* caption, const char* label, const char* note,
                                   const std::string& drawingName);

} // namespace velmora
