// The zoom commands of the drawing window: Back to Normal, Shrink to Half, Fit Walls on Screen and the fit
// to everything, with the origin adjustment they share, and Scale Drawing on Screen. Every command that
// holds DrawingReady at 1 while it works puts it back to 2 on every path, so no early exit can leave the
// program refusing all commands.
#include "window/drawing_window.h"

#include "dialogs/customise_dialogs.h"
#include "dialogs/scale_dialogs.h"
#include "model/drawing_objects.h"
#include "model/units.h"
#include "state/drawing_store.h"
#include "state/setting_write_report.h"
#include "state/settings_bounds.h"
#include "state/settings_files.h"
#include "tools/drawing_tool.h"
#include "tools/line_tool.h"
#include "tools/tool_install.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace velmora {

namespace {

// Starting value of the box minimums and the marker `Empty` tests for; a box still holding it has
// taken no point.
constexpr int EmptyExtent = 200000;

struct WorldBox {
    // The order of these fields is the order brace initialisation fills: both `ContentExtents` and
    // `LayoutExtents` pass x-min, x-max, y-max, y-min in that order.
    int MinX = EmptyExtent, MaxX = 0, MaxY = 0, MinY = EmptyExtent;
    // Empty when either minimum still holds the marker or either maximum is zero; zoom fits treat
    // an empty box as nothing to fit.
    bool Empty() const { return MinX == EmptyExtent || MinY == EmptyExtent || MaxX == 0 || MaxY == 0; }
};

// The extents of a view's content: its walls (kind 4) or every object (kind 5), from the floor records on.
// The empty marker is kept, so a view without content fits nothing.
WorldBox ContentExtents(const TFlist& list, int view, bool wallsOnly) {
    WorldBox b;
    bool any = false;
    // The records below `FloorRecordCount` are skipped; only objects of the asked view, and only
    // walls when `wallsOnly`, give their two end points.
    for (int i = FloorRecordCount; i < list.ObjectCount(); ++i) {
        const TObj* obj = list.At(i);
        if (obj->View != view || (wallsOnly && !IsWallKind(obj->Kind))) continue;
        const int xs[2] = {obj->X1, obj->X2}, ys[2] = {obj->Y1, obj->Y2};
        for (int k = 0; k < 2; ++k) {
            // The first point seeds all four sides, so neither the marker nor the zero maximums
            // can bound the result.
            if (!any) b = {xs[k], xs[k], ys[k], ys[k]};
            any = true;
            b.MinX = std::min(b.MinX, xs[k]), b.MaxX = std::max(b.MaxX, xs[k]);
            b.MinY = std::min(b.MinY, ys[k]), b.MaxY = std::max(b.MaxY, ys[k]);
        }
    }
    return any ? b : WorldBox{};
}

// The design rooms of a layout view bound the fit there.
WorldBox LayoutExtents(const TFlist& list, int view) {
    const auto rooms = DesignRoomBox(list, view);
    if (!rooms) return WorldBox{};
    // Left and Right become the x minimum and maximum, Top the y maximum and Bottom the y minimum.
    return {rooms->Left, rooms->Right, rooms->Top, rooms->Bottom};
}

} // namespace

void TMDIChild::SaveWorkingCopy() {
    SaveDrawing(S, ModeWorking);
}

// Refuses unless the drawing is ready (2) and a drawing window exists. It saves the working copy,
// records command 220 and remembers the tool mode so `FinishZoom` can reinstall it. On the site
// plan, Fit Walls is refused with a message; any other zoom there first installs a pick-mode line
// tool, runs its operation 190 and saves again.
bool TMDIChild::BeginZoomCommand(int kind) {
    if (S.DrawingReady != 2 || !U.HasDrawingWindow()) return false;
    SaveWorkingCopy();
    S.LastCommand = 220;
    ResumeToolKind = Tool() ? Tool()->Mode : ModePick;
    if (S.CurrentView == ViewSite && kind == ZoomFitWalls) {
        U.Message("", "FIT WALLS ON SCREEN\nThis function is not intended to work on the Site plan\n"
                      "Use the ZOOM / 'Scale Drawing on Screen' function");
        // Refusing here leaves the ready state at 2, so later commands are still accepted.
        S.DrawingReady = 2;
        return false;
    }
    if (S.CurrentView == ViewSite) {
        S.CurrentTool = std::make_unique<TLineobjtool>(S, U, ModePick);
        S.CurrentTool->Operation(190);
        SaveWorkingCopy();
    }
    return true;
}

