// The text a save keeps and brings up to the list by formatting only what changed must be, after any run of
// edits, exactly the text FormatDrawing writes of the whole list: the edits below run one after another on
// one kept text, so every splice starts from the marks the last one left.
#include "model/formatted_drawing.h"

#include "model/object_records.h"
#include "model/every_kind_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

using test::ReadEveryKind;

// The three inputs that FormatDrawing and FormattedDrawing::Update both take. The edits below
// change them in place between updates.
struct Drawing {
    TFlist List;
    DrawingHeader Header;
    CoordShift Shift;
};

// Clones each object, so a snapshot shares no object with the list that later edits change.
TFlist CopyOf(const TFlist& list) {
    TFlist copy;
    for (const auto& obj : list)
        copy.Append(obj->Clone());
    return copy;
}

// Every string of a record grows, so the record's length changes and the records after it move.
struct LongerStrings {
    // Every visitor callback except Str takes any arguments and does nothing. Visiting a record
    // with this visitor therefore only lengthens its strings.
    template <class... A> void Kind(A&&...) {}
    template <class... A> void N(A&&...) {}
    template <class... A> void X(A&&...) {}
    template <class... A> void Y(A&&...) {}
    template <class... A> void VertexCount(A&&...) {}
    template <class... A> void Len(A&&...) {}
    // Two characters per string, so a text record with several strings grows by twice their count.
    void Str(std::string& s) { s += "ab"; }
    void EndLine() {}
};

// The index of the first object whose Class() is c, or -1 when the list holds none.
int FirstOfClass(const TFlist& list, ObjClass c) {
    for (int i = 0; i < list.ObjectCount(); ++i)
        if (list.At(i)->Class() == c) return i;
    return -1;
}

// The reference text, formatted from scratch. A formatting error fails the test where it is
// called.
std::string FullText(const Drawing& d) {
    std::string text, error;
    EXPECT_TRUE(FormatDrawing(d.List, d.Header, d.Shift, text, error)) << error;
    return text;
}

