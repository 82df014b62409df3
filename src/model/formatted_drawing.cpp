/*
 * Brings the kept drawing text up to date with a list. Update compares the list with the kept
 * image and returns at once when nothing differs. Otherwise it reformats either all records or
 * only the middle ones, and then records the new image.
 */
#include "model/formatted_drawing.h"

namespace velmora {

// The records between the shared head and tail: each shared record copied from the kept text, the others
// formatted, runs of them at once.
bool FormattedDrawing::FormatMiddle(const TFlist& list, const ListDifference& d, CoordShift shift,
                                    MarkedRun<std::string>& out, std::string& error) const {
    const int count = static_cast<int>(d.Middle.size());
    for (int k = 0; k < count;) {
        // A non-negative entry is the index of a kept record to copy; negative entries mark list
        // objects to format as whole runs. With Same 10 and Middle {3, -1, -1, 5}: piece 3 is
        // copied, list objects 11 and 12 are formatted together, then piece 5 is copied.
        if (d.Middle[static_cast<std::size_t>(k)] >= 0) {
            AppendPiece(out, Records, d.Middle[static_cast<std::size_t>(k)]);
            ++k;
            continue;
        }
        int end = k + 1;
        while (end < count && d.Middle[static_cast<std::size_t>(end)] < 0)
            ++end;
        if (!FormatRecords(list, d.Same + k, d.Same + end, shift, out, error)) return false;
        k = end;
    }
    return true;
}

TextUpdate FormattedDrawing::Update(const TFlist& list, const DrawingHeader& header, CoordShift shift,
                                    std::string& error) {
    const ListDifference d = Imaged.Compare(list, shift);
    const int count = list.ObjectCount();
    std::string headerLine = FormatHeaderLine(count, header);
    if (d.Same == count && Records.Pieces() == count &&
        Records.Data.compare(0, Records.Starts.front(), headerLine) == 0)
        return TextUpdate::Kept;
    bool ok = true;
    // Without a comparable difference, or with text and image out of step, the pieces could not be
    // lined up, so the whole list is formatted again.
    if (!d.Comparable || Records.Pieces() != Imaged.Pieces()) {
        ok = FormatMarkedDrawing(list, header, shift, Records, error);
    } else {
        MarkedRun<std::string> middle;
        ok = FormatMiddle(list, d, shift, middle, error);
        if (ok) {
            SplicePieces(Records, d.Same, d.SameTail, middle);
            ReplaceHead(Records, headerLine);
        }
    }
    if (!ok) {
        *this = FormattedDrawing{};
        return TextUpdate::Refused;
    }
    Imaged.Update(d, list, header, shift);
    return TextUpdate::Changed;
}

} // namespace velmora
