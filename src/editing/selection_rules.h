// Which objects a box dragged "completely over" them selects. Every test is strict: a point on the edge of
// the box is outside it.
#pragma once

#include "model/object_list.h"

#include <vector>

namespace velmora {

// The box, ordered: MinX < MaxX and MinY < MaxY for a box that can hold anything.
struct SelectBox {
    int MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    bool Holds(int x, int y) const { return MinX < x && x < MaxX && MinY < y && y < MaxY; }
};

// Which tool is selecting: the move tool, the copy tool or the erase tool (their modes).
enum : int { SelectMove = 14, SelectCopy = 15, SelectErase = 19 };

// The indices, in list order, of the objects of the view the box holds for the tool of that mode. Design
// rooms, information records and the plan's external walls are never selected (the site plan's walls are,
// by the move tool); internal walls only for erasing; openings' frames and parts are plain objects.
std::vector<int> ObjectsInBox(const TFlist& list, int view, int mode, const SelectBox& box);

// The first ellipse (kind 5) or circle (kind 6) of the view whose box the selection box holds, or -1.
int FirstCurveInBox(const TFlist& list, int view, int kind, const SelectBox& box);

// Kinds the erase tool never deletes, even inside its box: external walls and information records.
bool KeptByErase(int kind);

} // namespace velmora
