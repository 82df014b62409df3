/*
 * Runs the two picture-export commands. A command entry first checks that there is a drawing to
 * export, switches to the pick tool and, when a drawing window exists, starts the export. The
 * export asks for a name in the save-screen dialog, tidies and checks it, and refuses a target
 * that the output rules reject. It asks before replacing an existing file, then repaints and
 * captures the window and writes the capture under EXPORT in the home folder as a 24-bit bitmap or
 * a 32-bit PNG. Each failure shows an error message and stops.
 */
#include "output/save_screen.h"

#include "dialogs/save_screen_dialog.h"
#include "model/drawing_names.h"
#include "model/output_target.h"
#include "output/bmp_writer.h"
#include "output/dib.h"
#include "output/png_writer.h"
#include "tools/drawing_tool.h"
#include "tools/tool_install.h"

#include <cctype>
#include <filesystem>

namespace velmora {

namespace {

constexpr int LastCommandFile = 200;

struct TypeTexts {
    const char* Extension;
    const char* Request;
    const char* Saved;
    const char* Explain;
};

// Any type other than Bmp falls through to the PNG texts.
TypeTexts TextsOf(PictureType type) {
    if (type == PictureType::Bmp)
        return {".BMP", "input name of '.BMP' file to save to",
                "Bitmap file '.BMP' saved in EXPORT subdirectory",
                "SAVE AS A BITMAP\nThis function capture the screen as a bitmap"};
    return {".PNG", "input name of '.PNG' file to save to",
            "Portable Network Graphics file '.PNG' saved in EXPORT subdirectory",
            "SAVE AS A '.PNG' graphic file\nThis function capture the screen as a graphic '.PNG' file"};
}

// Writes the picture; false with the message that tells the user it was not written.
bool WritePicture(PictureType type, const CapturedPicture& picture, const std::filesystem::path& file,
                  std::string& message) {
    if (type == PictureType::Bmp) {
        std::string error;
        if (WriteBmpFile(file, MakeDib(picture, 24), error)) return true;
        message = "The picture was not saved: " + error;
        return false;
    }
    // The PNG writer reports a result code and may also fill error through WriteError; when error
    // stays empty, the message is built from the path and the result's text.
    const Dib dib = MakeDib(picture, 32);
    PngRequest request;
    request.Flags = 1;
    request.FileName = file;
    request.Header = dib.Header.data();
    request.Bits = dib.Bits.data();
    std::string error;
    request.WriteError = &error;
    const PngResult result = WritePng(request);
    if (result == PngOk) return true;
    // As for a bitmap: the file and the reason.
    message = "The picture was not saved: " +
              (error.empty() ? file.string() + ": " + PngResultText(result) : error);
    return false;
}

void Export(AppState& s, Ui& ui, PictureType type) {
    const TypeTexts t = TextsOf(type);
    ui.SetPanel(0, t.Request);
    DialogDescription d = Tsavescreen::Make(s.DrawingName);
    // Cancel, or any button marked as cancel, ends the command without a message.
    if (!RunAccepted(ui, d)) return;
    const std::string name = TidyDrawingName(d.Value(Tsavescreen::Name));
    if (const auto refusal = PictureNameRefusal(name)) {
        ui.Message("", *refusal, MessageKind::Error);
        ui.Invalidate();
        return;
    }
    // The name has passed PictureNameRefusal, so joining it here cannot leave EXPORT.
    const std::filesystem::path file = s.HomePath / "EXPORT" / (name + t.Extension);
    // The name cannot be a drawing's, but a link of that name could lead to one.
    if (const auto refusal = OutputTargetRefusal(file)) {
        ui.Message("", "The picture was not saved: " + *refusal, MessageKind::Error);
        return;
    }
    // An error while checking for the file counts as "not there", so no replace question is asked.
    std::error_code ec;
    if (std::filesystem::exists(file, ec) &&
        !ui.AskYesNo(Tsavescreen::Caption, name + t.Extension +
                                               " already exists in the EXPORT subdirectory - "
                                               "do you wish to replace it?"))
        return;
    // The dialog has gone: a full repaint now, so the capture holds the drawing and nothing over it.
    ui.Invalidate();
    // UpdateNow forces the repaint before the capture; Invalidate alone would leave the dialog's
    // traces in the picture.
    ui.UpdateNow();
    const std::optional<CapturedPicture> picture = ui.CaptureWindow();
    // Preset for a failed capture; WritePicture overwrites it when the writing fails instead.
    std::string message = "The picture was not saved: the window's picture could not be captured";
    // A failure here is ignored; a missing folder then shows up as the write's own error.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!picture || !WritePicture(type, *picture, file, message)) {
        ui.Message("", message, MessageKind::Error);
        return;
    }
    ui.Message("", t.Saved);
    ui.SetPanel(0, "GUIDE: select a function");
    ui.SetPanel(2, "pick tool");
}

void PictureCommand(AppState& s, Ui& ui, PictureType type) {
    // DrawingReady must be at least 2 and the drawing must hold more than one object; otherwise
    // only the command's explanation is shown.
    if (s.DrawingReady < 2 || s.DrawingObjects.ObjectCount() <= 1) {
        ui.Message("", TextsOf(type).Explain);
        return;
    }
    // These are set before the window check, so they change even when there is no drawing window.
    s.LastCommand = LastCommandFile;
    InstallTool(s, ui, ModePick);
    if (ui.HasDrawingWindow()) Export(s, ui, type);
}

} // namespace

// Checks in order: empty, longer than MaxName, then each character. "my_plan 2" passes; "plan/1"
// is refused at the '/' with the letters message.
std::optional<std::string> PictureNameRefusal(std::string_view name) {
    if (name.empty()) return std::string(EmptyPictureName);
    if (name.size() > static_cast<std::size_t>(Tsavescreen::MaxName)) return std::string(PictureNameTooLong);
    for (const char c : name)
        // Hyphens and underscores as drawings opened from elsewhere may carry in their names; nothing that
        // leads out of the EXPORT folder or changes the extension.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ' && c != '-' && c != '_')
            return std::string(PictureNameLetters);
    return std::nullopt;
}

void CmBmpExecute(AppState& s, Ui& ui) {
    PictureCommand(s, ui, PictureType::Bmp);
}

void CmPngExecute(AppState& s, Ui& ui) {
    PictureCommand(s, ui, PictureType::Png);
}

} // namespace velmora
