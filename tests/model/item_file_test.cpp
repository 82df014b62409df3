// Item files: the clipboard and the library items, written relative to a reference point and read back at an
// offset, through the drawing file's own record reader.
#include "model/item_file.h"

#include "every_kind_fixture.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace velmora {
namespace {

// The indices 0 to count - 1, used to put every object of a list into an item.
std::vector<int> AllIndices(const TFlist& list) {
    std::vector<int> all(static_cast<std::size_t>(list.ObjectCount()));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// Formats an item and fails the test on an error. The default header {3, 4, 1, 40} appears in the
// expected texts as "1 3 4 0 1 40": the record count comes first, and the fifth value is the
// flavour's mark, 1 on the clipboard and 2 in the library.
std::string Item(const TFlist& list, std::vector<int> indices, Point ref, ItemFlavour flavour,
                 DrawingHeader header = {3, 4, 1, 40}) {
    std::string text, error;
    EXPECT_TRUE(FormatItem(list, indices, ref, flavour, header, text, error)) << error;
    return text;
}

// The records of a list as the drawing file writes them, without its header line.
std::string DrawingRecords(const TFlist& list) {
    std::string text, error;
    EXPECT_TRUE(FormatDrawing(list, {}, {}, text, error)) << error;
    return text.substr(text.find('\n') + 1);
}

// One object of every kind the clipboard holds: the fixture's (walls, windows, doors, design rooms and floor
// records among them, which it leaves out) and a plan room, a stop end and the second arrow and dimension
// kinds.
TFlist EveryKindList() {
    DrawingHeader header;
    TFlist list = test::ReadEveryKind(header);
    // n is fixed before the loop, so the twins appended below are not visited and twinned again.
    for (int i = 0, n = list.ObjectCount(); i < n; ++i) {
        const int kind = list.At(i)->Kind;
        // Kinds 29000, 150, 250 and 251 each get a twin of kind 29500, 154, 260 and 261. Every
        // other kind gets 0, meaning no twin.
        const int twin = kind == 29000 ? 29500
                         : kind == 150 ? 154
                         : kind == 250 ? 260
                         : kind == 251 ? 261
                                       : 0;
        if (!twin) continue;
        auto copy = list.At(i)->Clone();
        copy->Kind = twin;
        // Non-zero values, so a round trip shows whether the twins' fields are kept or cleared.
        copy->Highlight = 77, copy->Aux = 78;
        list.Append(std::move(copy));
    }
    return list;
}

TEST(ItemFileTest, ClipboardLineIsWrittenRelativeToTheBoxCornerWithElementFieldsRaised) {
    TFlist list;
    list.Append(std::make_unique<TLineobj>(1, 121, 7, 9, 1000, 2000, 3000, 2000, 255));
    const std::string text = Item(list, {0}, {500, 1500}, ItemFlavour::Clipboard);
    // Reference (500, 1500). The x values 1000 and 3000 are written as 500 and 2500, and both y
    // values 2000 as 500. The element fields 7 and 9 are raised by 400, to 407 and 409.
    EXPECT_EQ(text, "1 3 4 0 1 40\r\n1\r\n1 121 407 409 500 0 2500 0 500 500 0 0 255 1 0\r\n");
}

TEST(ItemFileTest, InternalWallsKeepTheirElementNumbersOnTheClipboardAndReadBackAsTheyWere) {
    TFlist list;
    auto wall = std::make_unique<TInwallobj>();
    wall->Kind = 150, wall->View = 120, wall->Highlight = wall->Aux = 40;
    list.Append(std::move(wall));
    list.Append(std::make_unique<TLineobj>(11, 120, 40, 0, 0, 0, 10, 0, 0));
    const std::string text = Item(list, {0, 1}, {0, 0}, ItemFlavour::Clipboard);
    EXPECT_NE(text.find("\r\n150 120 40 40 "), std::string::npos) << text;
    // The internal wall keeps 40 40 as it was, while the line's 40 and 0 are raised to 440 and
    // 400. Reading back lowers them again, so the records match.
    EXPECT_NE(text.find("\r\n11 120 440 400 "), std::string::npos) << text;

    TFlist back;
    DrawingHeader header;
    ASSERT_FALSE(ParseItem(text, ItemFlavour::Clipboard, {0, 0}, back, header));
    EXPECT_EQ(DrawingRecords(back), DrawingRecords(list));
}

TEST(ItemFileTest, LibraryLineExampleLandsAtTheOffset) {
    TFlist list;
    list.Append(std::make_unique<TLineobj>(1, 120, 5, 6, 5500, 4500, 6500, 4500, 0));
    const std::string text = Item(list, {0}, {5000, 4000}, ItemFlavour::Library);
    EXPECT_EQ(text, "1 3 4 0 2 40\r\n1\r\n1 120 0 6 500 0 1500 0 500 500 0 0 0 1 0\r\n");

    TFlist back;
    DrawingHeader header;
    ASSERT_FALSE(ParseItem(text, ItemFlavour::Library, {500, 500}, back, header));
    ASSERT_EQ(back.ObjectCount(), 1);
    const TObj& line = *back.At(0);
    // Read at offset (500, 500): 500 + 500 = 1000, 1500 + 500 = 2000, and the y values give 1000.
    EXPECT_EQ(std::tuple(line.X1, line.Y1, line.X2, line.Y2), std::tuple(1000, 1000, 2000, 1000));
    // The header read back carries the library's mark in place of the 1 that was written.
    EXPECT_EQ(header, (DrawingHeader{3, 4, LibraryItemMark, 40}));
}

TEST(ItemFileTest, LibraryStoresThePolygonReferenceAsItIsAndTheShortWallLine) {
    TFlist list;
    auto poly = std::make_unique<TPolyobj>();
    poly->Kind = 6000, poly->PolyRefX = 7000, poly->PolyRefY = 8000;
    poly->VertexCount = 1, poly->Xs[0] = 1100, poly->Ys[0] = 1200;
    list.Append(std::move(poly));
    auto wall = std::make_unique<TExtwallobj>();
    wall->Kind = 100, wall->X2 = 1500, wall->Z1 = 9, wall->Y2 = 1600;
    wall->CopyX2 = 1500, wall->CopyZ1 = 9, wall->CopyY2 = 1600;
    wall->Face3X1 = 1010, wall->Face3Y1 = 1020, wall->Face3X2 = 1030, wall->Face3Y2 = 1040;
    wall->Leaf1 = 100, wall->Cavity = 50, wall->Leaf2 = 110, wall->WallParamA = 1, wall->WallParamB = 2;
    wall->Angle = 900;
    list.Append(std::move(wall));
    const std::string text = Item(list, {0, 1}, {1000, 1000}, ItemFlavour::Library);
    // With reference (1000, 1000), the polygon's reference point 7000, 8000 is written as it is.
    // Its vertex 1100, 1200 is written as 100 and 200.
    EXPECT_NE(text.find(" 7000 0 8000\r\n100 0 200\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n10 20 30 40 100 50 110 1 2 900\r\n"), std::string::npos) << text;

    TFlist back;
    DrawingHeader header;
    ASSERT_FALSE(ParseItem(text, ItemFlavour::Library, {3000, 3000}, back, header));
    const auto& p = static_cast<const TPolyobj&>(*back.At(0));
    // At offset 3000 the vertex comes back as 3100, 3200, while the reference point stays 7000,
    // 8000.
    EXPECT_EQ(std::tuple(p.PolyRefX, p.PolyRefY, p.Xs[0], p.Ys[0]), std::tuple(7000, 8000, 3100, 3200));
    const auto& w = static_cast<const TExtwallobj&>(*back.At(1));
    // The end point's copy is made again from the end point.
    EXPECT_EQ(std::tuple(w.CopyX2, w.CopyZ1, w.CopyY2), std::tuple(3500, 9, 3600));
    EXPECT_EQ(std::tuple(w.Face3X1, w.Angle, w.Leaf2), std::tuple(3010, 900, 110));
}

// Written, read back and written again: the same text, and the objects read back are the ones written.
TEST(ItemFileTest, EveryKindTheClipboardHoldsRoundTripsExactly) {
    const TFlist list = EveryKindList();
    // A negative reference shows that relative coordinates below zero round-trip too.
    const std::string first = Item(list, AllIndices(list), {-250, 1234}, ItemFlavour::Clipboard);

    TFlist back;
    DrawingHeader header;
    const auto fault = ParseItem(first, ItemFlavour::Clipboard, {-250, 1234}, back, header);
    ASSERT_FALSE(fault) << fault->Line << ": " << fault->Message;
    // Writing what was read gives byte-for-byte the first text again.
    EXPECT_EQ(Item(back, AllIndices(back), {-250, 1234}, ItemFlavour::Clipboard), first);

    // Only the clipboard's kinds, each as it was.
    TFlist held;
    // The expected list: the source filtered to the clipboard's kinds, compared record by record
    // with what came back.
    for (const auto& obj : list)
        if (ItemHoldsKind(ItemFlavour::Clipboard, obj->Kind)) held.Append(obj->Clone());
    EXPECT_EQ(back.ObjectCount(), 15);
    EXPECT_EQ(DrawingRecords(back), DrawingRecords(held));
}

TEST(ItemFileTest, EveryKindALibraryItemHoldsRoundTripsExactly) {
    const TFlist list = EveryKindList();
    const std::string first = Item(list, AllIndices(list), {100, 200}, ItemFlavour::Library);
    TFlist back;
    DrawingHeader header;
    const auto fault = ParseItem(first, ItemFlavour::Library, {100, 200}, back, header);
    ASSERT_FALSE(fault) << fault->Line << ": " << fault->Message;
    // The twins' Highlight of 77 comes back as 0, checked below: the library clears that field on
    // every object.
    EXPECT_EQ(back.ObjectCount(), 17); // without the windows, doors and floor records
    EXPECT_EQ(Item(back, AllIndices(back), {100, 200}, ItemFlavour::Library), first);
    for (const auto& obj : back)
        EXPECT_EQ(obj->Highlight, 0) << obj->Kind;
}

TEST(ItemFileTest, KindsOutsideTheFlavourAndIndicesOutsideTheListAreLeftOut) {
    const TFlist list = EveryKindList();
    // The indices -1 and 999 are passed over. Index 0 (a floor record) and index 13 (the external
    // wall) are kinds the clipboard does not hold, so the count in the header line is 1.
    const std::string text = Item(list, {-1, 0, 6, 13, 999}, {0, 0}, ItemFlavour::Clipboard);
    // 0 is a floor record, 13 the external wall: only object 6 (a line) is held.
    EXPECT_EQ(text.substr(0, text.find('\r')), "1 3 4 0 1 40");
}

TEST(ItemFileTest, ObjectsThatCannotBeStoredFailTheWrite) {
    struct Case {
        const char* Name;
        std::int32_t Highlight, X;
        Point Ref;
    };
    const Case cases[] = {
        {"element number past the 32-bit range once raised", 2147483600, 0, {0, 0}},
        {"coordinate past the 32-bit range once relative", 0, -2147483000, {1000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFlist list;
        list.Append(std::make_unique<TLineobj>(1, 120, c.Highlight, 0, c.X, 0, 0, 0, 0));
        std::string text, error;
        EXPECT_FALSE(FormatItem(list, std::vector<int>{0}, c.Ref, ItemFlavour::Clipboard, {}, text, error));
        // The error names the object by its index in the list.
        EXPECT_NE(error.find("object 0"), std::string::npos) << error;
    }
}

// A damaged item is refused whole, with the line and what is wrong, and the caller's list stays as it was.
TEST(ItemFileTest, DamagedItemsAreRefusedWhole) {
    // One line record as an item holds it: a kind line, then the record's line. Each record
    // therefore takes two lines after the header, which fixes the expected fault lines below.
    const std::string line = "1\r\n1 120 400 400 0 0 10 0 0 0 0 0 0 1 0\r\n";
    struct Case {
        const char* Name;
        ItemFlavour Flavour;
        std::string Text;
        int Line;
        const char* Says;
    };
    const Case cases[] = {
        {"empty", ItemFlavour::Clipboard, "", 1, "empty"},
        {"negative count", ItemFlavour::Clipboard, "-1 0 0 0 1 0\r\n", 1, "negative"},
        {"clipboard system 2", ItemFlavour::Clipboard, "0 0 0 0 2 0\r\n", 1, "neither 0 nor 1"},
        {"library mark 1", ItemFlavour::Library, "0 0 0 0 1 0\r\n", 1, "not 2"},
        {"second record cut off", ItemFlavour::Clipboard, "2 0 0 0 1 0\r\n" + line + line.substr(0, 20), 5,
         "ends inside"},
        {"fewer records than counted", ItemFlavour::Clipboard, "3 0 0 0 1 0\r\n" + line + line, 6, "after 2"},
        {"more records than counted", ItemFlavour::Clipboard, "1 0 0 0 1 0\r\n" + line + line, 4, "more"},
        {"floor record", ItemFlavour::Library,
         "2 0 0 0 2 0\r\n" + line + "32000\r\n32000 120 0 0 0 0 0 0 " + "0 0 0 0 0 0 0 0 1 0\r\n", 4,
         "floor record"},
        {"window on a clipboard", ItemFlavour::Clipboard,
         "1 0 0 0 1 0\r\n31501\r\n31501 120 0 0 1 2 3 4 5 6 " +
             std::string("7 8 9 10 11 12 13 14 15 16 17 18 1 W\r\n"),
         2, "kind 31501"},
        {"external wall on a clipboard", ItemFlavour::Clipboard, "1 0 0 0 1 0\r\n100\r\n", 2, "kind 100"},
        {"unknown kind with a record", ItemFlavour::Clipboard,
         "2 0 0 0 1 0\r\n25\r\n25 120 0 0 1 2 3 4\r\n" + line, 2, "unknown object kind 25"},
        {"vertex count past the arrays", ItemFlavour::Clipboard,
         "1 0 0 0 1 0\r\n6000\r\n6000 120 0 0 0 0 0 0 " + std::string("20 0 0 0 0 0 0 0 0 0\r\n"), 3,
         "20 vertices"},
        {"text longer than its field", ItemFlavour::Library,
         "1 0 0 0 2 0\r\n4\r\n4 120 0 0 1 2 0 0 0 0 80 " + std::string("0 1 1 10 400 A") +
             std::string(80, 'x') + "\r\n",
         3, "string length 80"},
        {"element number below the range", ItemFlavour::Clipboard,
         "1 0 0 0 1 0\r\n1\r\n1 120 -2147483647 " + std::string("0 0 0 10 0 0 0 0 0 0 1 0\r\n"), 3,
         "element number"},
        {"coordinate past the range at the offset", ItemFlavour::Clipboard,
         "1 0 0 0 1 0\r\n1\r\n1 120 0 0 " + std::string("2147483000 0 10 0 0 0 0 0 0 1 0\r\n"), 3,
         "coordinate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFlist list;
        // The list and header are filled with marked values beforehand, so any partial change by a
        // refused item would show.
        list.Append(std::make_unique<TLineobj>(1, 120, 1, 2, 3, 4, 5, 6, 7));
        DrawingHeader header{9, 9, 1, 9};
        const auto fault = ParseItem(c.Text, c.Flavour, {1000, 1000}, list, header);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->Line, c.Line) << fault->Message;
        EXPECT_NE(fault->Message.find(c.Says), std::string::npos) << fault->Message;
        EXPECT_EQ(list.ObjectCount(), 1);
        EXPECT_EQ(list.At(0)->X1, 3);
        EXPECT_EQ(header, (DrawingHeader{9, 9, 1, 9}));
    }
}

// A kind no class holds, written as its kind line alone, is passed over and counts as one of the records.
TEST(ItemFileTest, UnknownKindsWithoutARecordArePassedOver) {
    const std::string line = "1\r\n1 120 400 400 0 0 10 0 0 0 0 0 0 1 0\r\n";
    for (const std::string& text : {"3 0 0 0 1 0\r\n25\r\n" + line + "18\r\n", "2 0 0 0 1 0\n31\n" + line}) {
        TFlist list;
        DrawingHeader header;
        const auto fault = ParseItem(text, ItemFlavour::Clipboard, {0, 0}, list, header);
        ASSERT_FALSE(fault) << fault->Message;
        ASSERT_EQ(list.ObjectCount(), 1);
        EXPECT_EQ(list.At(0)->X2, 10);
    }
}

} // namespace
} // namespace velmora
