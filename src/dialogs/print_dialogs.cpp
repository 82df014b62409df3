/*
 * Builds and reads the print dialogs: the floor-plan print with copies and a scale for each floor,
 * the single print with one copies and scale pair, the halves choice and the print calibration.
 * Both print dialogs share a style block. AddStyleFields sets its boxes from PRINT.CFG's values
 * and the wall display mode, and ReadStyle turns the ticked boxes back into PrintOptions, a new
 * PrintStyleFile and a wall display mode. ReadPrintStyle and WritePrintStyle load and save those
 * five PRINT.CFG numbers. Typed numbers go through IntOr0.
 */
#include "dialogs/print_dialogs.h"

#include "state/print_calibration.h"
#include "state/settings_files.h"

#include <charconv>
#include <cstdio>

namespace velmora {

namespace {

using namespace print_labels;

// StrToIntDef with the default 0: blanks around the number are allowed, anything else gives 0.
int IntOr0(const std::string& s) {
    std::size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    // A blank or empty field gives 0. When b is found, e is found too, so last never runs before
    // first.
    if (b == std::string::npos) return 0;
    int v = 0;
    const char* first = s.data() + b;
    const char* last = s.data() + e + 1;
    const auto r = std::from_chars(first, last, v);
    // The whole trimmed text must be consumed and must fit an int. So "12x", "1 2", a leading '+'
    // (from_chars takes none) and an overflowing number all give 0.
    return r.ec == std::errc() && r.ptr == last ? v : 0;
}

bool ScaleOk(const std::string& s) {
    const int v = IntOr0(s);
    return v >= 1 && v <= MaxPrintScale;
}

bool CopiesOk(const std::string& s) {
    // Zero copies is allowed; in the floor-plan dialog such a floor's scale is not checked.
    const int v = IntOr0(s);
    return v >= 0 && v <= MaxPrintCopies;
}

void AddStyleFields(DialogDescription& d, int wallDisplayMode, const char* solid, bool checkDimensions,
                    const char* verticalText, const PrintStyleFile& style) {
    // The tens of the mode choose the wall style: 20..29 is solid, 10..19 cross-hatched, and
    // anything else normal. For example, 21 opens as solid.
    const int wallStyle = wallDisplayMode >= 20 && wallDisplayMode < 30   ? 20
                          : wallDisplayMode >= 10 && wallDisplayMode < 20 ? 10
                                                                          : 0;
    d.Fields.push_back(RadioField(Normal, wallStyle == 0, StyleGroup));
    d.Fields.push_back(RadioField(CrossHatched, wallStyle == 10, StyleGroup));
    d.Fields.push_back(RadioField(solid, wallStyle == 20, StyleGroup));
    // The no-dimensions box starts ticked only in the floor-plan dialog, and only when the mode is
    // not exactly 0, 10 or 20. For example, 11 ticks it.
    const bool noDimensions =
        checkDimensions && wallDisplayMode != 0 && wallDisplayMode != 10 && wallDisplayMode != 20;
    d.Fields.push_back(MakeField(NoDimensions, FieldKind::Check, noDimensions ? "1" : "0"));
    // The no-scale box always opens unticked, whatever the last print used.
    d.Fields.push_back(MakeField(NoScale, FieldKind::Check, "0"));
    d.Fields.push_back(MakeField(verticalText, FieldKind::Check, style.MirrorTextAngles == 1 ? "1" : "0"));
    d.Fields.push_back(RadioField(Portrait, style.Landscape == 0, OrientationGroup));
    d.Fields.push_back(RadioField(Landscape, style.Landscape != 0, OrientationGroup));
    d.Fields.push_back(RadioField(Light, style.LineWeight == LineLight, LinesGroup));
    // A line weight other than light or heavy opens on medium; text size below works the same way.
    d.Fields.push_back(
        RadioField(Medium, style.LineWeight != LineLight && style.LineWeight != LineHeavy, LinesGroup));
    d.Fields.push_back(RadioField(Heavy, style.LineWeight == LineHeavy, LinesGroup));
    d.Fields.push_back(RadioField(Small, style.TextSize == TextSmall, TextGroup));
    d.Fields.push_back(
        RadioField(MediumText, style.TextSize != TextSmall && style.TextSize != TextLarge, TextGroup));
    d.Fields.push_back(RadioField(Large, style.TextSize == TextLarge, TextGroup));
}

// The style part of both dialogs: the options, PRINT.CFG's new values and the wall display mode chosen.
void ReadStyle(const DialogDescription& d, const char* solid, const char* verticalText,
               const PrintStyleFile& before, PrintOptions& o, PrintStyleFile& style) {
    // Starting from a copy of before keeps Spare, which the dialog does not show, as it was.
    style = before;
    style.MirrorTextAngles = d.IsOn(verticalText) ? 1 : 0;
    // The result is landscape unless the portrait radio is on.
    style.Landscape = d.IsOn(Portrait) ? 0 : 1;
    style.LineWeight = d.IsOn(Light) ? LineLight : d.IsOn(Heavy) ? LineHeavy : LineMedium;
    style.TextSize = d.IsOn(Small) ? TextSmall : d.IsOn(Large) ? TextLarge : TextMedium;
    ApplyPrintStyle(style, o);
    o.ShowScale = !d.IsOn(NoScale);
    // The mode is rebuilt as style (0, 10 or 20) plus 1 for no dimensions. Solid with no
    // dimensions gives 21 and opens the same way next time, while a mode of 15 opens ticked and
    // comes back as 11.
    o.WallDisplayMode = (d.IsOn(NoDimensions) ? 1 : 0) + (d.IsOn(solid) ? 20 : d.IsOn(CrossHatched) ? 10 : 0);
}

} // namespace

void ApplyPrintStyle(const PrintStyleFile& style, PrintOptions& o) {
    o.MirrorTextAngles = style.MirrorTextAngles == 1;
    o.Landscape = style.Landscape != 0;
    o.LineWeight = style.LineWeight;
    o.TextSize = style.TextSize;
}

PrintStyleFile ReadPrintStyle(const std::filesystem::path& home) {
    PrintStyleFile s;
    if (const auto v = ReadSettingsInts(home, "PRINT.CFG", 5)) {
        // The mirror and landscape flags are forced to 0 or 1; weight, size and spare are kept as
        // stored. When the file cannot be read, the PrintStyleFile defaults stay.
        s.MirrorTextAngles = (*v)[0] == 1 ? 1 : 0;
        s.Landscape = (*v)[1] == 0 ? 0 : 1;
        s.LineWeight = (*v)[2];
        s.TextSize = (*v)[3];
        s.Spare = (*v)[4];
    }
    return s;
}

bool WritePrintStyle(const std::filesystem::path& home, const PrintStyleFile& s, std::string& error) {
    // The order must match the reading order in ReadPrintStyle.
    return WriteSettingsLine(home, "PRINT.CFG", error, "%d %d %d %d %d", s.MirrorTextAngles, s.Landscape,
                             s.LineWeight, s.TextSize, s.Spare);
}

DialogDescription TTFPlanprintdlg::Make(int metricFlag, int wallDisplayMode, const PrintStyleFile& style) {
    DialogDescription d;
    d.Caption = Caption;
    d.HelpPage = HelpPage;
    // The default scales are 100 and 500 for metric, and 96 and 480 otherwise.
    const int floorScale = metricFlag == 1 ? 100 : 96;
    const int siteScale = metricFlag == 1 ? 500 : 480;
    for (std::size_t i = 0; i < Floors.size(); ++i) {
        // Only the first floor starts with one copy, and the others with none. The view coded 190
        // gets the larger default scale.
        d.Fields.push_back(NumberField(Floors[i], i == 0 ? 1 : 0, CopiesGroup));
        d.Fields.push_back(Beside(
            NumberField(ScaleLabel(Floors[i]), Views[i] == 190 ? siteScale : floorScale, CopiesGroup)));
    }
    AddStyleFields(d, wallDisplayMode, SolidWall, true, VerticalText, style);
    AddOkCancelHelp(d);
    d.Check = [](const DialogDescription& dlg, const std::string&) -> std::optional<std::string> {
        for (const char* floor : Floors) {
            // Copies are checked for every floor, and the scale only where copies are above 0, so
            // an unused floor's scale may hold anything.
            if (!CopiesOk(dlg.Value(floor))) return std::string(CopiesRefused);
            if (IntOr0(dlg.Value(floor)) > 0 && !ScaleOk(dlg.Value(ScaleLabel(floor))))
                return std::string(ScaleRefused);
        }
        return std::nullopt;
    };
    return d;
}

TTFPlanprintdlg::Result TTFPlanprintdlg::Read(const DialogDescription& d, const PrintStyleFile& before) {
    Result r;
    for (std::size_t i = 0; i < Floors.size(); ++i)
        r.Floors[i] = {Views[i], IntOr0(d.Value(Floors[i])), IntOr0(d.Value(ScaleLabel(Floors[i])))};
    ReadStyle(d, SolidWall, VerticalText, before, r.Options, r.Style);
    // The mode ReadStyle built is copied out beside the options for the caller.
    r.WallDisplayMode = r.Options.WallDisplayMode;
    return r;
}

DialogDescription TTGrpprintdlg::Make(int metricFlag, int wallDisplayMode, const PrintStyleFile& style) {
    DialogDescription d;
    d.Caption = Caption;
    d.HelpPage = HelpPage;
    d.Fields.push_back(NumberField(Copies, 1));
    d.Fields.push_back(NumberField(Scale, metricFlag == 1 ? 100 : 96));
    AddStyleFields(d, wallDisplayMode, SolidWall, false, VerticalText, style);
    AddOkCancelHelp(d);
    d.Check = [](const DialogDescription& dlg, const std::string&) -> std::optional<std::string> {
        if (!CopiesOk(dlg.Value(Copies))) return std::string(CopiesRefused);
        if (!ScaleOk(dlg.Value(Scale))) return std::string(ScaleRefused);
        return std::nullopt;
    };
    return d;
}

TTGrpprintdlg::Result TTGrpprintdlg::Read(const DialogDescription& d, const PrintStyleFile& before) {
    Result r;
    r.Options.Copies = IntOr0(d.Value(Copies));
    r.Options.Scale = IntOr0(d.Value(Scale));
    ReadStyle(d, SolidWall, VerticalText, before, r.Options, r.Style);
    return r;
}

DialogDescription TTSplitdlg::Make() {
    DialogDescription d;
    d.Caption = Caption;
    d.HelpPage = HelpPage;
    d.Fields.push_back(RadioField(LeftRight, true, "halves"));
    d.Fields.push_back(RadioField(TopBottom, false, "halves"));
    AddOkCancelHelp(d);
    return d;
}

DialogDescription TTPrintcaldlg::Make(int metricMeasured, int imperialMeasured, int metricFlag) {
    DialogDescription d;
    d.Caption = Caption;
    d.HelpPage = HelpPage;
    // The stored imperial value is in world units. Any part below a whole inch is dropped; for
    // example, 7488 gives 312 inches, which opens as 26 feet 0 inches.
    const int inches = imperialMeasured / 24;
    d.Fields.push_back(StaticText("52 feet printed out at 96 : 1 shows as", ImperialGroup));
    d.Fields.push_back(NumberField(Feet, inches / 12, ImperialGroup));
    d.Fields.push_back(Beside(NumberField(Inches, inches % 12, ImperialGroup)));
    d.Fields.push_back(StaticText("96 : 1 is 1/4 inch to 1 foot )", ImperialGroup));
    d.Fields.push_back(StaticText("15000 mm. printed out at 100 : 1 shows as ", MetricGroup));
    d.Fields.push_back(NumberField(Millimetres, metricMeasured, MetricGroup));
    d.Fields.push_back(StaticText("metric", MetricGroup));
    AddOkCancelHelp(d);
    // metricFlag is captured by value, so the check always uses the system the dialog was built
    // for.
    d.Check = [metricFlag](const DialogDescription& dlg, const std::string&) -> std::optional<std::string> {
        const auto m = Measured(dlg, metricFlag);
        if (m && CalibrationFactor(metricFlag, *m)) return std::nullopt;
        char text[96];
        // The limits are shown in millimetres or in whole inches; imperial limits are divided by
        // 24 from world units.
        const int div = metricFlag == 1 ? 1 : 24;
        std::snprintf(text, sizeof text, OutOfRange, MinCalibrationValue(metricFlag) / div,
                      MaxCalibrationValue(metricFlag) / div);
        return std::string(text) + (metricFlag == 1 ? " mm" : " inches");
    };
    return d;
}

std::optional<int> TTPrintcaldlg::Measured(const DialogDescription& d, int metricFlag) {
    if (metricFlag == 1) {
        const int mm = IntOr0(d.Value(Millimetres));
        // Zero, negative or unreadable millimetres give nothing, which the check refuses.
        return mm > 0 ? std::optional<int>(mm) : std::nullopt;
    }
    // The values are held in long long so that feet * 12 * 24 cannot overflow before the cap of
    // 1000000 keeps the result within an int. For example, 52 feet 0 inches gives 624 * 24 =
    // 14976.
    const long long feet = IntOr0(d.Value(Feet)), inches = IntOr0(d.Value(Inches));
    const long long m = (feet * 12 + inches) * 24;
    // A negative part is refused even when the total is positive, for example 1 foot -2 inches.
    if (feet < 0 || inches < 0 || m <= 0 || m > 1000000) return std::nullopt;
    return static_cast<int>(m);
}

} // namespace velmora
