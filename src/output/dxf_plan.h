// A view of a drawing as the entities of an exchange file: what the plan shows, in world units as stored
// (y up), each piece on the layer of what its object is, with the object's colour and line style. The
// recording canvas fills it from the paint walk; the mask cutter and the DXF writer read it.
#pragma once

#include "platform/canvas.h"

#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

// Layers by what an object is.
enum class DxfLayer : int {
    ExternalWalls,
    InternalWalls,
    Openings,
    Dimensions,
    Texts,
    Rooms,
    Fixtures,
    Drafting,
};
inline constexpr int DxfLayerCount = 8;

// The layer's name in the file.
const char* DxfLayerName(DxfLayer layer);

struct DxfPoint {
    double X = 0;
    double Y = 0;
    bool operator==(const DxfPoint&) const = default;
};

struct DxfStyle {
    DxfLayer Layer = DxfLayer::Drafting;
    Colorref Colour = 0;
    PenStyle Line = PenStyle::Solid;
};

// A straight piece of line work. Order is its place in painting order: a mask cuts only what was painted
// before it, as it covers only that on the screen.
struct DxfLine {
    DxfPoint A, B;
    DxfStyle Style;
    std::size_t Order = 0;
    bool Gone = false; // wholly under a mask
};

// An outline; Bulges (one per vertex, or none) turn the edge after a vertex into a circular arc.
struct DxfPolyline {
    std::vector<DxfPoint> Points;
    std::vector<double> Bulges;
    bool Closed = true;
    DxfStyle Style;
};

// A solid fill of the boundary, in Style.Colour.
struct DxfHatch {
    std::vector<DxfPoint> Boundary;
    DxfStyle Style;
};

struct DxfCircle {
    DxfPoint Centre;
    double Radius = 0;
    DxfStyle Style;
};

// Counter-clockwise from Start to End, degrees.
struct DxfArc {
    DxfPoint Centre;
    double Radius = 0;
    double Start = 0, End = 0;
    DxfStyle Style;
};

// Major: the end of the major axis relative to the centre; Ratio: minor over major; Start and End: the
// parameters in radians, counter-clockwise, 0 and 2 pi for a whole ellipse.
struct DxfEllipse {
    DxfPoint Centre;
    DxfPoint Major;
    double Ratio = 1;
    double Start = 0, End = 0;
    DxfStyle Style;
};

enum class DxfHAlign : int { Left = 0, Centre = 1, Right = 2 };
enum class DxfVAlign : int { Baseline = 0, Bottom = 1, Middle = 2, Top = 3 };

// Height: of the capitals; Rotation: degrees counter-clockwise.
struct DxfText {
    DxfPoint At;
    double Height = 0;
    double Rotation = 0;
    DxfHAlign HAlign = DxfHAlign::Left;
    DxfVAlign VAlign = DxfVAlign::Baseline;
    std::string Text;
    DxfStyle Style;
};

// An opening's mask: not exported, it cuts the line work painted before it.
struct DxfMask {
    std::vector<DxfPoint> Outline;
    std::size_t Order = 0;
};

struct DxfPlan {
    bool Metric = true;
    // The point of the sheet the drawing file counts from: the file's coordinates are the entities' less
    // this, and those are the coordinates the exchange file gets.
    DxfPoint Origin;
    std::vector<DxfLine> Lines;
    std::vector<DxfPolyline> Polylines;
    std::vector<DxfHatch> Hatches;
    std::vector<DxfCircle> Circles;
    std::vector<DxfArc> Arcs;
    std::vector<DxfEllipse> Ellipses;
    std::vector<DxfText> Texts;
    std::vector<DxfMask> Masks;
};

} // namespace velmora
