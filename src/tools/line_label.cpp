/*
 * Labels a plain line with a short text placed beside its middle. CmLinetextExecute installs a
 * line tool at Step 50. Once the line is made, LabelLineJustMade asks for the text through
 * AskLineText, which writes it to LTEXT.CFG, and then calls the tool's Refresh. Refresh reads that
 * file back, measures the font and uses PlaceLineLabel to find the label's anchor, direction and
 * escapement. The text reaches the label only through the settings file, so the question must be
 * answered before Refresh runs.
 */
#include "tools/line_label.h"

#include "dialogs/line_text_dialog.h"
#include "model/drawing_objects.h"
#include "model/units.h"
#include "state/drawing_store.h"
#include "state/keep_changes.h"
#include "state/settings_files.h"
#include "state/undo_store.h"
#include "tools/dimension_settings.h"
#include "tools/line_commands.h"
#include "tools/line_tool.h"
#include "tools/tool_install.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace velmora {

namespace {

// Written into Y1 of the line + text tool when it starts, and into the pick tool after a cancelled
// question.
constexpr int NoLineMarker = 125000;

// Turns f, the line's angle from the y axis in tenths of a degree, into a bearing by quadrant:
// right and up keeps f, right and down gives 1800 - f, left and up 3600 - f, left and down f +
// 1800. For example, f 450 to the lower right gives 1350.
int SlopedBearing(Point a, Point b, int f) {
    const bool right = b.X > a.X, up = b.Y > a.Y;
    if (right) return up ? f : 1800 - f;
    return up ? 3600 - f : f + 1800;
}

// Half the difference is taken in 64 bits, so b - a cannot overflow. It truncates toward zero, so
// (10, 21) gives 15 but (21, 10) gives 16.
int Midpoint(int a, int b) {
    return static_cast<int>(a + (std::int64_t{b} - a) / 2);
}

// The question: O K with a text writes it and its side to LTEXT.CFG; an empty text keeps the file.
bool AskLineText(AppState& s, Ui& ui) {
    SaveDrawing(s, ModeWorking);
    DialogDescription d = TTLinetextdlg::Make();
    if (!RunAccepted(ui, d)) return false;
    const std::string text = d.Value(TTLinetextdlg::Text);
    // A text longer than MaxText also returns true without writing, so the label uses whatever the
    // file already holds.
    if (text.empty() || text.size() > TTLinetextdlg::MaxText) return true;
    std::string error;
    ReportWrite(ui,
                WriteSettingsLine(s.HomePath, "LTEXT.CFG", error, "%d %d\n%s", TTLinetextdlg::Side(d),
                                  static_cast<int>(text.size()), text.c_str()),
                error);
    return true;
}

} // namespace

LineLabelPlace PlaceLineLabel(Point a, Point b, int side, int q) {
    LineLabelPlace p;
    // Any side other than 2 counts as the first side, with alignment 6; side 2 uses alignment 4.
    const bool first = side != 2;
    p.Align = first ? 6 : 4;
    // On a horizontal line the label sits q above or below the middle with escapement 0. Direction
    // 900 means the line runs to larger x, 2700 to smaller x.
    if (a.Y == b.Y) {
        p.Anchor = {Midpoint(a.X, b.X), first ? a.Y + q : a.Y - q};
        p.Direction = a.X < b.X ? 900 : 2700;
        return p;
    }
    // On a vertical line the label sits q to the left or right with escapement 2700. Direction is
    // 0 unless the line runs toward smaller y.
    if (a.X == b.X) {
        p.Anchor = {first ? a.X - q : a.X + q, Midpoint(a.Y, b.Y)};
        p.Direction = b.Y < a.Y ? 1800 : 0;
        p.Escapement = 2700;
        return p;
    }
    // Neither difference is zero here, so dy never divides by zero. For example, dx = dy gives
    // atan 0.785 and f 450.
    const double dx = std::llabs(std::int64_t{b.X} - a.X), dy = std::llabs(std::int64_t{b.Y} - a.Y);
    const int f = static_cast<int>(std::floor(std::atan(dx / dy) * 572.9578 + 0.5));
    const int bearing = SlopedBearing(a, b, f);
    p.Direction = bearing;
    // Example: bearing 450 gives escapement 3150, and bearing 1350 gives 450.
    p.Escapement = (bearing <= 900 || (bearing > 1800 && bearing <= 2700)) ? f + 2700 : 900 - f;
    // reduced is the bearing's distance from 900 or 2700; both 450 and 1350 give 450. It decides
    // how the offset q splits between x and y.
    const int reduced = bearing < 900    ? 900 - bearing
                        : bearing < 1800 ? bearing - 900
                        : bearing < 2700 ? 2700 - bearing
                                         : bearing - 2700;
    const double r = reduced * 0.001745;
    const int sx = static_cast<int>(std::trunc(std::sin(r) * q)),
              cy = static_cast<int>(std::trunc(std::cos(r) * q));
    // Example: with q 100 and bearing 450, sx and cy are both 70 after truncation. That bearing is
    // not eastward, so the first side shifts the anchor by (-70, 70).
    const bool eastward = (bearing >= 900 && bearing <= 1800) || bearing > 2699;
    Point shift =
        first ? (eastward ? Point{sx, cy} : Point{-sx, cy}) : (eastward ? Point{-sx, -cy} : Point{sx, -cy});
    p.Anchor = {Midpoint(a.X, b.X) + shift.X, Midpoint(a.Y, b.Y) + shift.Y};
    return p;
}

