// The commands of the frame by handler name. Commands of menu items that are not built yet are not
// registered: the menu table shows them disabled and RunCommand refuses them.
#include "app/customise_commands.h"
#include "app/file_commands.h"
#include "app/help_pages.h"
#include "app/output_commands.h"
#include "app/program.h"
#include "app/undo_commands.h"
#include "app/view_commands.h"
#include "app/wizard_sequence.h"
#include "building/design_room_commands.h"
#include "building/finish_commands.h"
#include "building/floor_area.h"
#include "building/internal_wall_command.h"
#include "building/layout_marking.h"
#include "building/opening_commands.h"
#include "building/plan_titles.h"
#include "editing/edit_commands.h"
#include "tools/line_commands.h"
#include "tools/line_label.h"
#include "tools/multiline.h"
#include "tools/shape_commands.h"
#include "tools/text_commands.h"
#include "window/drawing_window.h"

namespace velmora {

namespace {

// Zoom kinds of the drawing window.
constexpr int KindBackToNormal = 2;
constexpr int KindShrinkToHalf = 3;
constexpr int KindFitWalls = 4;

} // namespace

// Each handler name is bound to a closure that captures this, so Child is read when the command
// runs, not when it is registered. Commands registered before the drawing window opens therefore
// reach it once it exists, and they get a null window again after CloseDrawingWindow.
void Program::RegisterCommands() {
    // The answer of RunExitSequence is dropped here. A Cancel leaves Exiting false and the frame
    // open, and only CloseRequested passes that answer on to the front end.
    Commands.Add("CmExitExecute", [this] { RunExitSequence(); });
    RegisterFileCommands(*this, Commands);
    RegisterOutputCommands(*this, Commands);
    // With no drawing window open these get a null window. Undo and redo then stop at BeginCommand
    // and do nothing.
    Commands.Add("CmUndoExecute", [this] { CmUndoExecute(S, U, Child.get()); });
    Commands.Add("CmRedoExecute", [this] { CmRedoExecute(S, U, Child.get()); });
    Commands.Add("CmMoveExecute", [this] { CmMoveExecute(S, U, Child.get()); });
    Commands.Add("CmCopyExecute", [this] { CmCopyExecute(S, U, Child.get()); });
    Commands.Add("CmPasteExecute", [this] { CmPasteExecute(S, U, Child.get()); });
    Commands.Add("CmEraseExecute", [this] { CmEraseExecute(S, U, Child.get()); });
    Commands.Add("CmCurveAlterExecute", [this] { CmCurveAlterExecute(S, U, Child.get()); });
    // Each view switch takes the Program itself, so it is wrapped to receive *this. The command is
    // copied into the closure rather than referred to through the loop's entry.
    for (const auto& entry : ViewSwitchCommands())
        Commands.Add(entry.first, [this, command = entry.second] { command(*this); });
    Commands.Add("CmSpecsExecute", [this] { CmSpecsExecute(S, U); });
    Commands.Add("CmTitle2DExecute", [this] { CmTitle2DExecute(S, U); });
    Commands.Add("CmLineExecute", [this] { CmLineExecute(S, U); });
    Commands.Add("CmLinetextExecute", [this] { CmLinetextExecute(S, U); });
    Commands.Add("CmMultilinesExecute", [this] { CmMultilinesExecute(S, U); });
    Commands.Add("CmLinestyleExecute", [this] { CmLinestyleExecute(S, U); });
    Commands.Add("CmPencolorExecute", [this] { CmPencolorExecute(S, U); });
    Commands.Add("CmNewdimensionExecute", [this] { CmNewdimensionExecute(S, U); });
    Commands.Add("CmTextExecute", [this] { CmTextExecute(S, U); });
    Commands.Add("CmArcExecute", [this] { CmArcExecute(S, U); });
    Commands.Add("CmEllipseExecute", [this] { CmEllipseExecute(S, U); });
    Commands.Add("CmCircleExecute", [this] { CmCircleExecute(S, U); });
    Commands.Add("CmRndRectExecute", [this] { CmRndRectExecute(S, U); });
    Commands.Add("CmPolygonExecute", [this] { CmPolygonExecute(S, U); });
    // The internal wall, window and door commands get a callback that runs CmPlanExecute on this
    // program. That lets them switch to the ground-floor plan without holding the Program.
    Commands.Add("CmIntwallExecute", [this] { CmIntwallExecute(S, U, [this] { CmPlanExecute(*this); }); });
    Commands.Add("CmExtwallExecute", [this] { CmExtwallExecute(S, U, Child.get()); });
    Commands.Add("CmLockdroomsExecute", [this] { CmLockdroomsExecute(S, U, Child.get()); });
    Commands.Add("CmChangedroomsExecute", [this] { CmChangedroomsExecute(S, U); });
    // The list of pairs takes its type from the first pair, a name and a function of AppState and
    // Ui. Every further entry must have that same signature for these design-room commands to
    // register in one loop.
    for (const auto& [name, command] : {std::pair{"CmDroomExecute", &CmDroomExecute},
                                        {"CmExpandroomExecute", &CmExpandroomExecute},
                                        {"CmShrinkdroomExecute", &CmShrinkdroomExecute},
                                        {"CmDroommoveExecute", &CmDroommoveExecute},
                                        {"CmRotatedroomExecute", &CmRotatedroomExecute},
                                        {"CmDeletedroomExecute", &CmDeletedroomExecute},
                                        {"CmMaxdroomExecute", &CmMaxdroomExecute},
                                        {"CmLytgridExecute", &CmLytgridExecute}})
        Commands.Add(name, [this, command = command] { command(S, U); });
    Commands.Add("CmWindowExecute", [this] { CmWindowExecute(S, U, [this] { CmPlanExecute(*this); }); });
    Commands.Add("CmDoorsExecute", [this] { CmDoorsExecute(S, U, [this] { CmPlanExecute(*this); }); });
    Commands.Add("CmDefdoorsExecute", [this] { CmDefdoorsExecute(S, U); });
    RegisterViewCommands();
    RegisterHelpCommands();
    RegisterCustomiseCommands();
}

// The zoom, datum and centre commands act on the drawing window; without one there is nothing to act on.
void Program::RegisterViewCommands() {
    // Turns a parameterless member of TMDIChild into a command that calls it on whichever window
    // is open at the time. With no window the command does nothing.
    auto onWindow = [this](void (TMDIChild::*command)()) {
        return [this, command] {
            if (Child) (Child.get()->*command)();
        };
    };
    // Binds a zoom kind to ZoomCommand the same way, with the window checked when the command
    // runs, not when it is made.
    auto zoom = [this](int kind) {
        return [this, kind] {
            if (Child) Child->ZoomCommand(kind);
        };
    };
    Commands.Add("CmZoomnormalExecute", zoom(KindBackToNormal));
    Commands.Add("CmShrinkhalfExecute", zoom(KindShrinkToHalf));
    Commands.Add("CmFitwallsExecute", zoom(KindFitWalls));
    Commands.Add("CmZoomupExecute", onWindow(&TMDIChild::ZoomUpCommand));
    Commands.Add("ScalePercentage1Click", onWindow(&TMDIChild::ScaleDrawingCommand));
    Commands.Add("CmDatumExecute", onWindow(&TMDIChild::DatumCommand));
    Commands.Add("CmCentreExecute", onWindow(&TMDIChild::CentreOfLineCommand));
    Commands.Add("CmCentrecentreExecute", onWindow(&TMDIChild::CentreOfRectCommand));
}

void Program::RegisterHelpCommands() {
    // Each help page is looked up once, here, and the closure keeps the pointer for every later
    // run.
    for (const char* handler :
         {"CmQuickstartExecute", "CmIndexExecute", "CmExamplewallExecute", "CmExampledrmExecute",
          "CmDesroomExecute", "CmExternwallExecute", "CmTerminology1Execute"}) {
        const HelpMenuPage* item = FindHelpMenuPage(handler);
        Commands.Add(handler, [this, item] { ShowHelpMenuPage(S, U, *item); });
    }
    // The About dialog's description is built afresh on each run. It is only shown, and nothing is
    // read back from it.
    Commands.Add("HelpAbout1Execute", [this] {
        DialogDescription about = AboutDialog();
        U.RunDialog(about);
    });
    Commands.Add("CmContextExecute", [this] { CmContextExecute(S, U); });
    Commands.Add("CmWizardsExecute", [this] { CmWizardsExecute(*this); });
}

void Program::RegisterCustomiseCommands() {
    Commands.Add("CmDefclrsExecute", [this] { CmDefclrsExecute(S, U); });
    Commands.Add("CmDefroomclrsExecute", [this] { CmDefroomclrsExecute(S, U); });
    Commands.Add("CmDefmergeExecute", [this] { CmDefmergeExecute(S, U); });
    Commands.Add("CmDefdimensExecute", [this] { CmDefdimensExecute(S, U); });
    Commands.Add("CmDefrmtextExecute", [this] { CmDefrmtextExecute(S, U); });
    // The dialog is given the present frame text colour and returns a colour only when one is
    // chosen. FrameTextColour changes only then, and TextColour hands it to the front end.
    Commands.Add("CmDeftextExecute", [this] {
        if (const auto colour = CmDeftextExecute(S, U, FrameTextColour)) FrameTextColour = *colour;
    });
    Commands.Add("CmDeflytgridExecute", [this] { CmDeflytgridExecute(S, U); });
    Commands.Add("CmZoomstyle1Execute", [this] { CmZoomstyle1Execute(S, U); });
    // Both zoom-style handler names run the same command.
    Commands.Add("ZoomStyle2Click", [this] { CmZoomstyle1Execute(S, U); });
    Commands.Add("CmGuideLineExecute", [this] { CmGuideLineExecute(S, U); });
}

} // namespace velmora
