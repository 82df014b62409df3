/*
 * Builds the Export DXF name dialog through the shared export-name dialog builder.
 */
#include "dialogs/export_dxf_dialog.h"

#include "dialogs/save_screen_dialog.h"

namespace velmora {

DialogDescription Texportdxf::Make(const std::string& drawingName) {
    return ExportNameDialog(Caption, Name, Note, drawingName);
}

} // namespace velmora