// Labels the line the tool made last: never an older line, and nothing when the tool made none.
void TLineobjtool::Refresh(Canvas& dc, Size) {
    TFlist& list = S.DrawingObjects;
    // MadeIndex must point past the floor records and inside the list, at a plain line; otherwise
    // nothing is labelled.
    if (MadeIndex < FloorRecordCount || MadeIndex >= list.ObjectCount()) return;
    const auto* line = dynamic_cast<const TLineobj*>(list.At(MadeIndex));
    if (!line || line->Kind != ModePlainLine) return;
    // Step returns to 50 before the file is read, so a missing or empty LTEXT.CFG still leaves the
    // tool waiting for a new line.
    Step = 50;
    const auto stored = ReadSettings(S.HomePath, "LTEXT.CFG");
    if (!stored || stored->Strings.empty() || stored->Strings[0].empty()) return;
    // The file's first number is the side and its first string is the text, in the order
    // AskLineText wrote them.
    const int side = stored->Int(0);
    const std::string& text = stored->Strings[0];
    const DimensionOffsets offsets = ReadDimensionOffsets(S.HomePath, S.MetricFlag);
    const TextSettings style = ReadTextSettings(S.HomePath).value_or(TextSettings{});
    const int u = S.UnitsPerLogical;
    // For measuring, the font size is scaled by UnitsPerLogical; weights below 500 measure as 400
    // and all others as 700.
    Font font{style.FontName, offsets.DimensionSize * u, 0, style.Weight < 500 ? 400 : 700,
              style.Italic == 1};
    dc.SetFont(font);
    // q is a quarter of the measured text height, converted to world units.
    const int q = dc.GetTextMetrics().Height * u / 4;
    const LineLabelPlace place = PlaceLineLabel({line->X1, line->Y1}, {line->X2, line->Y2}, side, q);
    auto label = std::make_unique<TTextobj>(35, S.CurrentView, 0, 0, place.Anchor.X, place.Anchor.Y, text,
                                            style.FontName, offsets.DimensionSize, place.Escapement,
                                            place.Align, style.Weight, S.CurrentColour);
    // After construction, the label's X2 is overwritten with the direction code.
    label->X2 = place.Direction;
    PaintAtOnce(dc, *label);
    // The label is appended after the line, and MadeIndex is left pointing at the line.
    list.Append(std::move(label));
}

void CmLinetextExecute(AppState& s, Ui& ui) {
    if (s.DrawingReady != 2) return;
    // The style is read before the new tool replaces CurrentTool; it is 0 when there is no tool.
    const int style = s.CurrentTool ? s.CurrentTool->LineStyle : 0;
    s.LastCommand = 240;
    if (s.SaveState == 0) s.SaveState = 1;
    // The undo snapshot is taken before the tool is installed, so undo returns to the drawing as
    // it was before the line.
    RecordUndo(s, ui);
    auto tool = std::make_unique<TLineobjtool>(s, ui, ModePlainLine);
    // Step 50 waits for the start point; LeftDown turns it into 51.
    tool->Step = 50;
    tool->LineStyle = style;
    tool->PenWidth = s.CurrentPenWidth;
    tool->Y1 = NoLineMarker;
    s.CurrentTool = std::move(tool);
    s.EnterPhase = 1;
    ui.SetPanel(0, "ENTER start of line, then arrow key direction, OR press LeftButton & DRAG");
    ui.SetPanel(2, std::to_string(s.CurrentPenWidth) + ", " + LineStyleLabel(style) + "+txt");
}

void LabelLineJustMade(AppState& s, Ui& ui, Canvas& dc) {
    // On cancel, the marker goes into Y1 of the freshly installed pick tool, not the line tool.
    if (!AskLineText(s, ui)) {
        ReturnToPickTool(s, ui);
        s.CurrentTool->Y1 = NoLineMarker;
        return;
    }
    TDrawingtool* tool = s.CurrentTool.get();
    // Refresh is called through the base tool pointer and reaches TLineobjtool::Refresh when the
    // line + text tool is current.
    tool->Refresh(dc, ui.ClientSize());
    // Setting Step 51 here overrides the 50 that Refresh left.
    if (s.CurrentView == 190) {
        // The site plan labels one line after another: the next line starts where this one ended.
        tool->Step = 51;
        tool->Marked = 1;
    } else {
        ReturnToPickTool(s, ui);
    }
    SaveDrawing(s, ModeWorking);
}

} // namespace velmora
