// The Move / Delete Curve dialog (TTAlterCurvedlg): which kind of curve the box picks, and whether it is
// moved or deleted.
#pragma once

#include "platform/dialog.h"

namespace velmora {

struct TTAlterCurvedlg {
    static constexpr const char* Caption = "Move ? Delete Curve";
    static constexpr const char* TypeGroup = "curve type";
    static constexpr const char* Ellipse = "Ellipse";
    static constexpr const char* Circle = "Circle";
    static constexpr const char* ActionGroup = "action";
    static constexpr const char* Move = "Move";
    static constexpr const char* Delete = "Delete";
    static DialogDescription Make();
    static bool CircleChosen(const DialogDescription& d) { return d.IsOn(Circle); }
    static bool DeleteChosen(const DialogDescription& d) { return d.IsOn(Delete); }
};

} // namespace velmora
