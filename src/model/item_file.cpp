/*
 * Formats and parses the records of a clipboard or library item: a chosen set of objects stored
 * relative to a reference point. Each record passes through ItemFields, which wraps the plain
 * writer or reader and counts lines and fields. It changes only what differs from the drawing
 * file: on the clipboard, element numbers are raised by ClipboardElementOffset; in a library item,
 * Highlight is stored as 0 and polygon reference points are left unshifted. ItemHoldsKind decides
 * which kinds each flavour may hold, when writing and when reading.
 */
#include "model/item_file.h"

#include "model/object_records.h"
#include "model/record_text.h"

#include <type_traits>

namespace velmora {

namespace {

bool IsInwallKind(std::int32_t kind) {
    return kind >= 150 && kind <= 155;
}

// Passes one record between an object and the plain record writer or reader (Inner), with the item's
// differences from the drawing file. Every record begins with its kind, view, Highlight and Aux, so the
// element fields are the second and third numbers after the kind; the only coordinates on a polygon's
// first line are its reference point.
template <class Inner> class ItemFields {
public:
    // Raised holds for clipboard records other than internal walls (kinds 150 .. 155); library
    // records are never raised.
    ItemFields(Inner& inner, ItemFlavour flavour, const TObj& obj)
        : In(inner), Library(flavour == ItemFlavour::Library), Raised(!Library && !IsInwallKind(obj.Kind)),
          Poly(obj.Class() == ObjClass::Poly) {}

    template <class F> void Kind(F& f) {
        In.Kind(f);
        // Kind counts as field 0, so the view is field 1, Highlight field 2 and Aux field 3, as
        // Element expects.
        Field = 1;
    }
    template <class F> void N(F& f) {
        // Only the first line's fields 2 and 3 are element fields; the same positions on later
        // lines are plain numbers.
        if (Line == 0 && (Field == 2 || Field == 3))
            Element(f);
        else
            In.N(f);
        ++Field;
    }
    template <class F> void X(F& f) { Coordinate(f, true); }
    template <class F> void Y(F& f) { Coordinate(f, false); }
    template <class F> void VertexCount(F& f) {
        In.VertexCount(f);
        ++Field;
    }
    template <class S> void Len(S& s, std::size_t maxLen) {
        In.Len(s, maxLen);
        ++Field;
    }
    template <class S> void Str(S& s) { In.Str(s); }
    void EndLine() {
        In.EndLine();
        ++Line, Field = 0;
    }

    bool ElementOutOfRange = false; // writing: a raised element number would not fit

private:
    template <class F> void Coordinate(F& f, bool isX) {
        // A library polygon's first-line point goes through N rather than the X and Y calls, so no
        // shift is applied to it.
        if (Library && Poly && Line == 0)
            In.N(f); // the reference point, stored as it is
        else if (isX)
            In.X(f);
        else
            In.Y(f);
        ++Field;
    }
    // Highlight (field 2) and Aux (field 3).
    template <class F> void Element(F& f) {
        // The object is const only when writing, so the constness of the field picks the
        // direction.
        if constexpr (std::is_const_v<F>) {
            // Writing.
            if (Library) return In.N(Field == 2 ? 0 : f); // Highlight is stored as 0, Aux as it is
            // On the clipboard, an Aux of 7 is stored as 7 + ClipboardElementOffset. A sum outside
            // int32 is still written, but it is flagged, and FormatItem then refuses the item.
            const std::int64_t v = std::int64_t{f} + (Raised ? ClipboardElementOffset : 0);
            if (!FitsInt32(v)) ElementOutOfRange = true;
            In.N(static_cast<std::int32_t>(v));
        } else {
            In.N(f);
            if (!Raised || In.Failed()) return;
            // Reading undoes the raise. A value that would fall outside int32 after the
            // subtraction fails the read, naming the stored number.
            const std::int64_t v = std::int64_t{f} - ClipboardElementOffset;
            if (!FitsInt32(v)) return In.Fail("element number " + std::to_string(f) + " is out of range");
            f = static_cast<std::int32_t>(v);
        }
    }

    Inner& In;
    bool Library;
    bool Raised; // Highlight and Aux stored 400 up
    bool Poly;
    int Line = 0;
    int Field = 0;
};

template <class O, class V> void VisitItemRecord(O& obj, V& v, ItemFlavour flavour) {
    // A library external wall has its own record layout; every other record keeps the drawing
    // file's layout.
    if (flavour == ItemFlavour::Library && obj.Class() == ObjClass::Extwall)
        records::LibraryExtwall(static_cast<records::Like<TExtwallobj, O>&>(obj), v);
    else
        VisitRecord(obj, v);
}

const char* FlavourName(ItemFlavour flavour) {
    return flavour == ItemFlavour::Clipboard ? "the clipboard" : "a library item";
}

} // namespace

bool ItemHoldsKind(ItemFlavour flavour, std::int32_t kind) {
    const auto cls = ClassOfKind(kind);
    if (!cls) return false;
    switch (*cls) {
    case ObjClass::Line:
    case ObjClass::Arc:
    case ObjClass::Text:
    case ObjClass::Ellipse:
    case ObjClass::Circle:
    case ObjClass::Rndrect:
    case ObjClass::Inwall:
    case ObjClass::Arrow:
    case ObjClass::Dimens:
    case ObjClass::Poly:
        return true;
    case ObjClass::Room:
        // For rooms, a clipboard holds only kind 29500, while a library item holds any room.
        return kind == 29500 || flavour == ItemFlavour::Library;
    case ObjClass::Extwall:
        return flavour == ItemFlavour::Library;
    case ObjClass::Window:
    case ObjClass::Door:
    case ObjClass::Info:
    case ObjClass::Base:
        return false;
    }
    return false;
}

bool FormatItem(const TFlist& list, std::span<const int> indices, Point ref, ItemFlavour flavour,
                const DrawingHeader& header, std::string& out, std::string& error) {
    std::string records;
    RecordWriter w(records, CoordShift{ref.X, ref.Y}, 64 + indices.size() * 120);
    std::int32_t written = 0;
    for (const int i : indices) {
        // Out-of-range indices and kinds the flavour cannot hold are skipped without error, so the
        // header counts the records actually written, not indices.size().
        if (i < 0 || i >= list.ObjectCount() || !ItemHoldsKind(flavour, list.At(i)->Kind)) continue;
        bool elementOutOfRange = false;
        const auto visit = [&](const TObj& obj, RecordWriter& rw) {
            ItemFields<RecordWriter> v(rw, flavour, obj);
            VisitItemRecord(obj, v, flavour);
            elementOutOfRange = v.ElementOutOfRange;
        };
        if (!WriteRecord(w, *list.At(i), i, error, visit)) return false;
        // A record with an element number outside int32 refuses the whole item, even though
        // WriteRecord succeeded.
        if (elementOutOfRange) {
            error = "object " + std::to_string(i) + " has an element number too large to be stored";
            return false;
        }
        ++written;
    }
    w.Finish();
    DrawingHeader h = header;
    // A library item's header carries LibraryItemMark in the measuring-system slot, which
    // ParseItem requires when reading.
    if (flavour == ItemFlavour::Library) h.MetricFlag = LibraryItemMark;
    // The header goes before the records only here, once the number of written records is known.
    out = FormatHeaderLine(written, h) + records;
    return true;
}

std::optional<ParseError> ParseItem(std::string_view data, ItemFlavour flavour, Point offset, TFlist& objects,
                                    DrawingHeader& header) {
    RecordReader r(data, CoordShift{offset.X, offset.Y});
    HeaderLine line;
    if (auto fault = ReadHeaderLine(r, line)) return fault;
    const DrawingHeader h{line.Values[0], line.Values[1], line.Values[3], line.Values[4]};
    if (flavour == ItemFlavour::Clipboard && h.MetricFlag != 0 && h.MetricFlag != 1)
        return ParseError{1, "the measuring system " + std::to_string(h.MetricFlag) + " is neither 0 nor 1"};
    if (flavour == ItemFlavour::Library && h.MetricFlag != LibraryItemMark)
        return ParseError{1, "the fifth value " + std::to_string(h.MetricFlag) + " of the header is not " +
                                 std::to_string(LibraryItemMark)};

    TFlist read;
    read.Reserve(ReservationFor(line.Count, data.size()));
    auto fault = ReadCountedRecords(r, line.Count, [&](std::int32_t kind) -> std::optional<ParseError> {
        const int kindLine = r.LineNo() - 1;
        const auto cls = ClassOfKind(kind);
        if (!cls) {
            // A kind this program does not know is passed over only when its record was left out: its
            // record's layout is unknown, so where the next record begins is known only then.
            if (r.NextIsEndOrLoneNumber()) return std::nullopt;
            return ParseError{kindLine, "unknown object kind " + std::to_string(kind) +
                                            " with a record that cannot be passed over"};
        }
        // Floor records get their own message before the general kind check.
        if (*cls == ObjClass::Info)
            return ParseError{kindLine, "a floor record (kind " + std::to_string(kind) +
                                            ") cannot be part of " + FlavourName(flavour)};
        if (!ItemHoldsKind(flavour, kind))
            return ParseError{kindLine, "an object of kind " + std::to_string(kind) + " cannot be part of " +
                                            FlavourName(flavour)};
        auto obj = MakeObjectOfKind(kind);
        r.ExpectKind(kind);
        ItemFields<RecordReader> v(r, flavour, *obj);
        VisitItemRecord(*obj, v, flavour);
        if (r.Failed()) return r.Fault();
        if (flavour == ItemFlavour::Library && obj->Class() == ObjClass::Extwall) {
            auto& wall = static_cast<TExtwallobj&>(*obj);
            wall.CopyX2 = wall.X2, wall.CopyZ1 = wall.Z1, wall.CopyY2 = wall.Y2;
        }
        read.Append(std::move(obj));
        return std::nullopt;
    });
    if (fault) return fault;
    // As in the drawing reader, objects and header change only after every record has parsed.
    objects.Swap(read);
    header = h;
    return std::nullopt;
}

} // namespace velmora
