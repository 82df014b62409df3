// Export of a view to DXF, for the CAD programs of builders and architects: what the plan shows, with the
// stored coordinates, each object on the layer of what it is. The plan comes through the paint walk of the
// window onto a canvas that keeps entities (DxfCanvas), so the file holds exactly what the view paints;
// openings' masks cut the wall lines beneath them instead of being exported.
#pragma once

#include "model/object_list.h"
#include "output/dxf_plan.h"
#include "platform/canvas.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

struct DxfOptions {
    int View = 120;
    int MetricFlag = 1;
    int UnitsPerLogical = 5;
    // 1, 11 or 21 hide the automatic dimensions, as on the screen; walls are always exported as lines.
    int WallDisplayMode = 0;
    // The print's text factor at the drawing's usual scale: texts come out as high as on the printed page.
    int TextFactor = 6;
    std::string DefaultFontName = "Arial";
    Colorref BackgroundColour = Rgb(255, 255, 255);
    Colorref CurrentColour = 0;
    // The sheet point the drawing file counts its coordinates from (the drawing file's shift).
    int OriginX = 0, OriginY = 0;
};

// The home folder's choices for an export: PRINT.CFG's text size, the default font; the drawing's units and
// the origin of its file's coordinates.
DxfOptions DxfOptionsFor(const std::filesystem::path& home, int view, int metricFlag, int unitsPerLogical,
                         int originX, int originY);

// The view as DXF entities, masks already cut. Nothing when the view shows nothing.
std::optional<DxfPlan> MakeDxfPlan(const TFlist& list, const DxfOptions& options);

// Writes the view to out atomically; false with the reason when the view is empty or the file cannot be
// written. The caller has refused targets that are drawings.
bool WriteDxfFile(const std::filesystem::path& out, const TFlist& list, const DxfOptions& options,
                  std::string& error);

// velmora-cli dxf: reads the drawing in and writes its view to out. False with the reason when it cannot.
bool ExportDxf(const std::filesystem::path& home, const std::filesystem::path& in,
               const std::filesystem::path& out, int view, std::string& error);

} // namespace velmora
