/*
 * Builds a DXF plan by painting a drawing's objects, pass by pass, onto a DxfCanvas in world
 * coordinates with a paint context made for kept output. Each object's entities go on the layer
 * DxfLayerSorter gives it. Objects of the mask kind are recorded as masks with their place in
 * painting order before they paint their own outline on the openings layer. Once all passes are
 * done, CutLinesAtMasks turns the masks into cuts in the earlier lines, and the plan's text is
 * written. ExportDxf does the same for a drawing read from a file, with the origin shift taken
 * from its sheet size.
 */
#include "output/dxf_export.h"

#include "dialogs/print_dialogs.h"
#include "model/drawing_file.h"
#include "model/drawing_objects.h"
#include "model/file_io.h"
#include "output/dxf_canvas.h"
#include "output/dxf_cut.h"
#include "output/dxf_layers.h"
#include "output/dxf_writer.h"
#include "output/print_drawing.h"
#include "output/print_scale.h"
#include "view/paint_objects.h"

#include <algorithm>

namespace velmora {

namespace {

// Objects of this kind are handled as mask polygons and cast to TPolyobj.
constexpr int MaskKind = 2000;

DxfMask MaskOf(const TPolyobj& poly, std::size_t order) {
    DxfMask m;
    m.Order = order;
    // The clamp keeps the read inside Xs and Ys. A negative count gives an empty outline, which
    // the cut code treats as covering nothing (fewer than 3 points).
    const int n = std::clamp(poly.VertexCount, 0, TPolyobj::MaxVertices);
    for (int i = 0; i < n; ++i)
        m.Outline.push_back({static_cast<double>(poly.Xs[static_cast<std::size_t>(i)]),
                             static_cast<double>(poly.Ys[static_cast<std::size_t>(i)])});
    return m;
}

PaintContext ExportPaintContext(const DxfOptions& o) {
    PaintContext pc;
    // A non-positive unit size falls back to 1.
    pc.UnitsPerLogical = o.UnitsPerLogical > 0 ? o.UnitsPerLogical : 1;
    pc.DefaultZoom = o.MetricFlag == 1 ? 5 : 4;
    pc.TextScale = std::max(1, o.TextFactor);
    pc.ZoomFactor = 0; // no allowance of a pixel: the shapes as stored
    // Lines, whatever the window's wall style; only the choice to hide the automatic dimensions stays.
    pc.WallDisplayMode = o.WallDisplayMode % 10 == 1 ? 1 : 0;
    pc.View = o.View;
    pc.BackgroundColour = o.BackgroundColour;
    pc.CurrentColour = o.CurrentColour;
    pc.DefaultFontName = o.DefaultFontName;
    pc.Printing = true; // output that is kept: no highlights
    pc.WorldCoordinates = true;
    return pc;
}

} // namespace

DxfOptions DxfOptionsFor(const std::filesystem::path& home, int view, int metricFlag, int unitsPerLogical,
                         int originX, int originY) {
    DxfOptions o;
    o.OriginX = originX;
    o.OriginY = originY;
    o.View = view;
    o.MetricFlag = metricFlag;
    o.UnitsPerLogical = unitsPerLogical;
    o.TextFactor =
        TextFactor(ReadPrintStyle(home).TextSize, ScaleRatio(metricFlag, metricFlag == 1 ? 100 : 96));
    o.DefaultFontName = ReadScaleLineSettings(home, metricFlag).DefaultFont;
    return o;
}

std::optional<DxfPlan> MakeDxfPlan(const TFlist& list, const DxfOptions& options) {
    const PaintContext pc = ExportPaintContext(options);
    const DxfLayerSorter layers(list, options.View);
    DxfPlan plan;
    plan.Metric = options.MetricFlag == 1;
    plan.Origin = {static_cast<double>(options.OriginX), static_cast<double>(options.OriginY)};
    DxfCanvas canvas(plan, options.BackgroundColour);
    bool any = false;
    // any becomes true as soon as one object is visited in any pass.
    for (const PaintPass pass : PassesOfView(options.View))
        VisitPaintedObjects(
            list, pc, OverlayFlags{}, pass, [&](const TObj& obj, const PaintContext& with, int h) {
                any = true;
                if (obj.Kind == MaskKind) {
                    // The mask cuts what lies under it; where the plan outlines it (an opening in an external
                    // wall: the frame's faces across the opening) the outline stays, on the openings' layer.
                    plan.Masks.push_back(MaskOf(static_cast<const TPolyobj&>(obj), canvas.NextOrder()));
                    canvas.SetLayer(DxfLayer::Openings);
                    obj.Paint(canvas, with, h);
                    return;
                }
                canvas.SetLayer(layers.Of(obj));
                obj.Paint(canvas, with, h);
            });
    // An empty view gives no plan, and WriteDxfFile turns that into an error message.
    if (!any) return std::nullopt;
    // Cutting waits until every line exists, because a mask cuts only the lines painted before it
    // and pieces are chained after their lines.
    CutLinesAtMasks(plan);
    return plan;
}

bool WriteDxfFile(const std::filesystem::path& out, const TFlist& list, const DxfOptions& options,
                  std::string& error) {
    const auto plan = MakeDxfPlan(list, options);
    if (!plan) {
        error = "the view has nothing to export";
        return false;
    }
    return WriteFileAtomic(out, DxfFileText(*plan), error);
}

bool ExportDxf(const std::filesystem::path& home, const std::filesystem::path& in,
               const std::filesystem::path& out, int view, std::string& error) {
    const auto drawing = ReadPrintDrawing(home, in, error);
    if (!drawing) return false;
    // Here the origin shift comes from the file's sheet size and units, where the command uses the
    // screen's shift.
    const CoordShift shift =
        CoordShift::ForSheet(drawing->SheetWidth, drawing->SheetHeight, drawing->UnitsPerLogical);
    const DxfOptions options =
        DxfOptionsFor(home, view, drawing->MetricFlag, drawing->UnitsPerLogical, shift.OX, shift.OY);
    return WriteDxfFile(out, drawing->Objects, options, error);
}

} // namespace velmora