void TMDIChild::ZoomCommand(int kind) {
    // Kinds outside the range of zoom commands are ignored before anything is saved.
    if (kind < ZoomNormal || kind > ZoomFitAll) return;
    if (!BeginZoomCommand(kind)) return;
    // Held at 1 while the zoom works; `FinishZoom`, reached on every path through `ZoomTo`, sets
    // it back to 2.
    S.DrawingReady = 1;
    // Only a state above zero takes the new kind here; each zoom below still sets its own state.
    if (S.ZoomState > 0) S.ZoomState = kind;
    ZoomTo(kind);
}

void TMDIChild::ZoomTo(int kind) {
    switch (kind) {
    case ZoomNormal:
        ZoomBackToNormal();
        break;
    case ZoomShrunk:
        ZoomShrinkToHalf();
        break;
    case ZoomFitWalls:
    case ZoomFitAll:
        ZoomFit(kind);
        break;
    default:
        break;
    }
    // Runs even when the chosen zoom returned false, so a failed fit still refreshes scrolling,
    // the tool and the ready state.
    FinishZoom();
}

// The tail every zoom runs, whether it changed the view or found nothing to do.
void TMDIChild::FinishZoom() {
    // Clamps the factor first, because the scroll ranges and positions below are derived from it
    // and from the origin the zoom left.
    S.ZoomFactor = UsableZoom(S.ZoomFactor);
    ApplyScrollFromOrigin();
    S.DrawingReady = 2;
    // A move tool is not resumed; the pick tool comes back in its place.
    if (ResumeToolKind == ModeMove) ResumeToolKind = ModePick;
    InstallTool(S, U, ResumeToolKind);
    if (Tool()) Tool()->Window = this;
    ShowPixelSize();
    U.Invalidate();
}

bool TMDIChild::ZoomBackToNormal() {
    S.SetUnitsFromMetricFlag();
    S.ZoomFactor = NormalZoom();
    // On the site plan a stored site scale, when positive, replaces the normal factor.
    if (S.CurrentView == ViewSite && S.SiteZoom > 0) S.ZoomFactor = S.SiteZoom;
    const Size c = U.ClientSize();
    // With no client area the extents are left as they were, but the origin is still centred on
    // the sheet.
    if (c.Width > 0 && c.Height > 0) {
        const ViewFrame ext = ExtentsForClient(c.Width, c.Height, S.ZoomFactor);
        S.ViewExtX = ext.ExtX;
        S.ViewExtY = ext.ExtY;
    }
    const ViewFrame centred = CentredOnSheet(Frame(), S.SheetWidth, S.SheetHeight, S.ZoomFactor);
    S.ViewOrgX = centred.OrgX;
    S.ViewOrgY = centred.OrgY;
    if (S.CurrentView >= 50) MeasureFromDatum();
    S.ZoomState = ZoomNormal;
    return true;
}

// Each call widens the view by one normal window per axis. E.g. normal extents 800×600 and a view
// at normal size give 1600×1200, provided that still fits the sheet; with a client 800 pixels wide
// the factor becomes 1600/800 = 2 and, on a 10000-wide sheet, the x origin (10000−1600)/2 = 4200.
bool TMDIChild::ZoomShrinkToHalf() {
    const Size c = U.ClientSize();
    if (c.Width <= 0 || c.Height <= 0) return false;
    // The extents of one window at normal size; a missing or unusable ZOOM.CFG is worked out from the client.
    const ViewFrame normal = ExtentsForClient(c.Width, c.Height, static_cast<float>(S.DefaultZoom));
    int a = normal.ExtX, b = normal.ExtY;
    const BoundedSettings stored = ReadNormalExtentSetting(S.HomePath, a, b);
    SettleSettingProblem(S.HomePath, "ZOOM.CFG", stored, U);
    if (stored.Usable()) {
        a = stored.Int(0);
        b = stored.Int(1);
    }
    // A view enlarged beyond normal (smaller factor) falls back to the normal extents before
    // growing.
    if (static_cast<float>(S.DefaultZoom) > S.ZoomFactor) {
        S.ViewExtX = a;
        S.ViewExtY = b;
        S.ZoomFactor = static_cast<float>(S.DefaultZoom);
    }
    // Summed in 64 bits so large stored extents cannot overflow before the sheet test.
    const std::int64_t wider = std::int64_t{S.ViewExtX} + a, taller = std::int64_t{S.ViewExtY} + b;
    if (wider <= S.SheetWidth && taller <= S.SheetHeight) {
        S.ViewExtX = static_cast<int>(wider);
        S.ViewExtY = static_cast<int>(taller);
    }
    if (S.ViewExtX > 0) S.ZoomFactor = static_cast<float>(S.ViewExtX) / static_cast<float>(c.Width);
    S.ViewOrgX = (S.SheetWidth - S.ViewExtX) / 2;
    S.ViewOrgY = (S.SheetHeight - S.ViewExtY) / 2;
    AlignToReference();
    S.ZoomState = ZoomShrunk;
    return true;
}

