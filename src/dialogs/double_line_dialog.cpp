/*
 * Builds the internal wall or double line dialogs, millimetres in TTDblelinedlg and inches with a
 * fraction in TTDblelineimpdlg, each with four radios for the side of the second line.
 * AskDoubleLine picks the variant by metricFlag (1 is metric) and pre-fills it from
 * StoredWallWidth. It reads the width and side back and writes only the width to PTNM.CFG or
 * PTNI.CFG. The side is not kept, so every dialog opens on left. Imperial widths are world units
 * of 24 per inch.
 */
#include "dialogs/double_line_dialog.h"

#include "model/units.h"
#include "platform/ui.h"
#include "state/keep_changes.h"
#include "state/settings_files.h"

#include <string>

namespace velmora {

namespace {

constexpr const char* MetricWidthGroup = "width or spacing";
constexpr const char* MetricSideGroup = "second line position";
constexpr const char* ImperialWidthGroup = "wall width or line spacing ";
constexpr const char* ImperialSideGroup = "position of second line";
constexpr int MinMm = 25, MaxMm = 900, MinInches = 1, MaxInches = 50;

// The second radio, left, is always the one turned on, whatever was chosen before.
void AddSides(DialogDescription& d, const char* group, const char* below, const char* left, const char* above,
              const char* right) {
    d.Fields.push_back(RadioField(below, false, group));
    d.Fields.push_back(RadioField(left, true, group));
    d.Fields.push_back(RadioField(above, false, group));
    d.Fields.push_back(RadioField(right, false, group));
}

int SideOf(const DialogDescription& d, const char* below, const char* above, const char* right) {
    if (d.IsOn(below)) return SideBelow;
    if (d.IsOn(above)) return SideAbove;
    if (d.IsOn(right)) return SideRight;
    // With nothing on, or left on, the result is SideLeft.
    return SideLeft;
}

struct ImperialFields {
    int Inches, Numerator, Denominator;
};

// Blank or unreadable boxes read as 0, so an empty fraction is no fraction and an empty inches box
// fails the 1-inch minimum.
ImperialFields ImperialOf(const DialogDescription& d) {
    return {ReadNumberOrZero(d.Value(TTDblelineimpdlg::Inches)),
            ReadNumberOrZero(d.Value(TTDblelineimpdlg::Numerator)),
            ReadNumberOrZero(d.Value(TTDblelineimpdlg::Denominator))};
}

bool ImperialInRange(const ImperialFields& f) {
    // The denominator may equal the numerator, so 4/4 passes, as does 0/0. WidthOf adds a fraction
    // only when the numerator is smaller and the denominator is 2, 4 or 8.
    return f.Inches >= MinInches && f.Inches <= MaxInches && f.Numerator >= 0 && f.Numerator <= 7 &&
           f.Denominator >= 0 && f.Denominator <= 8 && f.Denominator >= f.Numerator;
}

} // namespace

DialogDescription TTDblelinedlg::Make(int widthMm) {
    DialogDescription d;
    d.Caption = Caption;
    d.HelpPage = "intwall.htm";
    d.Fields.push_back(NumberField(Width, widthMm, "mm.", MetricWidthGroup));
    AddSides(d, MetricSideGroup, Below, Left, Above, Right);
    AddOkCancelHelp(d);
    d.Check = [](const DialogDescription& dialog, const std::string&) -> std::optional<std::string> {
        const int w = ReadNumberOrZero(dialog.Value(Width));
        if (w >= MinMm && w <= MaxMm) return std::nullopt;
        return std::string("the input range is between 25 - 900 mm. ");
    };
    return d;
}

int TTDblelinedlg::WidthOf(const DialogDescription& d) {
    return ReadNumberOrZero(d.Value(Width));
}

DialogDescription TTDblelineimpdlg::Make(int widthWorld) {
    DialogDescription d;
    d.Caption = Caption;
    d.HelpPage = "intwall.htm";
    const int inches = widthWorld > 0 ? widthWorld / 24 : 4;
    // A width of 0 or less opens on 4 inches with no fraction. Otherwise the remainder below one
    // inch goes to EighthsOf for the fraction boxes.
    const auto fraction = widthWorld > 0 ? EighthsOf(widthWorld % 24) : std::nullopt;
    d.Fields.push_back(NumberField(Inches, inches, ImperialWidthGroup));
    d.Fields.push_back(NumberField(Numerator, fraction ? fraction->Numerator : 0, ImperialWidthGroup));
    d.Fields.push_back(NumberField(Denominator, fraction ? fraction->Denominator : 0, ImperialWidthGroup));
    AddSides(d, ImperialSideGroup, Below, Left, Above, Right);
    AddOkCancelHelp(d);
    d.Check = [](const DialogDescription& dialog, const std::string&) -> std::optional<std::string> {
        if (ImperialInRange(ImperialOf(dialog))) return std::nullopt;
        return std::string("the input range is between 1 - 50 inches ");
    };
    return d;
}

int TTDblelineimpdlg::WidthOf(const DialogDescription& d) {
    const ImperialFields f = ImperialOf(d);
    int w = f.Inches * 24;
    const bool eighths = f.Denominator == 2 || f.Denominator == 4 || f.Denominator == 8;
    // Example: 3 5/8 inches is 72 + 5*24/8 = 87 world units, while 3 1/3 passes the check but
    // gives 72.
    if (eighths && f.Numerator < f.Denominator) w += f.Numerator * 24 / f.Denominator;
    return w;
}

int StoredWallWidth(const std::filesystem::path& home, int metricFlag) {
    const bool metric = metricFlag == 1;
    const auto v = ReadSettingsInts(home, metric ? "PTNM.CFG" : "PTNI.CFG", 1);
    // The imperial upper bound is 50 inches plus 7/8, 1200 + 21, the most the imperial dialog can
    // return; the metric bounds match the metric Check.
    const int lo = metric ? MinMm : MinInches * 24, hi = metric ? MaxMm : MaxInches * 24 + 21;
    if (v && (*v)[0] >= lo && (*v)[0] <= hi) return (*v)[0];
    // Defaults for a missing or out-of-range file are 100 mm, or 96 world units, which is 4
    // inches.
    return metric ? 100 : 96;
}

std::optional<DoubleLineChoice> AskDoubleLine(Ui& ui, const std::filesystem::path& home, int metricFlag) {
    const bool metric = metricFlag == 1;
    const int stored = StoredWallWidth(home, metricFlag);
    DialogDescription d = metric ? TTDblelinedlg::Make(stored) : TTDblelineimpdlg::Make(stored);
    if (!RunAccepted(ui, d)) return std::nullopt;
    DoubleLineChoice c;
    if (metric) {
        c.Width = TTDblelinedlg::WidthOf(d);
        c.Side = SideOf(d, TTDblelinedlg::Below, TTDblelinedlg::Above, TTDblelinedlg::Right);
    } else {
        c.Width = TTDblelineimpdlg::WidthOf(d);
        c.Side = SideOf(d, TTDblelineimpdlg::Below, TTDblelineimpdlg::Above, TTDblelineimpdlg::Right);
    }
    std::string error;
    // The width goes back to the file it was read from, in the unit of its system, so the next
    // dialog opens on it. The choice is returned whatever the write result.
    ReportWrite(ui, WriteSettingsLine(home, metric ? "PTNM.CFG" : "PTNI.CFG", error, "%d", c.Width), error);
    return c;
}

} // namespace velmora
