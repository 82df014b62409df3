/*
 * Picks the objects a selection box holds. ObjectsInBox walks the list past the floor records, and
 * Candidate filters each object by kind, view and the selecting tool's mode. Holds then tests the
 * points that define the object's class, all strictly inside the box.
 */
#include "editing/selection_rules.h"

#include "model/drawing_objects.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int PlanTypeViews = 86; // views from here on are plans; below are the layout views

bool HoldsBothEnds(const SelectBox& box, const TObj& o) {
    return box.Holds(o.X1, o.Y1) && box.Holds(o.X2, o.Y2);
}

bool HoldsPolygon(const SelectBox& box, const TPolyobj& p) {
    // A vertex count outside 0 .. MaxVertices is clamped, so the arrays are never read past their
    // end. A polygon with no vertices is never held.
    const int n = std::clamp(p.VertexCount, 0, TPolyobj::MaxVertices);
    if (n == 0) return false;
    for (int i = 0; i < n; ++i)
        if (!box.Holds(p.Xs[static_cast<std::size_t>(i)], p.Ys[static_cast<std::size_t>(i)])) return false;
    return true;
}

// An internal wall lies inside when both its lines do.
bool HoldsInwall(const SelectBox& box, const TInwallobj& w) {
    return HoldsBothEnds(box, w) && box.Holds(w.SecondX1, w.SecondY1) && box.Holds(w.SecondX2, w.SecondY2);
}

bool HoldsExtwall(const SelectBox& box, const TExtwallobj& w) {
    return HoldsBothEnds(box, w) && box.Holds(w.Face1X1, w.Face1Y1) && box.Holds(w.Face1X2, w.Face1Y2);
}

bool NeverSelected(int kind) {
    return kind == 29000 || kind == 29001 || kind > 31999 || kind == 110 || (kind >= 28000 && kind <= 28099);
}

bool Holds(const SelectBox& box, const TObj& o, bool planView) {
    switch (o.Class()) {
    case ObjClass::Poly:
        // On a plan only the floor's own symbols and outlines move: not the site plan's outline.
        if (planView && (o.View < 120 || o.View > 149)) return false;
        return HoldsPolygon(box, static_cast<const TPolyobj&>(o));
    case ObjClass::Arc: {
        const auto& a = static_cast<const TArcobj&>(o);
        return box.Holds(a.StartX, a.StartY) && box.Holds(a.EndX, a.EndY);
    }
    case ObjClass::Text:
        return box.Holds(o.X1, o.Y1);
    case ObjClass::Inwall:
        return HoldsInwall(box, static_cast<const TInwallobj&>(o));
    case ObjClass::Extwall:
        return HoldsExtwall(box, static_cast<const TExtwallobj&>(o));
    default:
        return HoldsBothEnds(box, o);
    }
}

bool Candidate(const TObj& o, int view, int mode) {
    if (NeverSelected(o.Kind)) return false;
    const bool planView = view >= PlanTypeViews;
    if (planView && o.View != view) return false;
    // For kind 100, the move tool chooses it on view ViewSite or on any view below PlanTypeViews.
    // Copy and erase choose it only below PlanTypeViews.
    if (o.Kind == 100) return mode == SelectMove ? view == ViewSite || !planView : !planView;
    // Erase takes internal walls on any view; move and copy take them only below PlanTypeViews.
    if (o.Class() == ObjClass::Inwall) return mode == SelectErase || !planView;
    return true;
}

} // namespace

std::vector<int> ObjectsInBox(const TFlist& list, int view, int mode, const SelectBox& box) {
    std::vector<int> found;
    // With MinX 10 and MaxX 11, no integer x satisfies 10 < x < 11, so the walk is skipped.
    if (box.MaxX - box.MinX < 2 || box.MaxY - box.MinY < 2) return found; // nothing fits strictly inside
    const bool planView = view >= PlanTypeViews;
    for (int i = FloorRecordCount; i < list.ObjectCount(); ++i) {
        const TObj& o = *list.At(i);
        if (Candidate(o, view, mode) && Holds(box, o, planView)) found.push_back(i);
    }
    return found;
}

int FirstCurveInBox(const TFlist& list, int view, int kind, const SelectBox& box) {
    for (int i = FloorRecordCount; i < list.ObjectCount(); ++i) {
        const TObj& o = *list.At(i);
        // Only kind, view and the two corner points are tested here: neither NeverSelected nor the
        // mode rules of Candidate apply.
        if (o.Kind == kind && o.View == view && HoldsBothEnds(box, o)) return i;
    }
    return -1;
}

bool KeptByErase(int kind) {
    return kind == 100 || kind > 31999;
}

} // namespace velmora
