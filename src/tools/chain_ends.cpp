#include "tools/chain_ends.h"

#include <map>
#include <utility>

namespace velmora {

// Starts and ends are paired one to one: a point where two segments start and only one ends leaves a start
// free, however many times the point occurs (a run that doubles back on itself is not closed).
std::optional<OpenChain> FindOpenChain(const TFlist& list, int view, int kind) {
    std::map<std::pair<int, int>, int> balance; // starts minus ends at each point
    for (int i = FloorRecordCount; i < list.ObjectCount(); ++i) {
        const TObj* o = list.At(i);
        if (o->View != view || o->Kind != kind) continue;
        ++balance[{o->X1, o->Y1}];
        --balance[{o->X2, o->Y2}];
    }
    std::optional<Point> start, end;
    for (const auto& [at, count] : balance) {
        if (count > 0 && !start) start = Point{at.first, at.second};
        if (count < 0 && !end) end = Point{at.first, at.second};
    }
    // Each segment adds one start and one end, so a free start always has a free end.
    if (!start || !end) return std::nullopt;
    return OpenChain{*start, *end};
}

int CountOfKind(const TFlist& list, int view, int kind) {
    int n = 0;
    for (int i = FloorRecordCount; i < list.ObjectCount(); ++i) {
        const TObj* o = list.At(i);
        if (o->View == view && o->Kind == kind) ++n;
    }
    return n;
}

} // namespace velmora
