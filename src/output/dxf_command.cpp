/*
 * Exports the current view to a DXF file on request. CmDxfExecute checks that there is a drawing
 * worth exporting, records the command and switches to the pick tool. It then hands over to
 * Export. Export asks for a name and refuses names and targets that could lead outside EXPORT/. It
 * confirms any replacement, builds the DxfOptions from the app state and the screen's coordinate
 * shift, and writes the file through WriteDxfFile.
 */
#include "output/dxf_command.h"

#include "dialogs/export_dxf_dialog.h"
#include "model/drawing_names.h"
#include "model/output_target.h"
#include "output/dxf_export.h"
#include "output/save_screen.h"
#include "tools/drawing_tool.h"
#include "tools/tool_install.h"

#include <filesystem>

namespace velmora {

namespace {

constexpr int LastCommandFile = 200;

void Export(AppState& s, Ui& ui) {
    ui.SetPanel(0, DxfRequest);
    DialogDescription d = Texportdxf::Make(s.DrawingName);
    if (!RunAccepted(ui, d)) return;
    const std::string name = TidyDrawingName(d.Value(Texportdxf::Name));
    // The names pictures may take: nothing that leads out of EXPORT/ or changes the extension.
    if (const auto refusal = PictureNameRefusal(name)) {
        ui.Message("", *refusal, MessageKind::Error);
        return;
    }
    // The file always lands in EXPORT under the home path with a .dxf extension added to the
    // tidied name.
    const std::filesystem::path file = s.HomePath / "EXPORT" / (name + ".dxf");
    // The name cannot be a drawing's, but a link of that name could lead to one.
    if (const auto refusal = OutputTargetRefusal(file)) {
        ui.Message("", "The DXF file was not saved: " + *refusal, MessageKind::Error);
        return;
    }
    std::error_code ec;
    // With the error_code overload, a failed check counts as the file not existing, so no
    // replacement question is asked.
    if (std::filesystem::exists(file, ec) &&
        !ui.AskYesNo(Texportdxf::Caption,
                     name + ".dxf already exists in the EXPORT subdirectory - do you wish to replace it?"))
        return;
    const CoordShift shift = s.Shift();
    DxfOptions o =
        DxfOptionsFor(s.HomePath, s.CurrentView, s.MetricFlag, s.UnitsPerLogical, shift.OX, shift.OY);
    o.WallDisplayMode = s.WallDisplayMode;
    o.BackgroundColour = s.BackgroundColour;
    o.CurrentColour = s.CurrentColour;
    if (!s.DefaultFontName.empty()) o.DefaultFontName = s.DefaultFontName;
    // The EXPORT directory is made if it is absent. Any failure here shows up as the write's own
    // error message.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (!WriteDxfFile(file, s.DrawingObjects, o, error)) {
        ui.Message("", "The DXF file was not saved: " + error, MessageKind::Error);
        return;
    }
    ui.Message("", "DXF file '" + name + ".dxf' saved in EXPORT subdirectory");
    ui.SetPanel(0, "GUIDE: select a function");
    ui.SetPanel(2, "pick tool");
}

} // namespace

void CmDxfExecute(AppState& s, Ui& ui) {
    // Only a drawing whose DrawingReady is at least 2 and that holds more than one object is
    // exported; otherwise the explanation is shown.
    if (s.DrawingReady < 2 || s.DrawingObjects.ObjectCount() <= 1) {
        ui.Message("", DxfExplain);
        return;
    }
    // These are set before the dialog, so they hold even when the export is cancelled or refused.
    s.LastCommand = LastCommandFile;
    InstallTool(s, ui, ModePick);
    Export(s, ui);
}

} // namespace velmora
