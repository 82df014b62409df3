/*
 * Prints the drawing for the File menu's print commands. Each command gets a drawing file, saving
 * the open drawing first where it prints the open drawing, and reads it back with
 * ReadPrintDrawing. It then runs its dialogs and keeps the chosen print style before sending pages
 * through a PrintRun. A PrintRun must be driven in order: Start once, then Page for each page,
 * then Finish, and a command returns early at the first failure. Extents and queues go into small
 * settings files under the home path, which each page rewrites as it goes.
 */
#include "output/print_commands.h"

#include "dialogs/customise_dialogs.h"
#include "dialogs/print_dialogs.h"
#include "output/part_print_tool.h"
#include "output/print_drawing.h"
#include "output/print_engine.h"
#include "state/drawing_store.h"
#include "state/print_calibration.h"
#include "state/settings_files.h"
#include "tools/drawing_tool.h"
#include "tools/tool_install.h"
#include "view/tool_window.h"

#include <filesystem>

namespace velmora {

namespace {

constexpr const char* OrientationGuide = "LANDSCAPE prints along paper length, PORTRAIT across width";
constexpr const char* CopiesGuide = "GUIDE: you MUST input number of copies to print";
// Stored in s.LastCommand by Print, Print Calibrator and Printer Setup; the part and split prints
// leave it unchanged.
constexpr int LastCommandPrint = 360;

// The open drawing written with its backup, so the print reads what the user sees. False (and the user
// told) when the file could not be written: printing an older file would mislead.
bool WriteForPrint(AppState& s, Ui& ui) {
    // The working file is written before the backup, and the loop stops at the first failure, so a
    // failed working save leaves the backup unwritten.
    for (int mode : {ModeWorking, ModeBackup}) {
        const FileResult r = SaveDrawing(s, mode);
        if (!r.Ok()) {
            ui.Message("", "The drawing could not be written, so it was not printed:\n" + r.Message,
                       MessageKind::Error);
            return false;
        }
    }
    return true;
}

std::optional<PrintDrawing> ReadForPrint(const AppState& s, Ui& ui, const std::filesystem::path& file) {
    std::string error;
    // ReadPrintDrawing fills error only on failure; every caller returns on nullopt, so the user
    // sees this message and nothing else happens.
    auto drawing = ReadPrintDrawing(s.HomePath, file, error);
    if (!drawing) ui.Message("", "The drawing cannot be printed:\n" + error, MessageKind::Error);
    return drawing;
}

void WriteArea(const AppState& s, const char* name, const WorldArea& a) {
    std::string error; // an exchange file for other programs only; the print does not read it back
    // The numbers go out in the order MinX MaxX MaxY MinY, the same order WorldArea is built in
    // elsewhere; a write error is dropped.
    WriteSettingsLine(s.HomePath, name, error, "%ld %ld %ld %ld", static_cast<long>(a.MinX),
                      static_cast<long>(a.MaxX), static_cast<long>(a.MaxY), static_cast<long>(a.MinY));
}

void KeepPrintStyle(const AppState& s, Ui& ui, const PrintStyleFile& style) {
    std::string error;
    // A style that cannot be kept is reported, but the print still goes ahead with the options
    // just read.
    if (!WritePrintStyle(s.HomePath, style, error)) ui.Message("", error, MessageKind::Error);
}

// A print command's pages on one job: the print dialog first, then each page, then the job delivered.
class PrintRun {
public:
    // The page settings are read once per run and follow the drawing's own metric flag, not the
    // window's.
    PrintRun(const AppState& s, Ui& ui, const PrintDrawing& d)
        : S(s), U(ui), D(d), Settings(ReadPageSettings(s.HomePath, d.MetricFlag, s.CurrentColour)) {}

    bool Start(bool landscape) {
        // Page dereferences Job, so it may only be called after Start returned true; every caller
        // returns at once on false.
        Job = U.StartPrintJob(PrintJobRequest{D.Name, landscape});
        return Job != nullptr;
    }

