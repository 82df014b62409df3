/*
 * Moves a drawing list between memory and its text file. Writing formats a header line and then
 * each record through WriteRecord. Coordinates are taken relative to a CoordShift, and each
 * record's start is marked so later saves can reuse pieces. Reading parses the header, then every
 * counted record into a fresh list that is swapped in only when all of it parsed. MoveToShift
 * re-bases every coordinate of a list in place for a new shift, all or nothing.
 */
#include "model/drawing_file.h"

#include "model/file_io.h"
#include "model/object_records.h"
#include "model/record_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace velmora {

CoordShift CoordShift::ForSheet(std::int32_t sheetWidth, std::int32_t sheetHeight,
                                std::int32_t unitsPerLogical) {
    const auto half = [unitsPerLogical](std::int32_t side) {
        // Computed in 64 bits and clamped to int32: a side of 4000 at 10 units gives 20000, and a
        // product too large for int32 stops at the limit instead of wrapping.
        const std::int64_t v = std::int64_t{side} * unitsPerLogical / 2;
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    };
    return {half(sheetWidth), half(sheetHeight)};
}

namespace {

// Moves the sheet-relative fields of one record by (Dx, Dy); with Apply off it only checks that they would
// stay in range. Every other field of the record is left alone.
class RecordMover {
public:
    RecordMover(std::int64_t dx, std::int64_t dy, bool apply) : Dx(dx), Dy(dy), Apply(apply) {}

    template <class... A> void Kind(A&&...) {}
    template <class... A> void N(A&&...) {}
    template <class... A> void VertexCount(A&&...) {}
    template <class... A> void Len(A&&...) {}
    template <class... A> void Str(A&&...) {}
    void EndLine() {}
    void X(std::int32_t& f) { Move(f, Dx); }
    void Y(std::int32_t& f) { Move(f, Dy); }
    bool Fits = true;

private:
    void Move(std::int32_t& f, std::int64_t d) {
        // The sum is taken in 64 bits, so a move that would leave int32 clears Fits instead of
        // wrapping. Once cleared, Fits stays false for every later field.
        const std::int64_t v = f + d;
        if (!FitsInt32(v))
            Fits = false;
        else if (Apply)
            f = static_cast<std::int32_t>(v);
    }

    std::int64_t Dx, Dy;
    bool Apply;
};

bool HasStorableVertices(const TObj& obj) {
    // A polygon whose vertex count lies outside 0 .. MaxVertices is reported as unstorable, and
    // MoveToShift then refuses the whole list.
    if (obj.Class() != ObjClass::Poly) return true;
    const int n = static_cast<const TPolyobj&>(obj).VertexCount;
    return n >= 0 && n <= TPolyobj::MaxVertices;
}

} // namespace

std::string FormatHeaderLine(std::int32_t objectCount, const DrawingHeader& header) {
    std::string out;
    RecordWriter w(out, {}, 80);
    w.N(objectCount), w.N(header.DesignRoomCount), w.N(header.MarkCount), w.N(0);
    w.N(header.MetricFlag), w.N(header.NextElementNo);
    w.EndLine();
    w.Finish();
    return out;
}

bool FormatRecords(const TFlist& list, int first, int last, CoordShift shift, MarkedRun<std::string>& out,
                   std::string& error) {
    RecordWriter w(out.Data, shift, 64 + static_cast<std::size_t>(last - first) * 120);
    for (int i = first; i < last; ++i) {
        if (!WriteRecord(w, *list.At(i), i, error,
                         [](const TObj& obj, RecordWriter& v) { VisitRecord(obj, v); }))
            return false;
        // The writer's size is pushed after each record. With the header's end as the first mark,
        // Starts[k] is where record k begins, and the last mark is the end of the text.
        out.Starts.push_back(w.Size());
    }
    w.Finish();
    return true;
}

bool FormatMarkedDrawing(const TFlist& list, const DrawingHeader& header, CoordShift shift,
                         MarkedRun<std::string>& out, std::string& error) {
    out.Data = FormatHeaderLine(list.ObjectCount(), header);
    // The header's length is the first mark, followed by one mark per object: count + 1 in all.
    out.Starts = {out.Data.size()};
    out.Starts.reserve(static_cast<std::size_t>(list.ObjectCount()) + 1);
    return FormatRecords(list, 0, list.ObjectCount(), shift, out, error);
}

