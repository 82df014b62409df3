/*
 * Lays out an export's name dialog: a name box preset to the drawing's name and capped at MaxName
 * letters, a note under it, then OK, Cancel and Help.
 */
#include "dialogs/save_screen_dialog.h"

namespace velmora {

DialogDescription ExportNameDialog(const char* caption, const char* label, const char* note,
                                   const std::string& drawingName) {
    DialogDescription d;
    d.Caption = caption;
    d.HelpPage = Tsavescreen::HelpPage;
    // The name is cut to MaxName first so the preset never exceeds the box's own limit.
    DialogField name = MakeField(label, FieldKind::Text, drawingName.substr(0, Tsavescreen::MaxName));
    name.MaxLength = Tsavescreen::MaxName;
    d.Fields.push_back(name);
    d.Fields.push_back(StaticText(note));
    d.Buttons.push_back(MakeButton("OK"));
    d.Buttons.push_back(MakeButton("Cancel", true, true));
    d.Buttons.push_back(MakeButton("Help", false));
    return d;
}

DialogDescription Tsavescreen::Make(const std::string& drawingName) {
    return ExportNameDialog(Caption, Name, Note, drawingName);
}

} // namespace velmora