bool TMDIChild::ZoomFit(int kind) {
    // The state takes the fit kind even when the fit finds nothing and returns false.
    S.ZoomState = kind;
    const Size c = U.ClientSize();
    if (c.Width <= 0 || c.Height <= 0) return false;
    return S.CurrentView < 50 ? FitLayout(kind) : FitFloor(kind);
}

namespace {

// Widens the short side of a logical box to the client's proportions; returns the growth of the widened
// axis (x when `widenedX`).
int WidenToClient(int& extX, int& extY, Size c, bool& widenedX) {
    // r is width over height. E.g. a 1000×500 client gives r = 2: a 300×200 box has 200×2 = 400 >
    // 300, so x widens to 400 with growth 100; a 600×200 box instead sets y to 600/2 = 300.
    const double r = static_cast<double>(c.Width) / c.Height;
    if (extY * r > extX) {
        const int grown = RoundHalfUp(extY * r);
        const int growth = grown - extX;
        extX = grown;
        widenedX = true;
        return growth;
    }
    const int grown = RoundHalfUp(extX / r);
    const int growth = grown - extY;
    extY = grown;
    widenedX = false;
    return growth;
}

} // namespace

bool TMDIChild::FitLayout(int) {
    const WorldBox box = LayoutExtents(S.DrawingObjects, S.CurrentView);
    if (box.Empty()) return false;
    const int upl = S.UnitsPerLogical;
    // A margin of d on the left and top and 2d on the right and bottom surrounds the design rooms;
    // with 10 units per logical, d is 100.
    const int d = 10 * upl;
    int minX = WorldToLogical(box.MinX, upl) - d, maxX = WorldToLogical(box.MaxX, upl) + 2 * d;
    int maxY = WorldToLogical(box.MaxY, upl) + d, minY = WorldToLogical(box.MinY, upl) - 2 * d;
    int extX = maxX - minX, extY = maxY - minY;
    if (extX <= 0 || extY <= 0) return false;
    const Size c = U.ClientSize();
    bool widenedX = false;
    // The widening grows away from the origin, so the extra space falls on the right or upper
    // side.
    WidenToClient(extX, extY, c, widenedX);
    S.ViewExtX = extX;
    S.ViewExtY = extY;
    S.ZoomFactor = static_cast<float>(extX) / static_cast<float>(c.Width);
    S.ViewOrgX = minX;
    S.ViewOrgY = minY;
    AlignToReference();
    // After a layout fit the read-out mode is set to 1.
    ReadoutMode = 1;
    return true;
}

bool TMDIChild::FitFloor(int kind) {
    const WorldBox box = ContentExtents(S.DrawingObjects, S.CurrentView, kind == ZoomFitWalls);
    if (box.Empty()) return false;
    const int upl = S.UnitsPerLogical;
    const int minX = WorldToLogical(box.MinX, upl), maxX = WorldToLogical(box.MaxX, upl);
    const int minY = WorldToLogical(box.MinY, upl), maxY = WorldToLogical(box.MaxY, upl);
    int extX = maxX - minX, extY = maxY - minY;
    // A single point, or walls along one line, have no area whose proportions could set a zoom.
    if (extX <= 0 && extY <= 0) return false;
    const Size c = U.ClientSize();
    S.ViewOrgX = minX;
    S.ViewOrgY = minY;
    bool widenedX = false;
    const int growth = WidenToClient(extX, extY, c, widenedX);
    if (widenedX) {
        // Half the growth moves the origin back, centring the content on the widened axis.
        S.ViewOrgX -= growth / 2;
        S.ZoomFactor = static_cast<float>(extY) / static_cast<float>(c.Height);
    } else {
        S.ViewOrgY -= growth / 2;
        S.ZoomFactor = static_cast<float>(extX) / static_cast<float>(c.Width);
    }
    S.ViewExtX = extX;
    S.ViewExtY = extY;
    FitZoomToClient();
    return true;
}

void TMDIChild::FitZoomToClient() {
    const Size c = U.ClientSize();
    if (c.Width <= 0 || c.Height <= 0) return;
    // The factor is rounded up to a whole step when its hundredths are non-zero: 2500/1000 = 2.5
    // gives 3, 2.004 gives 2 (its hundredths truncate to zero), and anything below 1 gives 1. The
    // extents then follow the whole factor and the origin is centred on the sheet.
    const double z = static_cast<double>(S.ViewExtX) / c.Width;
    if (z >= 1) {
        const int whole = TruncToInt(z);
        const bool fraction = TruncToInt(100.0 * z) % 100 > 0;
        S.ZoomFactor = static_cast<float>(whole + (fraction ? 1 : 0));
    } else {
        S.ZoomFactor = 1.0f;
    }
    const ViewFrame ext = ExtentsForClient(c.Width, c.Height, S.ZoomFactor);
    S.ViewExtX = ext.ExtX;
    S.ViewExtY = ext.ExtY;
    S.ViewOrgX = (S.SheetWidth - S.ViewExtX) / 2;
    S.ViewOrgY = (S.SheetHeight - S.ViewExtY) / 2;
    ShowPixelSize();
}

