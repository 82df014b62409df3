#include "output/print_engine.h"

#include "model/drawing_objects.h"
#include "state/print_calibration.h"
#include "view/paint_objects.h"

#include <algorithm>
#include <cmath>

namespace velmora {

PageSettings ReadPageSettings(const std::filesystem::path& home, int metricFlag, Colorref currentColour) {
    PageSettings s;
    s.Calibration = ReadCalibration(home, metricFlag).Factor;
    s.ScaleLine = ReadScaleLineSettings(home, metricFlag);
    s.ScaleLine.Colour = currentColour;
    return s;
}

PaintContext PrintPaintContext(const PrintPage& page, const PageMapping& mapping) {
    const PrintDrawing& d = *page.Drawing;
    const double k = ScaleRatio(d.MetricFlag, page.Options.Scale);
    PaintContext pc;
    pc.UnitsPerLogical = d.UnitsPerLogical;
    pc.DefaultZoom = PenFactor(page.Options.LineWeight, k);
    pc.TextScale = TextFactor(page.Options.TextSize, k);
    pc.ZoomFactor =
        mapping.PixelsPerLogicalX > 0 ? static_cast<float>(1.0 / mapping.PixelsPerLogicalX) : 1.0f;
    pc.WallDisplayMode = page.Options.WallDisplayMode;
    pc.View = page.View;
    pc.BackgroundColour = Rgb(255, 255, 255); // paper, not the window's background
    pc.CurrentColour = page.CurrentColour;
    pc.DefaultFontName = page.DefaultFontName;
    pc.Printing = true;
    // The canvas turns text the same way on every device, so paper shows the angles as the screen does; the
    // print dialog's vertical-text box, for a device that turns text the other way, mirrors them.
    pc.PrintFlipAngles = page.Options.MirrorTextAngles;
    return pc;
}

namespace {

// The scale line lies below the printed area. Where a large scale fills the page, the area is raised by as
// much as its lettering needs to stay on the paper, as far as the room above the area allows.
// Returns how many world units the line itself must still go up where the area could not rise enough.
int RaiseForScaleLine(PageMapping& mapping, const PrintPage& page, const PaintContext& pc,
                      const DeviceInfo& device) {
    for (const TObj* extra : page.Extras) {
        if (!IsTextKind(extra->Kind)) continue;
        const auto* line = static_cast<const TTextobj*>(extra);
        Mapping& m = mapping.Map;
        const int u = std::max(1, page.Drawing->UnitsPerLogical);
        const double perLogicalY = static_cast<double>(-m.ViewportExtY) / std::max(1, m.WindowExtY);
        // The baseline, and a third of the letters' height below it for the descenders.
        const double textLogical = static_cast<double>(line->Height) * std::max(1, pc.TextScale);
        const double bottom = (static_cast<double>(line->Y1) / u - textLogical / 3 - m.WindowOrgY) *
                                  m.ViewportExtY / std::max(1, m.WindowExtY) +
                              m.ViewportOrgY;
        // The area's upper edge on the page; a split half stays against the edge where its pages meet.
        const double top = page.Options.Placement == PagePlacement::Centred ? m.ViewportOrgY + m.ViewportExtY : 0;
        const double needed = bottom - device.PageHeight;
        if (needed <= 0 || perLogicalY <= 0) return 0;
        const int raised = static_cast<int>(std::ceil(std::min(needed, std::max(0.0, top))));
        m.ViewportOrgY -= raised;
        // The rest: the line moves up over the area's lower margin instead of off the paper.
        const double rest = needed - raised;
        return rest > 0 ? static_cast<int>(std::ceil(rest / perLogicalY)) * u : 0;
    }
    return 0;
}

} // namespace

bool PaintPrintPage(Canvas& canvas, const PrintPage& page, const DeviceInfo& device) {
    const PrintDrawing& d = *page.Drawing;
    auto mapping = MapAreaOnPage(page.Area, d.UnitsPerLogical, d.MetricFlag, page.Options.Scale,
                                 page.Calibration, device, page.Options.Placement);
    if (!mapping) return false;
    const PaintContext pc = PrintPaintContext(page, *mapping);
    const int lineUp = RaiseForScaleLine(*mapping, page, pc, device);
    canvas.SetMapping(mapping->Map);
    PaintView(canvas, d.Objects, pc, OverlayFlags{});
    for (const TObj* extra : page.Extras) {
        if (lineUp > 0 && IsTextKind(extra->Kind)) {
            TTextobj line = static_cast<const TTextobj&>(*extra);
            line.Y1 += lineUp;
            line.Paint(canvas, pc, 0);
            continue;
        }
        extra->Paint(canvas, pc, 0);
    }
    return true;
}

bool PrintPageOnJob(PrintJob& job, const PrintPage& page, std::string& error) {
    const DeviceInfo device{job.DpiX(), job.DpiY(), job.PageWidth(), job.PageHeight()};
    for (int copy = 0; copy < page.Options.Copies; ++copy) {
        Canvas* canvas = job.NewPage();
        if (!canvas) {
            error = "the printer could not start a page";
            return false;
        }
        if (!PaintPrintPage(*canvas, page, device)) {
            error = "the drawing cannot be printed at that scale";
            return false;
        }
    }
    return true;
}

} // namespace velmora