TEST(FormattedDrawingTest, EveryRunOfEditsGivesTheBytesOfAFullFormat) {
    Drawing d;
    d.List = ReadEveryKind(d.Header);
    // n is the fixture's count before any edit. The steps at n / 2 and n / 2 - 1 use it as the
    // list grows and shrinks.
    const int n = d.List.ObjectCount();
    ASSERT_GT(n, 10);
    TFlist earlier, later;
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"the first text", [] {}},
        {"an object added at the end", [&] { d.List.Append(d.List.At(7)->Clone()); }},
        {"a coordinate changed in the middle", [&] { d.List.At(n / 2)->X1 += 12345; }},
        {"the strings of a text grown",
         [&] {
             // Taken before the strings grow, so the undo step later brings back the shorter text
             // records.
             earlier = CopyOf(d.List);
             LongerStrings longer;
             VisitRecord(*d.List.At(FirstOfClass(d.List, ObjClass::Text)), longer);
         }},
        {"an object removed from the middle", [&] { d.List.RemoveAt(n / 2 - 1); }},
        {"the first object removed", [&] { d.List.RemoveAt(0); }},
        {"the last object removed", [&] { d.List.RemoveAt(d.List.ObjectCount() - 1); }},
        {"the first object replaced", [&] { d.List.Replace(0, d.List.At(9)->Clone()); }},
        {"objects moved here and there (a selection moved)",
         [&] {
             for (int k = 1; k < d.List.ObjectCount(); k += 3)
                 d.List.At(k)->Y1 -= 50;
         }},
        {"every other object erased, the first and last moved",
         [&] {
             d.List.At(0)->X1 += 5;
             d.List.At(d.List.ObjectCount() - 1)->X1 += 5;
             int k = 0;
             // The predicate counts its own calls and answers true on the first, third, fifth and
             // so on. Together with the two end objects moved above, this mixes erased and changed
             // records in one update.
             d.List.RemoveFrom(1, [&k](const TObj&) { return k++ % 2 == 0; });
         }},
        {"objects changed and erased in one edit",
         [&] {
             d.List.At(2)->X1 += 7;
             d.List.RemoveAt(4);
             d.List.At(d.List.ObjectCount() - 2)->Y1 += 7;
         }},
        {"the header's counters (a longer header line)",
         [&] {
             // A larger counter lengthens the header line, so every record after it moves. The
             // later snapshot also sets up the redo step.
             d.Header.NextElementNo += 100000;
             later = CopyOf(d.List);
         }},
        {"the list as it was some edits ago (an undo)", [&] { d.List = CopyOf(earlier); }},
        {"the list as it was after them (a redo)", [&] { d.List = CopyOf(later); }},
        {"three equal objects in a row, then one of them removed",
         [&] {
             // Three equal records in a row. The step after, whose name is empty, removes the
             // second of them, so the update must splice correctly among identical records.
             for (int k = 0; k < 3; ++k)
                 d.List.Append(d.List.At(8)->Clone());
         }},
        {"", [&] { d.List.RemoveAt(d.List.ObjectCount() - 2); }},
        {"the sheet moved (every coordinate stored anew)",
         [&] {
             // Every coordinate is stored shifted, so every record's text changes at once.
             d.Shift = {250, -75};
         }},
        {"nothing changed", [] {}},
        {"the list emptied", [&] { d.List.Clear(); }},
        {"the list filled again", [&] { d.List = ReadEveryKind(d.Header); }},
    };
    // One kept text lives across all the steps, so each update splices into what the previous one
    // left.
    FormattedDrawing kept;
    for (const auto& [what, edit] : edits) {
        edit();
        std::string error;
        const TextUpdate update = kept.Update(d.List, d.Header, d.Shift, error);
        ASSERT_NE(update, TextUpdate::Refused) << what << ": " << error;
        // Only the step named "nothing changed" may answer Kept. The first step starts from an
        // empty kept text, so it must answer Changed.
        EXPECT_EQ(update == TextUpdate::Kept, std::string_view(what) == "nothing changed") << what;
        // ASSERT, so the first step whose text differs stops the run.
        ASSERT_EQ(kept.Text(), FullText(d)) << what;
        // The image the kept text was built from must agree with the inputs, or the next update
        // would start from wrong marks.
        EXPECT_TRUE(kept.Image().Matches(d.List, d.Header, d.Shift)) << what;
    }
}

TEST(FormattedDrawingTest, AnObjectNoFileCanHoldIsRefusedAsByAFullFormatAndTheNextUpdateStartsAfresh) {
    Drawing d;
    d.List = ReadEveryKind(d.Header);
    FormattedDrawing kept;
    std::string error;
    ASSERT_EQ(kept.Update(d.List, d.Header, d.Shift, error), TextUpdate::Changed) << error;

    // The polygon must exist and must not be the first object, so the error has to name a place
    // inside the list.
    const int poly = FirstOfClass(d.List, ObjClass::Poly);
    ASSERT_GT(poly, 0);
    auto& vertices = static_cast<TPolyobj&>(*d.List.At(poly)).VertexCount;
    const int count = vertices;
    // One vertex more than a record may hold, so both a full format and an update must refuse it.
    vertices = TPolyobj::MaxVertices + 1;
    std::string text, fullError;
    EXPECT_FALSE(FormatDrawing(d.List, d.Header, d.Shift, text, fullError));
    EXPECT_EQ(kept.Update(d.List, d.Header, d.Shift, error), TextUpdate::Refused);
    EXPECT_EQ(error, fullError) << "the object is named by its place in the whole list";
    // A refusal drops the kept text and its image, so nothing half-spliced survives.
    EXPECT_TRUE(kept.Text().empty());
    EXPECT_FALSE(kept.Image().Matches(d.List, d.Header, d.Shift));

    vertices = count;
    // With the count restored, the update rebuilds the whole text and answers Changed.
    ASSERT_EQ(kept.Update(d.List, d.Header, d.Shift, error), TextUpdate::Changed) << error;
    EXPECT_EQ(kept.Text(), FullText(d));
}

} // namespace
} // namespace velmora
