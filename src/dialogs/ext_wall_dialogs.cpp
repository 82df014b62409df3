/*
 * Builds and reads the external wall dialogs: the wall-type radio list, the custom sizes in
 * millimetres or in inches and fractions, and the side of the inner lines. Each Make fills a
 * DialogDescription with fields named by the header's labels, and the matching reader (Chosen,
 * Values, Side) looks those same labels up later, so a label must stay the same in both. The two
 * custom-size dialogs attach a Check that runs while the dialog is open. It first tests each field
 * against its table range, then asks CustomWallType whether the three sizes make a wall. Imperial
 * sizes travel in world units of 1/24 inch.
 */
#include "dialogs/ext_wall_dialogs.h"

#include "model/units.h"

#include <string>

namespace velmora {

namespace {

// Side returns the index here plus one, so this order fixes the codes 1 below, 2 left, 3 above and
// 4 right.
constexpr const char* SideCaptions[] = {"below the main wall line", "left of the main wall line",
                                        "above the main wall line", "right of the main wall line"};

// The metric custom sizes: each field's name for the message, and its range.
struct MetricLimit {
    const char* Label;
    const char* Name;
    int Min, Max;
    const char* Range;
};
// CheckMetric reports the last row that fails, and row 0 (total) gives the message when every size
// is in range but together they make no wall. These ranges must agree with the static texts in
// TTTCustwalldlg::Make.
constexpr MetricLimit MetricLimits[] = {
    {TTTCustwalldlg::Total, "total thickness", 70, 900, "70 - 900 mm."},
    {TTTCustwalldlg::CavityField, "cavity", 0, 700, "0 - 700 mm."},
    {TTTCustwalldlg::Inner, "inner wall", 0, 800, "0 - 800 mm."},
};

std::string MetricMessage(const MetricLimit& l) {
    return std::string(l.Name) + " input is incorrect\n" + l.Range;
}

// One group of the imperial dialog: whole inches and a fraction.
struct ImperialGroup {
    const char* Name;
    int MinInches, MaxInches;
    const char* Message;
};
// Index i matches the i-th value of Make and Values (total, cavity, inner). MinInches and
// MaxInches bound only the whole-inch field, and GroupInRange checks the fraction separately.
constexpr ImperialGroup ImperialGroups[] = {
    {TTCustwallimpdlg::TotalGroup, 3, 30,
     "first input group is incorrect - it must be within the range shown or is not a valid fraction"},
    {TTCustwallimpdlg::CavityGroup, 0, 20,
     "second input group is incorrect - it must be within the range shown or is not a valid fraction"},
    {TTCustwallimpdlg::InnerGroup, 0, 20,
     "last input group is incorrect - it must be within the range shown or is not a valid fraction"},
};

std::string Label(const char* group, const char* part) {
    return std::string(group) + " " + part;
}

struct InchFields {
    int Inches, Numerator, Denominator;
    bool Numbers;
};

// A zero from ReadNumberOrZero is accepted only when the text holds nothing but blanks and zeros,
// an empty field included. A zero from any other text clears Numbers for the whole group.
InchFields ReadGroup(const DialogDescription& d, const char* group) {
    const auto read = [&](const char* part, int& v) {
        const std::string text = d.Value(Label(group, part));
        v = ReadNumberOrZero(text);
        return v != 0 || text.find_first_not_of(" 0") == std::string::npos;
    };
    InchFields f{};
    // Each read is a separate initialiser rather than part of an && chain, so all three fields are
    // filled even when an earlier one is not a number.
    const bool a = read("inches", f.Inches), b = read("numerator", f.Numerator),
               c = read("denominator", f.Denominator);
    f.Numbers = a && b && c;
    return f;
}

// The numerator must be 0..7, the denominator 0..8, and the denominator not below the numerator.
// For example, 3/2 is refused, while 0/0 and 4/4 pass.
bool GroupInRange(const InchFields& f, const ImperialGroup& g) {
    return f.Numbers && f.Inches >= g.MinInches && f.Inches <= g.MaxInches && f.Numerator >= 0 &&
           f.Numerator <= 7 && f.Denominator >= 0 && f.Denominator <= 8 && f.Denominator >= f.Numerator;
}

// Only halves, quarters and eighths count; any other fraction is dropped.
int WorldOf(const InchFields& f) {
    const int d = f.Denominator;
    // A fraction counts only for a denominator of 2, 4 or 8 with a smaller numerator, so 4/4
    // passes GroupInRange but adds nothing here.
    const bool counts = (d == 2 || d == 4 || d == 8) && f.Numerator < d;
    // For example, 5 inches 3/8 gives 5*24 + 3*24/8 = 120 + 9 = 129, while 5 inches 1/3 gives only
    // 120.
    return f.Inches * 24 + (counts ? f.Numerator * 24 / d : 0);
}

std::optional<std::string> CheckMetric(const DialogDescription& d) {
    std::optional<std::string> refusal;
    for (const MetricLimit& l : MetricLimits) {
        const int v = ReadNumberOrZero(d.Value(l.Label));
        // The loop keeps going after a failure, so the refusal is the message of the last
        // out-of-range field.
        if (v < l.Min || v > l.Max) refusal = MetricMessage(l);
    }
    if (refusal) return refusal;
    // A cavity and inner leaf that leave no outer leaf make no wall: the total is too small for them.
    const auto v = TTTCustwalldlg::Values(d);
    // The values are total, cavity and inner, in the order Values returns them.
    if (!CustomWallType(v[0], v[1], v[2])) return MetricMessage(MetricLimits[0]);
    return std::nullopt;
}

std::optional<std::string> CheckImperial(const DialogDescription& d) {
    std::optional<std::string> refusal;
    for (const ImperialGroup& g : ImperialGroups)
        if (!GroupInRange(ReadGroup(d, g.Name), g)) refusal = g.Message;
    if (refusal) return refusal;
    const auto v = TTCustwallimpdlg::Values(d);
    // As in the metric check, sizes that make no wall are blamed on the first (total) group.
    if (!CustomWallType(v[0], v[1], v[2])) return std::string(ImperialGroups[0].Message);
    return std::nullopt;
}

} // namespace

DialogDescription TTExtwalldlg::Make(int lastCode) {
    const WallTypeRow* last = WallTypeRowForCode(lastCode);
    // A lastCode that matches no row opens on row 1 of WallTypeRows.
    if (!last) last = &WallTypeRows()[1];
    DialogDescription d;
    d.Caption = Caption;
    d.HelpPage = "extwall.htm";
    for (const WallTypeRow& r : WallTypeRows())
        d.Fields.push_back(RadioField(r.Caption, &r == last, Group));
    AddOkCancelHelp(d);
    return d;
}

const WallTypeRow& TTExtwalldlg::Chosen(const DialogDescription& d) {
    for (const WallTypeRow& r : WallTypeRows())
        if (d.IsOn(r.Caption)) return r;
    // When no radio is on, this returns the same row 1 that Make uses as its fallback.
    return WallTypeRows()[1];
}

DialogDescription TTTCustwalldlg::Make(int total, int cavity, int inner) {
    DialogDescription d;
    d.Caption = Caption;
    d.HelpPage = "extwall.htm";
    d.Fields.push_back(NumberField(Total, total));
    d.Fields.push_back(StaticText("70 - 900 mm."));
    d.Fields.push_back(NumberField(CavityField, cavity));
    d.Fields.push_back(StaticText("0 - 700 mm."));
    d.Fields.push_back(NumberField(Inner, inner));
    d.Fields.push_back(StaticText("0 - 800 mm."));
    AddOkCancelHelp(d);
    // The second argument of the check is not used here, so the same test runs whatever it holds.
    d.Check = [](const DialogDescription& dialog, const std::string&) { return CheckMetric(dialog); };
    return d;
}

std::array<int, 3> TTTCustwalldlg::Values(const DialogDescription& d) {
    return {ReadNumberOrZero(d.Value(Total)), ReadNumberOrZero(d.Value(CavityField)),
            ReadNumberOrZero(d.Value(Inner))};
}

DialogDescription TTCustwallimpdlg::Make(int total, int cavity, int inner) {
    DialogDescription d;
    d.Caption = Caption;
    d.HelpPage = "extwall.htm";
    const int values[] = {total, cavity, inner};
    const char* ranges[] = {"3 - 30 inches", "0 - 20 inches", "0 - 20 inches"};
    for (std::size_t i = 0; i < 3; ++i) {
        const char* g = ImperialGroups[i].Name;
        // Negative sizes open as 0. v/24 gives the whole inches and v%24 the remainder that
        // EighthsOf turns into a fraction.
        const int v = values[i] < 0 ? 0 : values[i];
        const auto f = EighthsOf(v % 24);
        d.Fields.push_back(NumberField(Label(g, "inches"), v / 24, g));
        // When EighthsOf has no fraction for the remainder, the fraction opens as 0/0 and that
        // remainder is not shown.
        d.Fields.push_back(NumberField(Label(g, "numerator"), f ? f->Numerator : 0, g));
        d.Fields.push_back(NumberField(Label(g, "denominator"), f ? f->Denominator : 0, g));
        d.Fields.push_back(StaticText(ranges[i], g));
    }
    AddOkCancelHelp(d);
    d.Check = [](const DialogDescription& dialog, const std::string&) { return CheckImperial(dialog); };
    return d;
}

std::array<int, 3> TTCustwallimpdlg::Values(const DialogDescription& d) {
    std::array<int, 3> v{};
    for (std::size_t i = 0; i < 3; ++i)
        v[i] = WorldOf(ReadGroup(d, ImperialGroups[i].Name));
    return v;
}

DialogDescription Tsecdlg::Make() {
    DialogDescription d;
    d.Caption = Caption;
    d.HelpPage = "extwall.htm";
    for (std::size_t i = 0; i < 4; ++i)
        d.Fields.push_back(RadioField(SideCaptions[i], i == 0, Group));
    AddOkCancelHelp(d);
    return d;
}

int Tsecdlg::Side(const DialogDescription& d) {
    for (int i = 0; i < 4; ++i)
        if (d.IsOn(SideCaptions[i])) return i + 1;
    // When no side is on, this falls back to 1 (below), the side Make starts on.
    return 1;
}

} // namespace velmora
