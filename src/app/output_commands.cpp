#include "app/output_commands.h"

#include "app/program.h"
#include "app/view_commands.h"
#include "output/dxf_command.h"
#include "output/print_commands.h"
#include "output/save_screen.h"
#include "window/drawing_window.h"

namespace velmora {

namespace {

// Printing and the printer set-up leave the drawing on its ground floor plan, whichever floor was shown.
void GroundFloorAfterPrint(Program& p) {
    const AppState& s = p.State();
    if (!p.Window() || s.DrawingReady != 2 || s.CurrentView == ViewGround) return;
    if (!s.DrawingObjects.HasContent(ViewGround)) return; // a layout without a plan stays as it is
    CmPlanExecute(p);
}

} // namespace

void RegisterOutputCommands(Program& p, CommandRegistry& commands) {
    commands.Add("CmBmpExecute", [&p] { CmBmpExecute(p.State(), p.GetUi()); });
    commands.Add("CmPngExecute", [&p] { CmPngExecute(p.State(), p.GetUi()); });
    commands.Add("CmDxfExecute", [&p] { CmDxfExecute(p.State(), p.GetUi()); });
    commands.Add("CmPrintExecute", [&p] {
        CmPrintExecute(p.State(), p.GetUi());
        GroundFloorAfterPrint(p);
    });
    commands.Add("CmPrintpartExecute", [&p] { CmPrintpartExecute(p.State(), p.GetUi(), p.Window()); });
    commands.Add("CmPrintssplitExecute", [&p] { CmPrintssplitExecute(p.State(), p.GetUi()); });
    commands.Add("CmPrintcalExecute", [&p] { CmPrintcalExecute(p.State(), p.GetUi()); });
    commands.Add("CmPrintersetupExecute", [&p] {
        CmPrintersetupExecute(p.State(), p.GetUi());
        GroundFloorAfterPrint(p);
    });
}

} // namespace velmora
