/*
 * Drives a running guided sequence. A sequence runs while WizardSequence is positive, and
 * WizardStep moves only when the caller names the step it is at, so an action made at any other
 * step leaves the sequence alone. Each move either redraws the two wizard panels or, once the step
 * reaches the sequence's end step, clears the three wizard fields and resets the panels and guide
 * line. The floor-details step asks for two measures and writes them as floor levels into the
 * external-wall settings of the drawing's measuring system.
 */
#include "state/wizard_progress.h"

#include "state/keep_changes.h"
#include "state/wall_types.h"
#include "state/wizard_steps.h"

#include <charconv>
#include <optional>
#include <string>

namespace velmora {

namespace {

bool AtFirstStep(const AppState& s) {
    return s.WizardStep == FirstWizardStep(s.WizardSequence);
}

int EndStep(int sequence) {
    return IsRoomsSequence(sequence) ? WizardRoomsEndStep : WizardWallsEndStep;
}

// A whole number from 1 to the limit, or nothing.
std::optional<int> ReadAmount(const std::string& text, int limit) {
    int v = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || v < 1 || v > limit) return std::nullopt;
    return v;
}

// One floor measure: millimetres, or whole inches in feet-and-inches drawings. Nothing when cancelled.
std::optional<int> AskFloorMeasure(Ui& ui, bool metric, const char* what, int initial) {
    const std::string prompt = std::string(what) + (metric ? "" : " in inches");
    for (;;) {
        const auto typed = ui.InputBox("", prompt, std::to_string(initial));
        if (!typed) return std::nullopt;
        // Metric entries are millimetres up to 149999 and are kept as typed. Imperial entries are
        // whole inches up to 6000 and are multiplied by 24 before they are returned; for example,
        // 96 becomes 2304.
        if (const auto v = ReadAmount(*typed, metric ? 149999 : 6000)) return metric ? *v : *v * 24;
        // An invalid entry asks again with the same initial text; only a cancel returns nothing.
        ui.Message("", "input must be a valid number", MessageKind::Error);
    }
}

} // namespace

bool WizardRunning(const AppState& s) {
    return s.WizardSequence > 0;
}

void ShowWizardPanels(AppState& s, Ui& ui) {
    if (!WizardRunning(s)) {
        ui.SetWizardPanels("", "");
        return;
    }
    ui.SetWizardPanels(WizardStepText(s.WizardSequence, s.WizardStep),
                       AtFirstStep(s) ? "" : WizardCancelNote);
}

void EndWizard(AppState& s, Ui& ui) {
    s.WizardMode = 0;
    s.WizardSequence = 0;
    s.WizardStep = 0;
    ui.SetWizardPanels("", "");
    ui.SetPanel(2, "Pick tool");
    ui.SetPanel(0, "GUIDE: select tool or function");
}

bool AdvanceWizard(AppState& s, Ui& ui, int from) {
    // Naming the expected step means that a command repeated after the sequence has moved on, or
    // one made at another step, changes nothing.
    if (!WizardRunning(s) || s.WizardStep != from) return false;
    ++s.WizardStep;
    if (s.WizardStep >= EndStep(s.WizardSequence)) {
        EndWizard(s, ui);
        return true;
    }
    ShowWizardPanels(s, ui);
    return true;
}

bool AdvanceWizard(AppState& s, Ui& ui, std::initializer_list<int> from) {
    for (const int step : from)
        if (AdvanceWizard(s, ui, step)) return true;
    return false;
}

void ConcludeWizard(AppState& s, Ui& ui) {
    // Only a rooms sequence standing one step before its end moves on, and that move ends it. A
    // walls sequence, or any other step, is left as it is.
    if (IsRoomsSequence(s.WizardSequence) && s.WizardStep == WizardRoomsEndStep - 1)
        AdvanceWizard(s, ui, s.WizardStep);
}

bool AskWizardFloorDetails(AppState& s, Ui& ui) {
    const bool metric = s.MetricFlag == 1;
    const auto height = AskFloorMeasure(ui, metric, "FLOOR HEIGHT", metric ? 2400 : 96);
    // A cancelled height skips the thickness prompt and passes the empty height on, so a cancel at
    // either prompt ends the sequence.
    const auto thickness = height ? AskFloorMeasure(ui, metric, "FLOOR THICKNESS", metric ? 100 : 4) : height;
    if (!thickness) {
        EndWizard(s, ui);
        return false;
    }
    // The floors stand one on another, each a floor height and a floor thickness above the one below; the
    // basement as far below the ground floor.
    ExtWallSettings settings = ReadExtWallSettings(s.HomePath, s.MetricFlag);
    const int storey = *height + *thickness;
    // Example with the metric defaults: 2400 + 100 gives a storey of 2500, so views 120 to 125 get
    // levels 0, 2500, 5000, 7500, -2500 and 0.
    settings.Levels = {0, storey, 2 * storey, 3 * storey, -storey, 0};
    std::string error;
    // Returns true whether or not the write succeeded; the outcome goes only to ReportWrite.
    ReportWrite(ui, WriteExtWallSettings(s.HomePath, s.MetricFlag, settings, error), error);
    return true;
}

} // namespace velmora
