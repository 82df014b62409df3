/*
 * Builds the room dialogs: the internal wall thickness dialogs and the room details dialogs, each
 * with a millimetre variant and a feet-and-inches variant, as DialogDescription values. Each
 * dialog's Check lambda refuses out-of-range input. AskRoomPartition and AskRoomDetails pick the
 * variant by metricFlag (1 is metric, any other value imperial), run it, and read the accepted
 * fields back through the same helpers the checks use. Imperial lengths are world units of 24 per
 * inch, so halves, quarters and eighths come out as whole numbers. AskRoomDetails keeps the last
 * dimension style and colour in NEWRM.CFG between calls.
 */
#include "dialogs/design_room_dialogs.h"

#include "model/units.h"
#include "platform/ui.h"
#include "state/keep_changes.h"
#include "state/settings_files.h"

#include <string>

namespace velmora {

namespace {

// Partition thickness limits are millimetres for the metric dialog and whole inches for the
// imperial one, where Check multiplies them by 24 (48 to 864 world units).
constexpr int MinPartitionMm = 50, MaxPartitionMm = 900;
constexpr int MinPartitionInches = 2, MaxPartitionInches = 36;
// Group label shared by every size field of the room dialogs.
constexpr const char* SizeGroup = "size";

// colourChoice 1..4 selects the four colours in order. dimensionStyle uses the codes 0, 2, 3 and
// 4, so a stored 1 or any other value leaves no dimension radio on, and DimensionStyleOf then
// reads 0.
void AddChoices(DialogDescription& d, int dimensionStyle, int colourChoice) {
    using C = RoomChoices;
    const char* colours[] = {C::NoColour, C::WetArea, C::Bedroom, C::OtherRoom};
    for (int i = 0; i < 4; ++i)
        d.Fields.push_back(RadioField(colours[i], colourChoice == i + 1, C::ColourGroup));
    const char* styles[] = {C::NoDimensions, C::BothArrows, C::HorizontalOnly, C::VerticalOnly};
    const int codes[] = {0, 2, 3, 4};
    for (int i = 0; i < 4; ++i)
        d.Fields.push_back(RadioField(styles[i], dimensionStyle == codes[i], C::DimensionGroup));
}

// Reverses the colour part of AddChoices: the first of wet area, bedroom and other room that is on
// wins, and anything else, including no colour, gives 1.
int ColourChoiceOf(const DialogDescription& d) {
    using C = RoomChoices;
    if (d.IsOn(C::WetArea)) return 2;
    if (d.IsOn(C::Bedroom)) return 3;
    if (d.IsOn(C::OtherRoom)) return 4;
    return 1;
}

// Same for dimensions: with none of the three on, the result is 0, no dimensions.
int DimensionStyleOf(const DialogDescription& d) {
    using C = RoomChoices;
    if (d.IsOn(C::BothArrows)) return 2;
    if (d.IsOn(C::HorizontalOnly)) return 3;
    if (d.IsOn(C::VerticalOnly)) return 4;
    return 0;
}

// A number field that holds a number: an empty or garbled field is no value at all.
std::optional<int> NumberIn(const DialogDescription& d, const char* label) {
    const std::string v = d.Value(label);
    // A blank or all-whitespace field is refused here, so the checks can tell it apart from a
    // typed 0.
    if (v.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
    const int n = ReadNumberOrZero(v);
    // ReadNumberOrZero cannot signal failure, so a 0 result counts as a value only when the text
    // holds a '0'. "abc" gives nothing, while "0" gives 0.
    if (n == 0 && v.find('0') == std::string::npos) return std::nullopt;
    return n;
}

// Inches with an eighths fraction as world units; nothing when a field is out of its range.
std::optional<int> InchesWithFraction(const DialogDescription& d, const char* inches, const char* num,
                                      const char* den, std::optional<int> feet = 0) {
    // The inches must be a number, but the numerator and denominator read blank as 0, so an empty
    // fraction means no fraction.
    const auto i = NumberIn(d, inches);
    const int n = ReadNumberOrZero(d.Value(num)), q = ReadNumberOrZero(d.Value(den));
    // feet defaults to an engaged 0 so the thickness dialogs can call without a feet field.
    // FeetValue passes an empty optional for a blank feet box, which refuses the whole value. A
    // nonzero numerator needs a larger denominator, up to 8.
    if (!feet || !i || *i < 0 || n < 0 || n > 7 || q < 0 || q > 8 || (n > 0 && q <= n)) return std::nullopt;
    int w = (*feet * 12 + *i) * 24;
    // Only halves, quarters and eighths add to the length; a denominator such as 3 passes the test
    // above but adds nothing. Example: 3 ft 4 3/8 in is (36+4)*24 = 960 plus 3*24/8 = 9, giving
    // 969.
    if (n > 0 && (q == 2 || q == 4 || q == 8)) w += n * 24 / q;
    return w;
}

// Adds the four boxes of one feet length, filled from FeetFieldsFor of the world value, with the
// inches and fraction boxes placed Beside the feet box.
void AddFeet(DialogDescription& d, int world, const char* feet, const char* inches, const char* num,
             const char* den) {
    const FeetFields f = FeetFieldsFor(world);
    d.Fields.push_back(MakeField(feet, FieldKind::Number, f.Feet, SizeGroup));
    d.Fields.push_back(Beside(MakeField(inches, FieldKind::Number, f.Inches, SizeGroup)));
    d.Fields.push_back(Beside(MakeField(num, FieldKind::Number, f.Numerator, SizeGroup)));
    d.Fields.push_back(Beside(MakeField(den, FieldKind::Number, f.Denominator, SizeGroup)));
}

std::optional<int> FeetValue(const DialogDescription& d, const char* feet, const char* inches,
                             const char* num, const char* den) {
    const auto i = NumberIn(d, inches);
    // Inches above 11 would make a whole foot or more, so the feet form refuses them. A blank
    // inches box is left for InchesWithFraction to refuse.
    if (i && *i > 11) return std::nullopt;
    return InchesWithFraction(d, inches, num, den, NumberIn(d, feet));
}

// An empty value, from a blank or invalid field, never fits.
bool SizeFits(std::optional<int> v, int metricFlag) {
    return v && *v >= MinRoomSide(metricFlag) && *v <= MaxRoomSide(metricFlag);
}

std::string SizeRefusal(const char* which, int metricFlag) {
    return std::string(which) + " input is incorrect\n" +
           (metricFlag == 1 ? "200 - 30000 mm." : "8 inches - 98 ft.");
}

} // namespace

// Metric sides are millimetres; imperial sides are world units, so 8 inches is 192.
int MinRoomSide(int metricFlag) {
    return metricFlag == 1 ? 200 : 8 * 24;
}

int MaxRoomSide(int metricFlag) {
    // 98 ft is 98*12*24 = 28224 world units.
    return metricFlag == 1 ? 30000 : 98 * 12 * 24;
}

DialogDescription TTRoomptndlg::Make(int thicknessMm) {
    DialogDescription d;
    d.Caption = Caption;
    d.HelpPage = "droom.htm";
    d.Fields.push_back(NumberField(Thickness, thicknessMm));
    d.Fields.push_back(StaticText(Note));
    AddOkCancelHelp(d);
    // Returns nothing to accept the input, or the refusal text.
    d.Check = [](const DialogDescription& dialog, const std::string&) -> std::optional<std::string> {
        // An empty field is no thickness: it is refused like any value out of range.
        const auto t = NumberIn(dialog, Thickness);
        if (t && *t >= MinPartitionMm && *t <= MaxPartitionMm) return std::nullopt;
        return std::string("the input range is between 50 - 900 ");
    };
    return d;
}

int TTRoomptndlg::ThicknessOf(const DialogDescription& d) {
    // Plain read of the box; AskRoomPartition calls it only after RunAccepted.
    return ReadNumberOrZero(d.Value(Thickness));
}

DialogDescription TTRoomptnimp::Make(int thicknessWorld) {
    DialogDescription d;
    d.Caption = Caption;
    d.HelpPage = "droom.htm";
    // A stored thickness of 0 or less opens on 4 inches with no fraction. Otherwise the whole
    // inches are world/24 and the remainder goes to EighthsOf, so 108 opens as 4 with
    // EighthsOf(12).
    const int inches = thicknessWorld > 0 ? thicknessWorld / 24 : 4;
    const auto fraction = thicknessWorld > 0 ? EighthsOf(thicknessWorld % 24) : std::nullopt;
    d.Fields.push_back(NumberField(Inches, inches));
    d.Fields.push_back(Beside(NumberField(Numerator, fraction ? fraction->Numerator : 0)));
    d.Fields.push_back(Beside(NumberField(Denominator, fraction ? fraction->Denominator : 0)));
    d.Fields.push_back(StaticText(Note));
    AddOkCancelHelp(d);
    d.Check = [](const DialogDescription& dialog, const std::string&) -> std::optional<std::string> {
        const auto w = InchesWithFraction(dialog, Inches, Numerator, Denominator);
        // Accepts 48..864 world units: 4 1/2 inches is 96+12 = 108 and passes, while 1 7/8 is 45
        // and is refused.
        if (w && *w >= MinPartitionInches * 24 && *w <= MaxPartitionInches * 24) return std::nullopt;
        return std::string("the input range is between 2 - 36 inches ");
    };
    return d;
}

int TTRoomptnimp::ThicknessOf(const DialogDescription& d) {
    // Gives 0 only for fields that Check would have refused.
    return InchesWithFraction(d, Inches, Numerator, Denominator).value_or(0);
}

DialogDescription TTRoomdlg::Make(int widthMm, int lengthMm, int dimensionStyle, int colourChoice) {
    DialogDescription d;
    d.Caption = Caption;
    d.HelpPage = "droom.htm";
    DialogField name = MakeField(Name, FieldKind::Text, "name");
    // The name box takes at most 15 characters.
    name.MaxLength = 15;
    d.Fields.push_back(name);
    d.Fields.push_back(NumberField(Width, widthMm, SizeGroup));
    d.Fields.push_back(NumberField(Length, lengthMm, SizeGroup));
    AddChoices(d, dimensionStyle, colourChoice);
    AddOkCancelHelp(d);
    d.Check = [](const DialogDescription& dialog, const std::string&) -> std::optional<std::string> {
        // Width is checked before length, so the message names only the first bad size.
        if (!SizeFits(NumberIn(dialog, Width), 1)) return SizeRefusal("horizontal size", 1);
        if (!SizeFits(NumberIn(dialog, Length), 1)) return SizeRefusal("vertical size", 1);
        return std::nullopt;
    };
    return d;
}

DialogDescription TTRoomimpdlg::Make(int widthWorld, int lengthWorld, int dimensionStyle, int colourChoice) {
    DialogDescription d;
    d.Caption = Caption;
    d.HelpPage = "droom.htm";
    DialogField name = MakeField(Name, FieldKind::Text, "name");
    name.MaxLength = 15;
    d.Fields.push_back(name);
    AddFeet(d, widthWorld, WidthFeet, WidthInches, WidthNumerator, WidthDenominator);
    AddFeet(d, lengthWorld, LengthFeet, LengthInches, LengthNumerator, LengthDenominator);
    AddChoices(d, dimensionStyle, colourChoice);
    AddOkCancelHelp(d);
    d.Check = [](const DialogDescription& dialog, const std::string&) -> std::optional<std::string> {
        if (!SizeFits(FeetValue(dialog, WidthFeet, WidthInches, WidthNumerator, WidthDenominator), 0))
            return SizeRefusal("horizontal size", 0);
        if (!SizeFits(FeetValue(dialog, LengthFeet, LengthInches, LengthNumerator, LengthDenominator), 0))
            return SizeRefusal("vertical size", 0);
        return std::nullopt;
    };
    return d;
}

std::optional<int> AskRoomPartition(Ui& ui, int metricFlag, int stored) {
    const bool metric = metricFlag == 1;
    // stored is millimetres for the metric dialog and world units for the imperial one, and the
    // result comes back in the same unit.
    DialogDescription d = metric ? TTRoomptndlg::Make(stored) : TTRoomptnimp::Make(stored);
    if (!RunAccepted(ui, d)) return std::nullopt;
    return metric ? TTRoomptndlg::ThicknessOf(d) : TTRoomptnimp::ThicknessOf(d);
}

std::optional<RoomDetails> AskRoomDetails(Ui& ui, const std::filesystem::path& home, int metricFlag,
                                          int width, int length) {
    // Reads the last dimension style and colour. When the file cannot be read, they start at both
    // arrows (2) and no colour (1).
    const auto last = ReadSettingsInts(home, "NEWRM.CFG", 2);
    const int style = last ? (*last)[0] : 2, colour = last ? (*last)[1] : 1;
    const bool metric = metricFlag == 1;
    DialogDescription d = metric ? TTRoomdlg::Make(width, length, style, colour)
                                 : TTRoomimpdlg::Make(width, length, style, colour);
    if (!RunAccepted(ui, d)) return std::nullopt;
    RoomDetails r;
    // TTRoomdlg::Name has the same label as TTRoomimpdlg::Name, so this one read serves both
    // variants.
    r.Name = d.Value(TTRoomdlg::Name);
    // An empty or all-space name, for which find_first_not_of gives npos, is stored as "none".
    if (r.Name.find_first_not_of(' ') == std::string::npos) r.Name = "none";
    if (metric) {
        r.Width = ReadNumberOrZero(d.Value(TTRoomdlg::Width));
        r.Length = ReadNumberOrZero(d.Value(TTRoomdlg::Length));
    } else {
        using I = TTRoomimpdlg;
        r.Width =
            FeetValue(d, I::WidthFeet, I::WidthInches, I::WidthNumerator, I::WidthDenominator).value_or(0);
        r.Length = FeetValue(d, I::LengthFeet, I::LengthInches, I::LengthNumerator, I::LengthDenominator)
                       .value_or(0);
    }
    r.ColourChoice = ColourChoiceOf(d);
    r.DimensionStyle = DimensionStyleOf(d);
    std::string error;
    // The style is written before the colour, the order read back at the top. The details are
    // returned whatever the write result.
    ReportWrite(ui, WriteSettingsLine(home, "NEWRM.CFG", error, "%d %d", r.DimensionStyle, r.ColourChoice),
                error);
    return r;
}

} // namespace velmora
