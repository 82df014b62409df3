/*
 * Reads and checks the header line that opens every file of records.
 */
#include "model/record_text.h"

namespace velmora {

std::optional<ParseError> ReadHeaderLine(RecordReader& r, HeaderLine& header) {
    // Blank lines are skipped first, so a file of only whitespace counts as empty.
    if (r.OnlyBlanksLeft()) return ParseError{1, "the file is empty"};
    HeaderLine h;
    h.Count = r.Number();
    for (std::int32_t& v : h.Values)
        v = r.Number();
    r.EndLine();
    if (r.Failed()) return r.Fault();
    if (h.Count < 0) return ParseError{1, "the object count " + std::to_string(h.Count) + " is negative"};
    // The header is written only on success, so a failure leaves the caller's header as it was.
    header = h;
    return std::nullopt;
}

} // namespace velmora
