// Which layer of an exchange file an object goes on, by what it is. The kind says most; the pieces that
// tools build from plain lines and arcs are known by the group they belong to: an opening's leaves, swings,
// frames and glass share the opening number (Aux) of its mask, a fixture's lines and circles share the
// element number (Highlight) of its polygons, and a manual dimension's text shares its dimension number.
// Lines and arcs of no known group that start or turn at a mask (jambs, leaves hinged at a jamb, glass
// across the opening) are taken as the opening's too.
#pragma once

#include "model/object_list.h"
#include "output/dxf_plan.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velmora {

class DxfLayerSorter {
public:
    // Learns the groups of the objects of one view.
    DxfLayerSorter(const TFlist& list, int view);

    DxfLayer Of(const TObj& obj) const;

private:
    std::unordered_set<int> Openings;   // Aux and Highlight of the masks
    std::unordered_set<int> Dimensions; // Aux of the manual dimensions
    std::unordered_set<int> Fixtures;   // Highlight of the fixture polygons
    std::vector<std::vector<DxfPoint>> Masks;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> MaskCells; // masks by the cells they meet

    bool AtMask(DxfPoint p) const;
    bool TouchesMask(const TObj& obj) const;
};

} // namespace velmora
