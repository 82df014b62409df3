// Item files: a group of drawing objects in a small file of its own, its coordinates relative to a reference
// point, so that it can be put down anywhere on any floor of any drawing. Two flavours share the layout of
// the drawing file (a header line, then a kind line and the drawing file's record per object):
// - the clipboard of Copy and Paste (LIBS/PASTE.CFG): the header holds the copied drawing's measuring system;
//   Highlight and Aux are stored 400 up, except in internal walls;
// - a symbol library item: the header's fifth value is 2; Highlight is stored as 0; a polygon's reference
//   point is stored as it is, not relative; an external wall's second line is a shortened one.
// Pure text in and out: the reader checks everything it reads, as the drawing reader does (it is the same
// reader), and an item is taken whole or not at all.
#pragma once

#include "model/drawing_file.h"
#include "platform/canvas.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

enum class ItemFlavour { Clipboard, Library };

// What the clipboard adds to Highlight and Aux (internal walls excepted).
inline constexpr std::int32_t ClipboardElementOffset = 400;
// The fifth value of a library item's header, where the clipboard and the drawing hold MetricFlag.
inline constexpr std::int32_t LibraryItemMark = 2;

// The kinds each flavour holds. The clipboard: lines, internal walls, arrows, dimensions, plan rooms,
// polygons, texts, arcs, ellipses, circles and rounded rectangles. A library item also external walls and
// design rooms. Neither holds windows, doors or floor records: a floor record belongs at its place at the
// head of a drawing, and an item put down would add a second one.
bool ItemHoldsKind(ItemFlavour flavour, std::int32_t kind);

// The item text of the objects at indices (in that order) of list, every coordinate made relative to ref.
// Indices outside the list and objects of kinds the flavour does not hold are left out; the header counts
// the records written. The header's MetricFlag is written for the clipboard, LibraryItemMark for a library
// item. False, with error naming the object, for an object that cannot be stored (a coordinate or element
// number that does not fit once made relative or raised).
bool FormatItem(const TFlist& list, std::span<const int> indices, Point ref, ItemFlavour flavour,
                const DrawingHeader& header, std::string& out, std::string& error);

// Reads an item text, adding offset to every coordinate stored relative. On success objects holds the
// item's objects (appended to nothing: the caller decides where they go) with Highlight and Aux as they
// were before the clipboard raised them, and header the header's values (MetricFlag: the clipboard's
// measuring system, LibraryItemMark for a library item). A kind no class holds, written without a record,
// is passed over; anything else wrong refuses the whole item, and objects and header stay as they were.
std::optional<ParseError> ParseItem(std::string_view data, ItemFlavour flavour, Point offset, TFlist& objects,
                                    DrawingHeader& header);

} // namespace velmora
