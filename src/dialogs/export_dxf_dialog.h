// The file name dialog of "Export DXF...".
#pragma once

#include "platform/dialog.h"

#include <string>

namespace velmora {

struct Texportdxf {
    static constexpr const char* Caption = "Export DXF";
    static constexpr const char* Name = "export as";
    static constexpr const char* Note = "( 30 letters max - no file extension - saved in EXPORT )";
    static constexpr int MaxName = 30; // as the picture exports' names
    static DialogDescription Make(const std::string& drawingName);
};

} // namespace velmora
