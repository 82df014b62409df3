// The checks every item text must pass in both flavours, shared by the fuzz target and the corpus replay in
// the test run: a refused text leaves the caller's list and header untouched and says where and why; an
// accepted one writes out, reads back and writes out again to the very same text.
#pragma once

#include "model/item_file.h"
#include "round_trip_check.h"

#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::fuzz {

// The offset the checks read at and the reference they write with: not zero, so coordinates near the limits
// of 32 bits exercise the range checks.
inline Point ItemCheckOffset() {
    return {20000, -14000};
}

inline const char* FlavourName(ItemFlavour flavour) {
    return flavour == ItemFlavour::Clipboard ? "clipboard" : "library";
}

// Empty when every check holds, else what went wrong.
inline std::string CheckItemRoundTrip(std::string_view data, ItemFlavour flavour) {
    const Point at = ItemCheckOffset();
    const std::string name = FlavourName(flavour);

    TFlist list;
    list.Append(std::make_unique<TInfoobj>(32000, 120, 77));
    DrawingHeader header{11, 22, 0, 33};
    const DrawingHeader before = header;
    if (auto fault = ParseItem(data, flavour, at, list, header)) {
        if (fault->Message.empty()) return name + ": a refusal without a message";
        if (fault->Line < 1) return name + ": a refusal at line " + std::to_string(fault->Line);
        if (!(header == before)) return name + ": a refused item changed the header";
        if (list.ObjectCount() != 1 || list.At(0)->Kind != 32000 || list.At(0)->Colour != 77)
            return name + ": a refused item changed the list";
        return {};
    }

    const auto all = [](const TFlist& l) {
        std::vector<int> indices(static_cast<std::size_t>(l.ObjectCount()));
        std::iota(indices.begin(), indices.end(), 0);
        return indices;
    };
    std::string first, error;
    if (!FormatItem(list, all(list), at, flavour, header, first, error))
        return name + ": an accepted item cannot be written: " + error;

    TFlist again;
    DrawingHeader headerAgain;
    if (auto fault = ParseItem(first, flavour, at, again, headerAgain))
        return name + ": the written item is refused at line " + std::to_string(fault->Line) + ": " +
               fault->Message;
    if (!(headerAgain == header)) return name + ": the header changed in the round trip";
    if (again.ObjectCount() != list.ObjectCount())
        return name + ": the round trip read " + std::to_string(again.ObjectCount()) + " objects of " +
               std::to_string(list.ObjectCount());
    for (int i = 0; i < list.ObjectCount(); ++i)
        if (again.At(i)->Class() != list.At(i)->Class() || again.At(i)->Kind != list.At(i)->Kind)
            return name + ": object " + std::to_string(i) + " changed its kind in the round trip";

    std::string second;
    if (!FormatItem(again, all(again), at, flavour, headerAgain, second, error))
        return name + ": the read-back item cannot be written: " + error;
    if (second != first)
        return name + ": the second writing differs from the first, " + FirstDifference(first, second);
    return {};
}

} // namespace velmora::fuzz
