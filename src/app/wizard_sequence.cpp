#include "app/wizard_sequence.h"

#include "app/drawing_open.h"
#include "app/program.h"
#include "dialogs/wizard_dialog.h"
#include "state/keep_changes.h"
#include "state/recent_files.h"
#include "state/wizard_progress.h"
#include "state/wizard_steps.h"

#include <array>

namespace velmora {

namespace {

constexpr std::array<const char*, 4> SampleNames{"wizextm", "wizextft", "wizdrmm", "wizdrmft"};

} // namespace

void CmWizardsExecute(Program& program) {
    AppState& s = program.State();
    Ui& ui = program.GetUi();
    if (WizardRunning(s)) EndWizard(s, ui);
    DialogDescription d = Twizdialog::Make();
    const std::string pressed = ui.RunDialog(d);
    if (pressed == Twizdialog::Basics) {
        ui.ShowHelp(Twizdialog::BasicsPage);
        return;
    }
    if (pressed != "O K") return;

    SaveCurrentBeforeLeaving(s, ui);
    const LeftDrawing left = RememberOpenDrawing(s);
    const int sequence = Twizdialog::SequenceChosen(d);
    PrepareForOpening(program);
    s.WizardMode = 1;
    s.WizardSequence = sequence;
    s.WizardStep = FirstWizardStep(sequence);
    // The sample drawing is read from WDS while the sequence stands at its first step.
    const bool opened =
        OpenPreparedDrawing(program, SampleNames[sequence - 1], OpenSource::Chooser) == OpenOutcome::Opened;
    RecordLeftDrawing(s, ui, left, opened, HeldRecentFiles(s));
    if (!opened) {
        // A missing or damaged sample leaves no sequence running without its window.
        EndWizard(s, ui);
        ui.SetPanel(0, NoDrawingGuide);
        return;
    }
    s.LastCommand = sequence <= 2 ? 101 : 102;
    ShowWizardPanels(s, ui);
}

} // namespace velmora