    // One page of the view; the scale line unless a part print; extras painted over it.
    bool Page(int view, const WorldArea& area, const PrintOptions& o, bool scaleLine, bool split,
              const std::vector<const TObj*>& extras = {}) {
        // Counts as success but not as a page, so a run whose pages all have zero copies delivers
        // nothing at Finish.
        if (o.Copies <= 0) return true; // no copies asked for: no page
        PrintPage page{
            &D, view, area, o, Settings.Calibration, extras, S.CurrentColour, Settings.ScaleLine.DefaultFont};
        // MakeScaleLine returns null when the view has neither a reference text nor a wall. The
        // unique_ptr keeps the line alive until Page returns, so its raw pointer in page.Extras
        // stays valid while the page is printed.
        std::unique_ptr<TObj> line =
            scaleLine ? MakeScaleLine(D, view, o, Settings.ScaleLine, split) : nullptr;
        if (line) page.Extras.push_back(line.get());
        std::string error;
        if (!PrintPageOnJob(*Job, page, error)) {
            U.Message("", "The print failed: " + error, MessageKind::Error);
            // Failed keeps Finish from delivering a job that is missing pages.
            Failed = true;
            return false;
        }
        ++Pages;
        return true;
    }

    void Finish() {
        // No job, an earlier failed page or no printed page means nothing is delivered.
        if (!Job || Failed || Pages == 0) return;
        std::string error;
        if (!Job->Finish(error))
            U.Message("", "The print could not be written: " + error, MessageKind::Error);
    }

private:
    const AppState& S;
    Ui& U;
    const PrintDrawing& D;
    PageSettings Settings;
    std::unique_ptr<PrintJob> Job;
    int Pages = 0;
    bool Failed = false;
};

std::optional<std::filesystem::path> ChooseDrawingToPrint(AppState& s, Ui& ui) {
    // With a drawing window and DrawingReady at 2 the open drawing is printed, and it is saved
    // first only when it holds objects. Otherwise the user picks a file from disk.
    if (ui.HasDrawingWindow() && s.DrawingReady == 2) {
        if (s.DrawingObjects.ObjectCount() > 0 && !WriteForPrint(s, ui)) return std::nullopt;
        return DrawingFilePath(s, ModeWorking);
    }
    ui.SetPanel(0, "GUIDE: Select Drawing NAME");
    // Picks from the DWGS folder under the home path; a cancelled choice gives nullopt and the
    // command ends.
    const auto chosen =
        ui.ChooseFile("Open", (s.HomePath / "DWGS").string(), "Plan files (*.BMS)|*.BMS", false);
    if (!chosen) return std::nullopt;
    return std::filesystem::path(*chosen);
}

// Writes one line per floor with copies, as "copies scale view+1000". For example, 2 copies at
// scale 100 of view 120 give "2 100 1120". Floors with no copies are left out, and an empty queue
// is still written.
void WritePrintQueue(const AppState& s, Ui& ui, const TTFPlanprintdlg::Result& r) {
    std::string text;
    for (const auto& f : r.Floors)
        if (f.Copies > 0)
            text += std::to_string(f.Copies) + " " + std::to_string(f.Scale) + " " +
                    std::to_string(f.View + 1000) + "\n";
    std::string error; // written afresh: an old queue must never print again
    if (!WriteSettingsText(s.HomePath, "PRNTLST.CFG", text, error)) ui.Message("", error, MessageKind::Error);
}

// The floors of the queue, each at its scale and copies, on one job.
void PrintFloors(const AppState& s, Ui& ui, const PrintDrawing& drawing, const TTFPlanprintdlg::Result& r) {
    // Floors without objects print no page; the printer is asked for only when a page will come.
    std::vector<std::pair<TTFPlanprintdlg::FloorPrint, WorldArea>> pages;
    // PrintExtents gives nullopt for a floor with nothing drawable, so that floor asks for no
    // page.
    for (const auto& f : r.Floors)
        if (f.Copies > 0)
            if (const auto extents = PrintExtents(drawing.Objects, f.View)) pages.emplace_back(f, *extents);
    if (pages.empty()) {
        ui.Message("", "There is nothing to print on the floors chosen");
        return;
    }
    PrintRun run(s, ui, drawing);
    if (!run.Start(r.Options.Landscape)) return;
    for (const auto& [f, extents] : pages) {
        // EXTENTS.CFG is rewritten before each page, so it holds the area of the page being
        // printed.
        WriteArea(s, "EXTENTS.CFG", extents);
        // Each page starts from the shared dialog options and takes its own floor's scale and
        // copies.
        PrintOptions o = r.Options;
        o.Scale = f.Scale;
        o.Copies = f.Copies;
        // A failed page has already been reported and has set Failed, so the remaining floors are
        // dropped and Finish is not reached.
        if (!run.Page(f.View, extents, o, true, false)) return;
    }
    run.Finish();
}

} // namespace

void CmPrintExecute(AppState& s, Ui& ui) {
    s.LastCommand = LastCommandPrint;
    const auto file = ChooseDrawingToPrint(s, ui);
    if (!file) return;
    const auto drawing = ReadForPrint(s, ui, *file);
    if (!drawing) return;
    ui.SetPanel(0, OrientationGuide);
    ui.SetPanel(0, CopiesGuide);
    // The saved style seeds the dialog, and Read gets it again so the result is built from it.
    const PrintStyleFile before = ReadPrintStyle(s.HomePath);
    DialogDescription d = TTFPlanprintdlg::Make(drawing->MetricFlag, s.WallDisplayMode, before);
    // A cancelled dialog writes nothing, but the guide is still reset and the window repainted.
    if (RunAccepted(ui, d)) {
        const TTFPlanprintdlg::Result r = TTFPlanprintdlg::Read(d, before);
        KeepPrintStyle(s, ui, r.Style);
        s.WallDisplayMode = r.WallDisplayMode; // the style chosen for paper stays on screen too
        // The queue is written before PrintFloors checks for content, so it is kept even when
        // nothing prints.
        WritePrintQueue(s, ui, r);
        PrintFloors(s, ui, *drawing, r);
    }
    ui.SetPanel(0, "GUIDE: press F1 key for context help");
    if (ui.HasDrawingWindow()) ui.Invalidate();
}

void CmPrintpartExecute(AppState& s, Ui& ui, ToolWindow* window) {
    // The part print needs an open drawing and a tool window to drag in.
    if (s.DrawingReady < 2 || !window) {
        ui.Message(
            "",
            "PRINT PART OF PLAN DRAWING\nThis function only works when a drawing file is open ( in use )");
        return;
    }
    // Views outside this range are refused before anything is saved.
    if (s.CurrentView < ViewGround || s.CurrentView > 125) {
        ui.Message("",
                   "PRINT PART OF PLAN\nThis function only works when a plan file is open ( ground, first, "
                   "second or third floor )");
        return;
    }
    // Saving here lets PrintPartOfDrawing, which reads the working file without saving, print what
    // is on screen when the drag ends.
    if (!WriteForPrint(s, ui)) return;
    window->ReadoutMode = 3;
    // This replaces any current tool; the new tool's release calls PrintPartOfDrawing.
    s.CurrentTool = std::make_unique<TPartprinttool>(s, ui);
    ui.SetPanel(0, "GUIDE: Just hold the Left Button down and drag over EXACT area you want to print");
}

void PrintPartOfDrawing(AppState& s, Ui& ui, const WorldArea& area) {
    // The pick tool replaces the current tool, which may be the dragging tool that called this, so
    // it comes before anything else.
    InstallTool(s, ui, ModePick);
    ui.SetPanel(0, OrientationGuide);
    ui.Invalidate(); // the dragged box goes
    WriteArea(s, "PTPRINT.CFG", area);
    const auto drawing = ReadForPrint(s, ui, DrawingFilePath(s, ModeWorking));
    if (!drawing) return;
    const int view = s.CurrentView;
    const auto extents = PrintExtents(drawing->Objects, view);
    if (!extents) return;
    // The floor's extents are widened past the dragged area; the result is written for other
    // programs and bounds the masks.
    const WorldArea outer = PartPrintExtents(*extents, area, drawing->UnitsPerLogical);
    WriteArea(s, "EXTENTS.CFG", outer);
    // White bands fill the outer area around the dragged box, so only the dragged area shows on
    // paper.
    const auto masks = MakePartPrintMasks(outer, area, view, drawing->UnitsPerLogical);
    const PrintStyleFile before = ReadPrintStyle(s.HomePath);
    DialogDescription d = TTGrpprintdlg::Make(drawing->MetricFlag, s.WallDisplayMode, before);
    if (!RunAccepted(ui, d)) return;
    const TTGrpprintdlg::Result r = TTGrpprintdlg::Read(d, before);
    KeepPrintStyle(s, ui, r.Style);
    if (r.Options.Copies <= 0) return; // no copies asked for: the printer is not even asked
    std::vector<const TObj*> extras;
    // Raw pointers into masks stay valid because masks outlives the run in this function.
    for (const auto& m : masks)
        extras.push_back(m.get());
    PrintRun run(s, ui, *drawing);
    if (!run.Start(r.Options.Landscape)) return;
    // No scale line on a part print; a failed page is already reported and makes Finish do
    // nothing.
    run.Page(view, area, r.Options, false, false, extras);
    run.Finish();
}

void CmPrintssplitExecute(AppState& s, Ui& ui) {
    if (s.DrawingReady < 2) {
        ui.Message("",
                   "PRINT ACROSS 2 PAGES\nThis function only works when a drawing file is open ( in use )");
        return;
    }
    if (!WriteForPrint(s, ui)) return;
    const auto drawing = ReadForPrint(s, ui, DrawingFilePath(s, ModeWorking));
    if (!drawing) return;
    const int view = s.CurrentView;
    // The extents of the floor printed, computed now: a file left by an earlier fit may be of another view.
    const auto extents = PrintExtents(drawing->Objects, view);
    ui.SetPanel(0, OrientationGuide);
    DialogDescription split = TTSplitdlg::Make();
    if (!RunAccepted(ui, split)) {
        ui.Invalidate();
        return;
    }
    ui.SetPanel(0, CopiesGuide);
    const PrintStyleFile before = ReadPrintStyle(s.HomePath);
    DialogDescription d = TTGrpprintdlg::Make(drawing->MetricFlag, s.WallDisplayMode, before);
    if (!RunAccepted(ui, d)) return;
    const TTGrpprintdlg::Result r = TTGrpprintdlg::Read(d, before);
    KeepPrintStyle(s, ui, r.Style);
    if (r.Options.Copies <= 0) return; // no copies asked for: the printer is not even asked
    if (!extents) {
        ui.Message("", "There is nothing to print on this view");
        return;
    }
    const bool topBottom = TTSplitdlg::TopThenBottom(split);
    // Splits the floor's extents into two halves, either top and bottom or left and right.
    const std::vector<WorldArea> halves = SplitHalves(*extents, topBottom);
    // Each half is placed against the edge where it meets the other half: the top half against the
    // page bottom and the bottom half against the top. Side by side, the left half goes against
    // the right edge and the right half against the left.
    const PagePlacement placements[2] = {topBottom ? PagePlacement::AgainstBottom
                                                   : PagePlacement::AgainstRight,
                                         topBottom ? PagePlacement::AgainstTop : PagePlacement::AgainstLeft};
    PrintRun run(s, ui, *drawing);
    if (!run.Start(r.Options.Landscape)) return;
    for (int i = 0; i < 2; ++i) {
        // SPLITEXTENTS.CFG is rewritten per half and ends up holding the second half.
        WriteArea(s, "SPLITEXTENTS.CFG", halves[static_cast<std::size_t>(i)]);
        PrintOptions o = r.Options;
        o.Placement = placements[i];
        // split is true, so each half's scale line is shifted left.
        if (!run.Page(view, halves[static_cast<std::size_t>(i)], o, true, true)) return;
    }
    run.Finish();
}

void CmPrintcalExecute(AppState& s, Ui& ui) {
    s.LastCommand = LastCommandPrint;
    // With a drawing ready the state's metric flag is used; otherwise the user picks the measuring
    // system in a dialog.
    int metric = s.MetricFlag;
    if (s.DrawingReady != 2) {
        DialogDescription m = TTMeasdlg::Make(s.MetricFlag);
        if (!RunAccepted(ui, m)) return;
        metric = TTMeasdlg::Result(m);
    }
    ui.SetPanel(0, metric == 1
                       ? "GUIDE: Enter your scaled size for 15000 m.m. printed at 100:1 scale/landscape"
                       : "GUIDE: Enter your scaled size for 52 feet printed at 96:1 scale/landscape");
    // The dialog shows both stored calibrations, metric (1) first and then the other (0), and
    // metric chooses which one is entered.
    DialogDescription d = TTPrintcaldlg::Make(ReadCalibration(s.HomePath, 1).Measured,
                                              ReadCalibration(s.HomePath, 0).Measured, metric);
    if (!RunAccepted(ui, d)) return;
    const auto measured = TTPrintcaldlg::Measured(d, metric);
    std::string error;
    // An entry the dialog rejects and a failed write give the same message.
    if (!measured || !WriteCalibration(s.HomePath, metric, *measured, error))
        ui.Message("", "The calibration was not kept: " + error, MessageKind::Error);
}

void CmPrintersetupExecute(AppState& s, Ui& ui) {
    s.LastCommand = LastCommandPrint;
    ui.PrinterSetup();
}

} // namespace velmora
