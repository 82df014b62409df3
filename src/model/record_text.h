// The text of drawing file records, written and read field by field: the writer and the reader that every
// file of records goes through (the drawing, its copies, the clipboard and the library items), so the checks
// on what is read (numbers, string lengths, vertex counts, the layout of lines) exist once. Both are visitors
// for VisitRecord (object_records.h).
#pragma once

#include "model/drawing_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

inline bool FitsInt32(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// Writes one record: numbers separated by single blanks, a blank before the strings, CR LF at line ends.
// The text goes straight into the output's own storage, grown ahead of the writing; Finish cuts it to what
// was written. (Appending piece by piece went through the string's general replace at every number, which
// took most of a large drawing's save.)
class RecordWriter {
public:
    // Writes on after what out already holds, with room made for about expected more bytes.
    RecordWriter(std::string& out, CoordShift shift, std::size_t expected)
        : Out(out), Shift(shift), Used(out.size()) {
        Out.resize(Used + expected);
    }
    std::size_t Size() const { return Used; }

    void Kind(std::int32_t v) { N(v); }
    void N(std::int32_t v) {
        char* p = Room(16);
        if (!LineStart) *p++ = ' ';
        LineStart = false;
        Used = static_cast<std::size_t>(std::to_chars(p, p + 11, v).ptr - Out.data());
    }
    void X(std::int32_t v) { Shifted(v, Shift.OX); }
    void Y(std::int32_t v) { Shifted(v, Shift.OY); }
    void VertexCount(std::int32_t v) { N(v); }
    void Len(const std::string& s, std::size_t) { N(static_cast<std::int32_t>(s.size())); }
    void Str(const std::string& s) {
        char* p = Room(s.size() + 1);
        if (!InStrings) *p++ = ' ', ++Used;
        InStrings = true;
        s.copy(p, s.size());
        Used += s.size();
    }
    void EndLine() {
        char* p = Room(2);
        p[0] = '\r', p[1] = '\n';
        Used += 2;
        LineStart = true;
        InStrings = false;
    }
    void Finish() { Out.resize(Used); }
    bool OutOfRange = false;

private:
    // Where the next n bytes go.
    char* Room(std::size_t n) {
        if (Out.size() < Used + n) Out.resize(std::max(Out.size() * 2, Used + n + 4096));
        return Out.data() + Used;
    }
    void Shifted(std::int32_t v, std::int32_t shift) {
        const std::int64_t stored = std::int64_t{v} - shift;
        if (!FitsInt32(stored)) OutOfRange = true;
        N(static_cast<std::int32_t>(stored));
    }

    std::string& Out;
    CoordShift Shift;
    std::size_t Used;
    bool LineStart = true;
    bool InStrings = false;
};

// Reads records from file text held in memory. The first fault stops the reading; every later call is a
// no-op, and the caller checks Failed() once per record.
class RecordReader {
public:
    RecordReader(std::string_view data, CoordShift shift)
        : P(data.data()), End(data.data() + data.size()), Shift(shift) {}

    bool Failed() const { return Error.has_value(); }
    const ParseError& Fault() const { return *Error; }
    int LineNo() const { return Line; }
    bool AtEnd() const { return P == End; }

    void Fail(std::string message) {
        if (!Error) Error = ParseError{Line, std::move(message)};
    }

    // The rest of the file is blank.
    bool OnlyBlanksLeft() {
        while (P != End && (*P == ' ' || *P == '\t' || *P == '\r' || *P == '\n')) {
            if (*P == '\n') ++Line;
            ++P;
        }
        return P == End;
    }

    void ExpectKind(std::int32_t kind) { Expected = kind; }

    // Whether what follows is the end of the file or a line of one whole number (a kind line): a record
    // that a file left out entirely can be passed over only then. Reads nothing.
    bool NextIsEndOrLoneNumber() const {
        const char* p = P;
        while (p != End && (*p == ' ' || *p == '\t'))
            ++p;
        if (p == End) return true;
        if (*p == '-' || *p == '+') ++p;
        const char* digits = p;
        while (p != End && *p >= '0' && *p <= '9')
            ++p;
        if (p == digits) return false;
        while (p != End && (*p == ' ' || *p == '\t'))
            ++p;
        return p == End || *p == '\n' || (*p == '\r' && (p + 1 == End || p[1] == '\n'));
    }

    std::int32_t Number() {
        std::int32_t v = 0;
        N(v);
        return v;
    }

    void Kind(std::int32_t& f) {
        N(f);
        if (!Failed() && f != Expected)
            Fail("record kind " + std::to_string(f) + " differs from its kind line " +
                 std::to_string(Expected));
    }
    void N(std::int32_t& f) {
        if (Failed()) return;
        SkipBlanks();
        if (P == End) return Fail("the file ends inside a record");
        if (*P == '\r' || *P == '\n') return Fail("the line ends where a number belongs");
        const char* start = P;
        if (*P == '-' || *P == '+') ++P;
        const char* digits = P;
        std::int64_t v = 0;
        while (P != End && *P >= '0' && *P <= '9') {
            if (v <= std::numeric_limits<std::int32_t>::max()) v = v * 10 + (*P - '0');
            ++P;
        }
        if (P == digits || (P != End && !IsSeparator(*P))) {
            while (P != End && !IsSeparator(*P))
                ++P;
            return Fail("'" + Excerpt(start, P) + "' where a number belongs");
        }
        if (*start == '-') v = -v;
        if (!FitsInt32(v)) return Fail("number " + Excerpt(start, P) + " is out of range");
        f = static_cast<std::int32_t>(v);
    }
    void X(std::int32_t& f) { Shifted(f, Shift.OX); }
    void Y(std::int32_t& f) { Shifted(f, Shift.OY); }
    void VertexCount(std::int32_t& f) {
        N(f);
        if (Failed()) return;
        if (f < 0)
            Fail("vertex count " + std::to_string(f) + " is negative");
        else if (f > TPolyobj::MaxVertices)
            Fail(std::to_string(f) + " vertices, more than " + std::to_string(TPolyobj::MaxVertices));
        // The record's vertex loop runs on this count even after a fault: a refused count must not walk it
        // past the vertex arrays (or two billion times round a no-op).
        if (Failed()) f = 0;
    }
    void Len(std::string& s, std::size_t maxLen) {
        std::int32_t n = 0;
        N(n);
        if (Failed()) return;
        if (n < 0 || static_cast<std::size_t>(n) > maxLen)
            return Fail("string length " + std::to_string(n) + " is beyond its field of " +
                        std::to_string(maxLen));
        Pending[PendingCount++] = {&s, static_cast<std::size_t>(n)};
    }
    void Str(std::string& s) {
        if (Failed()) return;
        const std::size_t n = PendingLength(s);
        if (!InStrings) {
            // Exactly the one blank the writer puts before the strings: a string may itself begin with
            // blanks.
            InStrings = true;
            if (P != End && *P == ' ')
                ++P;
            else if (!(n == 0 && AllPendingEmpty() && (P == End || *P == '\r' || *P == '\n')))
                return Fail("the blank before the strings is missing");
        }
        if (static_cast<std::size_t>(End - P) < n) return Fail("a string runs past the end of the file");
        for (std::size_t i = 0; i < n; ++i)
            if (P[i] == '\n' || P[i] == '\r') return Fail("a string runs past the end of its line");
        s.assign(P, n);
        P += n;
    }
    void EndLine() {
        if (Failed()) return;
        if (!InStrings) SkipBlanks();
        if (P != End && *P == '\r') ++P;
        if (P != End && *P != '\n') {
            const char* start = P;
            while (P != End && *P != '\n' && *P != '\r')
                ++P;
            return Fail(InStrings
                            ? "the strings are longer than their lengths say ('" + Excerpt(start, P) + "')"
                            : "'" + Excerpt(start, P) + "' after the last number of the line");
        }
        if (P != End) ++P, ++Line;
        InStrings = false;
        PendingCount = 0;
    }

private:
    static bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static std::string Excerpt(const char* from, const char* to) {
        return std::string(from, std::min<std::size_t>(static_cast<std::size_t>(to - from), 24));
    }
    void SkipBlanks() {
        while (P != End && (*P == ' ' || *P == '\t'))
            ++P;
    }
    void Shifted(std::int32_t& f, std::int32_t shift) {
        N(f);
        if (Failed()) return;
        const std::int64_t v = std::int64_t{f} + shift;
        if (!FitsInt32(v)) return Fail("coordinate " + std::to_string(f) + " is out of range");
        f = static_cast<std::int32_t>(v);
    }
    std::size_t PendingLength(const std::string& s) const {
        for (int i = 0; i < PendingCount; ++i)
            if (Pending[i].Target == &s) return Pending[i].Length;
        return 0;
    }
    bool AllPendingEmpty() const {
        for (int i = 0; i < PendingCount; ++i)
            if (Pending[i].Length != 0) return false;
        return true;
    }

    struct PendingString {
        const std::string* Target = nullptr;
        std::size_t Length = 0;
    };

    const char* P;
    const char* End;
    CoordShift Shift;
    int Line = 1;
    std::int32_t Expected = 0;
    bool InStrings = false;
    PendingString Pending[3];
    int PendingCount = 0;
    std::optional<ParseError> Error;
};

// Writes an object's kind line and then its record through visit(obj, w). False, with error naming the
// object by its index, for an object no file can hold: a kind that does not belong to its class, a vertex
// count beyond the arrays, a coordinate that does not fit once made relative. What w holds is then to be
// thrown away.
template <class Visit>
bool WriteRecord(RecordWriter& w, const TObj& obj, int index, std::string& error, Visit&& visit) {
    if (ClassOfKind(obj.Kind) != obj.Class()) {
        error = "object " + std::to_string(index) + " of kind " + std::to_string(obj.Kind) +
                " cannot be stored: the kind does not belong to its class";
        return false;
    }
    // The record walks the vertex arrays by the count, so a count beyond them must not reach it.
    if (const auto* poly = obj.Class() == ObjClass::Poly ? static_cast<const TPolyobj*>(&obj) : nullptr;
        poly && (poly->VertexCount < 0 || poly->VertexCount > TPolyobj::MaxVertices)) {
        error = "object " + std::to_string(index) + " cannot be stored: its vertex count " +
                std::to_string(poly->VertexCount) + " is outside 0 to " +
                std::to_string(TPolyobj::MaxVertices);
        return false;
    }
    w.N(obj.Kind);
    w.EndLine();
    visit(obj, w);
    if (w.OutOfRange) {
        error = "object " + std::to_string(index) + " of kind " + std::to_string(obj.Kind) +
                " has a coordinate too far out to be stored";
        return false;
    }
    return true;
}

// The header line of a file of records: the record count and five numbers whose meaning is the file's own.
struct HeaderLine {
    std::int32_t Count = 0;
    std::int32_t Values[5] = {};
};

// Reads the header line; a fault for a line that is not six numbers or a negative count.
std::optional<ParseError> ReadHeaderLine(RecordReader& r, HeaderLine& header);

// Reads the records a header counts, each its kind line and then what record(kind) reads, which answers a
// fault or nothing. A file that ends before the count, or holds anything but blanks after it, is refused.
template <class Record>
std::optional<ParseError> ReadCountedRecords(RecordReader& r, std::int32_t count, Record&& record) {
    for (std::int32_t i = 0; i < count; ++i) {
        if (r.AtEnd())
            return ParseError{r.LineNo(), "the file ends after " + std::to_string(i) + " of the " +
                                              std::to_string(count) + " objects its header counts"};
        const std::int32_t kind = r.Number();
        r.EndLine();
        if (r.Failed()) return r.Fault();
        if (auto fault = record(kind)) return fault;
    }
    if (!r.OnlyBlanksLeft())
        return ParseError{r.LineNo(),
                          "more objects than the " + std::to_string(count) + " its header counts"};
    return std::nullopt;
}

// Every record takes at least a few bytes, so a lying count cannot make a huge reservation.
inline std::size_t ReservationFor(std::int32_t count, std::size_t bytes) {
    return std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), bytes / 8);
}

} // namespace velmora