bool FormatDrawing(const TFlist& list, const DrawingHeader& header, CoordShift shift, std::string& out,
                   std::string& error) {
    MarkedRun<std::string> text;
    if (!FormatMarkedDrawing(list, header, shift, text, error)) return false;
    out = std::move(text.Data);
    return true;
}

bool MoveToShift(TFlist& list, CoordShift from, CoordShift to) {
    // A shift from OX 100 to OX 250 moves every X by +150; equal shifts return at once.
    const std::int64_t dx = std::int64_t{to.OX} - from.OX, dy = std::int64_t{to.OY} - from.OY;
    if (dx == 0 && dy == 0) return true;
    // Decide, then change: a list that cannot follow keeps every object where it was.
    RecordMover check(dx, dy, false);
    for (const auto& obj : list)
        if (!HasStorableVertices(*obj) || !VisitRecord(*obj, check) || !check.Fits) return false;
    RecordMover move(dx, dy, true);
    for (int i = 0; i < list.ObjectCount(); ++i)
        VisitRecord(*list.At(i), move);
    return true;
}

std::optional<ParseError> ParseDrawing(std::string_view data, CoordShift shift, TFlist& list,
                                       DrawingHeader& header) {
    RecordReader r(data, shift);
    HeaderLine line;
    if (auto fault = ReadHeaderLine(r, line)) return fault;
    // The fourth value is one the file keeps and the drawing does not use.
    const DrawingHeader h{line.Values[0], line.Values[1], line.Values[3], line.Values[4]};
    if (h.MetricFlag != 0 && h.MetricFlag != 1)
        return ParseError{1, "the measuring system " + std::to_string(h.MetricFlag) + " is neither 0 nor 1"};

    TFlist read;
    // Records are read into a separate list. The list and header change only at the swap, after
    // every record has parsed, so a damaged file leaves both as they were.
    read.Reserve(ReservationFor(line.Count, data.size()));
    auto fault = ReadCountedRecords(r, line.Count, [&](std::int32_t kind) -> std::optional<ParseError> {
        auto obj = MakeObjectOfKind(kind);
        // The kind's own line has just been read, so the fault points one line back.
        if (!obj) return ParseError{r.LineNo() - 1, "unknown object kind " + std::to_string(kind)};
        r.ExpectKind(kind);
        VisitRecord(*obj, r);
        if (r.Failed()) return r.Fault();
        read.Append(std::move(obj));
        return std::nullopt;
    });
    if (fault) return fault;
    list.Swap(read);
    header = h;
    return std::nullopt;
}

FileResult ReadDrawingFile(const std::filesystem::path& path, CoordShift shift, TFlist& list,
                           DrawingHeader& header) {
    ReadFailure failure;
    const auto data = ReadWholeFile(path, DrawingReadLimit, &failure);
    // A missing file is kept apart from one that exists but cannot be read, and both are kept
    // apart from one whose text fails to parse, which is reported with its line number.
    if (!data && failure.Missing) return {FileStatus::Missing, path.string() + ": no such drawing file"};
    if (!data) return {FileStatus::Refused, path.string() + ": " + failure.Reason};
    if (auto fault = ParseDrawing(*data, shift, list, header))
        return {FileStatus::Damaged,
                path.string() + ":" + std::to_string(fault->Line) + ": " + fault->Message};
    return {};
}

FileResult WriteDrawingFile(const std::filesystem::path& path, const TFlist& list,
                            const DrawingHeader& header, CoordShift shift) {
    std::string text, error;
    // The whole text is formatted before anything is written, so a list that cannot be formatted
    // leaves the file on disk untouched.
    if (!FormatDrawing(list, header, shift, text, error))
        return {FileStatus::Unwritable, path.string() + ": " + error};
    if (!WriteFileAtomic(path, text, error)) return {FileStatus::Unwritable, error};
    return {};
}

} // namespace velmora
