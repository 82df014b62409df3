/*
 * Builds the Move / Delete Curve dialog with Ellipse and Move preselected in their radio groups,
 * followed by the OK, Cancel and Help buttons.
 */
#include "dialogs/alter_curve_dialog.h"

namespace velmora {

DialogDescription TTAlterCurvedlg::Make() {
    DialogDescription d;
    d.Caption = Caption;
    d.HelpPage = "edit.htm";
    d.Fields.push_back(RadioField(Ellipse, true, TypeGroup));
    d.Fields.push_back(RadioField(Circle, false, TypeGroup));
    d.Fields.push_back(RadioField(Move, true, ActionGroup));
    d.Fields.push_back(RadioField(Delete, false, ActionGroup));
    AddOkCancelHelp(d);
    return d;
}

} // namespace velmora
