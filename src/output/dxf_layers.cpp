/*
 * Sorts the objects of one view onto DXF layers. The constructor walks the list once, collecting
 * the group numbers of masks, manual dimensions and fixture polygons, and files each mask's
 * outline in a grid of square cells. Of decides a layer from the kind first and from those groups
 * after. Only as a last step does it ask, through TouchesMask and AtMask, whether a line or arc
 * lies at a mask. Of knows only the groups of the list and view the sorter was built from.
 */
#include "output/dxf_layers.h"

#include "model/drawing_objects.h"
#include "output/dxf_cut.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr int MaskKind = 2000;

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool IsPolygonKind(int kind) {
    return InRange(kind, 1000, 24999);
}

bool IsDimensionKind(int kind) {
    return kind == 250 || kind == 251 || kind == 260 || kind == 261 || kind == 34;
}

// Layout views show the rooms of the view five below them (see the paint walk).
bool InView(const TObj& obj, int view) {
    // A view from 1 to 49 also takes the objects stored five views lower: for view 12, objects of
    // views 7 and 12 both count.
    return obj.View == view || (InRange(view, 1, 49) && obj.View + 5 == view);
}

constexpr double MaskCell = 1024;

// Floors, so negative coordinates get their own cells: -1 falls in cell -1 and 1023 in cell 0.
std::int64_t CellOf(double v) {
    return static_cast<std::int64_t>(std::floor(v / MaskCell));
}

std::uint64_t CellKey(std::int64_t x, std::int64_t y) {
    // Packs the cell pair into one key, with x in the high half and y's low 32 bits in the low
    // half.
    return (static_cast<std::uint64_t>(x) << 32) ^ (static_cast<std::uint64_t>(y) & 0xffffffffu);
}

bool IsLineOrArc(int kind) {
    return kind == 1 || kind == 3 || kind == 11 || InRange(kind, 41, 99);
}

} // namespace

const char* DxfLayerName(DxfLayer layer) {
    switch (layer) {
    case DxfLayer::ExternalWalls:
        return "EXTERNAL_WALLS";
    case DxfLayer::InternalWalls:
        return "INTERNAL_WALLS";
    case DxfLayer::Openings:
        return "OPENINGS";
    case DxfLayer::Dimensions:
        return "DIMENSIONS";
    case DxfLayer::Texts:
        return "TEXTS";
    case DxfLayer::Rooms:
        return "ROOMS";
    case DxfLayer::Fixtures:
        return "FIXTURES";
    case DxfLayer::Drafting:
        return "DRAFTING";
    }
    return "DRAFTING";
}

DxfLayerSorter::DxfLayerSorter(const TFlist& list, int view) {
    for (const auto& obj : list) {
        if (!InView(*obj, view)) continue;
        if (obj->Kind == MaskKind) {
            // Both numbers of a mask name its opening group; zero means none and is never stored.
            if (obj->Aux != 0) Openings.insert(obj->Aux);
            if (obj->Highlight != 0) Openings.insert(obj->Highlight);
            const auto& poly = static_cast<const TPolyobj&>(*obj);
            std::vector<DxfPoint> outline;
            // The count is clamped, so a damaged count cannot read past the vertex arrays.
            for (int i = 0; i < std::clamp(poly.VertexCount, 0, TPolyobj::MaxVertices); ++i)
                outline.push_back({static_cast<double>(poly.Xs[static_cast<std::size_t>(i)]),
                                   static_cast<double>(poly.Ys[static_cast<std::size_t>(i)])});
            // Fewer than three points enclose nothing: the group numbers stay, but no outline is
            // kept.
            if (outline.size() < 3) continue;
            double x0 = outline[0].X, x1 = x0, y0 = outline[0].Y, y1 = y0;
            for (const DxfPoint p : outline)
                x0 = std::min(x0, p.X), x1 = std::max(x1, p.X), y0 = std::min(y0, p.Y),
                y1 = std::max(y1, p.Y);
            Masks.push_back(std::move(outline));
            // Small shapes: a mask meets a handful of cells.
            for (std::int64_t cx = CellOf(x0 - MaskReach); cx <= CellOf(x1 + MaskReach); ++cx)
                for (std::int64_t cy = CellOf(y0 - MaskReach); cy <= CellOf(y1 + MaskReach); ++cy)
                    MaskCells[CellKey(cx, cy)].push_back(Masks.size() - 1);
        }
        if (obj->Kind == 261 && obj->Aux != 0) Dimensions.insert(obj->Aux);
        if (IsPolygonKind(obj->Kind) && obj->Kind != MaskKind && obj->Highlight != 0)
            Fixtures.insert(obj->Highlight);
    }
}

// The first check that holds wins. The kind alone settles walls, dimensions, texts, rooms, masks
// and polygons. After that, opening groups outrank fixture groups, and the test against the masks'
// outlines comes last.
DxfLayer DxfLayerSorter::Of(const TObj& obj) const {
    const int kind = obj.Kind;
    if (kind == 100 || kind == 110) return DxfLayer::ExternalWalls;
    if (InRange(kind, 150, 155)) return DxfLayer::InternalWalls;
    if (IsDimensionKind(kind)) return DxfLayer::Dimensions;
    if (IsTextKind(kind))
        return kind == 35 && Dimensions.contains(obj.Aux) ? DxfLayer::Dimensions : DxfLayer::Texts;
    if (kind == 29000 || kind == 29001) return DxfLayer::Rooms;
    if (kind == MaskKind) return DxfLayer::Openings;
    if (IsPolygonKind(kind)) return DxfLayer::Fixtures;
    const bool lineOrArc = IsLineOrArc(kind);
    if (lineOrArc && ((obj.Aux != 0 && Openings.contains(obj.Aux)) ||
                      (obj.Highlight != 0 && Openings.contains(obj.Highlight))))
        return DxfLayer::Openings;
    if (obj.Highlight != 0 && Fixtures.contains(obj.Highlight)) return DxfLayer::Fixtures;
    if (lineOrArc && TouchesMask(obj)) return DxfLayer::Openings;
    return DxfLayer::Drafting;
}

bool DxfLayerSorter::AtMask(DxfPoint p) const {
    const auto it = MaskCells.find(CellKey(CellOf(p.X), CellOf(p.Y)));
    if (it == MaskCells.end()) return false;
    // The cell only narrows the search; MaskCovers decides for each mask filed there.
    for (const std::size_t m : it->second)
        if (MaskCovers(p, Masks[m])) return true;
    return false;
}

bool DxfLayerSorter::TouchesMask(const TObj& obj) const {
    if (Masks.empty()) return false;
    if (obj.Kind == 3) // an arc turns about the centre of its box: a door's hinge
        return AtMask(
            {(static_cast<double>(obj.X1) + obj.X2) / 2, (static_cast<double>(obj.Y1) + obj.Y2) / 2});
    return AtMask({static_cast<double>(obj.X1), static_cast<double>(obj.Y1)}) ||
           AtMask({static_cast<double>(obj.X2), static_cast<double>(obj.Y2)});
}

} // namespace velmora