void TMDIChild::AlignToReference() {
    // The line step: 5 metric, 4 imperial. The origin moves by the reference's offset from that
    // grid so the reference lands on it. E.g. factor 2 metric gives step 10; reference 1234,
    // origin 100, 10 units per logical gives g = 234, remainder 4, shift 20, subtracted because 10
    // > 2.
    const double h = S.MetricFlag == 1 ? 5 : 4;
    const double step = static_cast<double>(S.ZoomFactor) * h;
    // A zero, negative or non-finite factor leaves the origin alone, since the remainder would
    // divide by it.
    if (!(step > 0) || !std::isfinite(step)) return;
    const auto shift = [&](int ref, int org) {
        const double g = ref - static_cast<double>(org) * S.UnitsPerLogical;
        return TruncToInt(h * (g - step * std::trunc(g / step)));
    };
    const float upl = static_cast<float>(S.UnitsPerLogical);
    const int mx = shift(RefX, S.ViewOrgX), my = shift(RefY, S.ViewOrgY);
    // With equal units and factor the origin does not move.
    if (upl < S.ZoomFactor) {
        S.ViewOrgX += mx;
        S.ViewOrgY += my;
    } else if (upl > S.ZoomFactor) {
        S.ViewOrgX -= mx;
        S.ViewOrgY -= my;
    }
}

void TMDIChild::ScaleDrawingCommand() {
    // Accepts a drawing that is busy (1) as well as ready (2), unlike the zoom commands.
    if (S.DrawingReady <= 0 || !U.HasDrawingWindow()) return;
    const float previous = S.ZoomFactor;
    SaveWorkingCopy();
    const std::string file = MetricTwinName("SCALEVIEW", S.MetricFlag);
    const BoundedSettings scale = ReadScaleSetting(S.HomePath, S.MetricFlag);
    SettleSettingProblem(S.HomePath, file, scale, U);
    if (scale.Usable()) S.SiteZoom = static_cast<float>(scale.Values[1]);
    const int width = U.ClientSize().Width;
    const bool metric = S.MetricFlag == 1;
    DialogDescription d = metric ? TTScaledlg::Make(S.ZoomFactor, S.SiteZoom, width)
                                 : TTScaleImpdlg::Make(S.ZoomFactor, S.SiteZoom, width);
    const std::string pressed = U.RunDialog(d);
    // The metric and imperial dialogs label their accept button differently; any other answer
    // restores the previous factor and reinstalls the pick tool.
    if (pressed != (metric ? "O K" : "OK")) {
        S.ZoomFactor = previous;
        InstallTool(S, U, ModePick);
        return;
    }
    const ScaleChoice choice = metric ? TTScaledlg::Result(d, S.ZoomFactor, S.SiteZoom)
                                      : TTScaleImpdlg::Result(d, S.ZoomFactor, S.SiteZoom);
    S.ZoomFactor = choice.ZoomFactor;
    // A site scale the mapping cannot show (a pixel of kilometres) keeps the one there was.
    if (choice.SiteZoom >= MinZoom && choice.SiteZoom <= MaxZoom) S.SiteZoom = choice.SiteZoom;
    std::string error;
    // The setting file keeps the view factor first and the site factor second; a write error is
    // not reported.
    WriteSettingsLine(S.HomePath, file, error, "%f %f", static_cast<double>(S.ZoomFactor),
                      static_cast<double>(S.SiteZoom));
    SaveWorkingCopy();
    // Reason 2 skips the zoom-style reset that `SetupView` applies on reason 1, so the chosen
    // factor survives.
    SetupView(2);
    U.Invalidate();
    ShowPixelSize();
}

// Records command 310, seeds the dialog with the stored style (0 when none can be read), and
// writes the result only when the dialog is accepted, reporting the outcome of the write.
void ZoomStyleCommand(AppState& state, Ui& ui) {
    state.LastCommand = 310;
    const auto stored = ReadSettingsInts(state.HomePath, "ZOOMSTYLE.CFG", 1);
    DialogDescription d = TTZoomdlg::Make(stored ? (*stored)[0] : 0);
    if (ui.RunDialog(d) != "O K") return;
    std::string error;
    ReportSettingWrite(ui, WriteSettingsLine(state.HomePath, "ZOOMSTYLE.CFG", error, "%d", TTZoomdlg::Result(d)),
                       error);
}

} // namespace velmora
