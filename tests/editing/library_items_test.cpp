// The clipboard and the library items on disk: what a copy writes, what a paste or an insertion adds to the
// drawing, on which view, where, and with which element numbers.
#include "editing/library_items.h"

#include "platform/scripted_ui.h"
#include "state/app_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace velmora {
namespace {

struct LibraryFixture : ::testing::Test {
    test::TempDir Home;
    AppState S;
    std::ostringstream Transcript;
    ScriptedUi Ui{Transcript};

    LibraryFixture() {
        std::filesystem::create_directories(Home.Path / "LIBS");
        std::filesystem::create_directories(Home.Path / "CFG");
        S.HomePath = Home.Path;
        S.MetricFlag = 1;
        S.SetUnitsFromMetricFlag();
        S.CurrentView = ViewGround;
        S.NextElementNo = 40;
    }
    TObj& Add(std::unique_ptr<TObj> obj) {
        S.DrawingObjects.Append(std::move(obj));
        return *S.DrawingObjects.At(S.DrawingObjects.ObjectCount() - 1);
    }
    std::string Clipboard() const { return test::ReadFile(LibsPath(Home.Path, ClipboardFileName)); }
    const TObj& Obj(int i) const { return *S.DrawingObjects.At(i); }
};

// Copy on the first floor, paste on the ground floor: the copy lands on the ground floor at the offset, each
// element number it carried replaced by one fresh number, shared where the original shared it.
TEST_F(LibraryFixture, PastedObjectsTakeTheCurrentViewTheOffsetAndFreshElementNumbers) {
    Add(std::make_unique<TLineobj>(1, ViewFirst, 7, 9, 1000, 2000, 3000, 2000, 0));
    auto wall = std::make_unique<TInwallobj>();
    wall->Kind = 150, wall->View = ViewFirst, wall->Highlight = wall->Aux = 30001;
    wall->X1 = 600, wall->Y1 = 1600, wall->X2 = 600, wall->Y2 = 2600;
    Add(std::move(wall));
    auto room = std::make_unique<TRoomobj>();
    room->Kind = 29500, room->View = ViewGround, room->Highlight = 0, room->Aux = 30001;
    Add(std::move(room));
    const int original = S.DrawingObjects.ObjectCount();

    ASSERT_TRUE(WriteClipboard(S, Ui, {{0, 1, 2, 99}, {500, 1500}}));
    EXPECT_EQ(Clipboard().substr(0, Clipboard().find('\r')), "3 0 0 0 1 40");

    ASSERT_EQ(ReadLibraryItem(S, Ui, "PASTE.CFG", {10000, 20000}), 3);
    ASSERT_EQ(S.DrawingObjects.ObjectCount(), original + 3);
    const TObj& line = Obj(original);
    const TObj& pastedWall = Obj(original + 1);
    const TObj& pastedRoom = Obj(original + 2);
    for (const TObj* o : {&line, &pastedWall, &pastedRoom})
        EXPECT_EQ(o->View, ViewGround) << o->Kind;
    EXPECT_EQ(std::tuple(line.X1, line.Y1, line.X2, line.Y2), std::tuple(10500, 20500, 12500, 20500));
    EXPECT_EQ(std::tuple(pastedWall.X1, pastedWall.Y1), std::tuple(10100, 20100));

    // 7, 9 and 30001: three fresh numbers on the ground floor's base, the wall and its room still tied.
    EXPECT_EQ(std::tuple(line.Highlight, line.Aux), std::tuple(100041, 100042));
    EXPECT_EQ(std::tuple(pastedWall.Highlight, pastedWall.Aux), std::tuple(100043, 100043));
    EXPECT_EQ(std::tuple(pastedRoom.Highlight, pastedRoom.Aux), std::tuple(0, 100043));
    EXPECT_EQ(S.NextElementNo, 43);
    // The originals are as they were.
    EXPECT_EQ(std::tuple(Obj(0).Highlight, Obj(1).Aux, Obj(2).Aux), std::tuple(7, 30001, 30001));

    // A second paste of the same clipboard is tied neither to the original nor to the first paste.
    ASSERT_EQ(ReadLibraryItem(S, Ui, "PASTE.CFG", {0, 0}), 3);
    EXPECT_EQ(std::tuple(Obj(original + 3).Highlight, Obj(original + 4).Aux), std::tuple(100044, 100046));
    EXPECT_EQ(S.NextElementNo, 46);
    EXPECT_EQ(Ui.MessageCount(), 0);
}

// The inserted item of two polygons, one with Aux 1, on the first floor while NextElementNo is 40.
TEST_F(LibraryFixture, LibraryPolygonsTakeTheTwoFreshNumbersOfTheFloor) {
    for (const int aux : {0, 1}) {
        auto poly = std::make_unique<TPolyobj>();
        poly->Kind = 6000, poly->View = ViewGround, poly->Aux = aux, poly->Highlight = 5;
        poly->VertexCount = 1, poly->Xs[0] = 100, poly->Ys[0] = 100;
        Add(std::move(poly));
    }
    Add(std::make_unique<TLineobj>(11, ViewGround, 5, 0, 0, 0, 10, 10, 0));
    ASSERT_TRUE(WriteLibraryItem(S, Ui, LibraryPlumbing, "Basin", {{0, 1, 2}, {0, 0}}));

    S.CurrentView = ViewFirst;
    ASSERT_EQ(ReadLibraryItem(S, Ui, "Basin.PLM", {0, 0}), 3);
    EXPECT_EQ(Obj(3).Highlight, 110041);
    EXPECT_EQ(Obj(4).Highlight, 110042);
    EXPECT_EQ(Obj(5).Highlight, 0); // stored as 0, and lines keep what the item holds
    EXPECT_EQ(S.NextElementNo, 42);
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(Obj(i).View, ViewFirst);
}

// An item made from a box whose lower-left corner is (5000, 4000), read back with the window's lower-left
// corner at logical (0, 0) and a visible extent of 800 x 600 logical units of 5 world units.
TEST_F(LibraryFixture, LibraryItemLandsOneEighthAndOneSixthInFromTheLowerLeftCorner) {
    Add(std::make_unique<TLineobj>(1, ViewGround, 0, 0, 5500, 4500, 6500, 4500, 0));
    ASSERT_TRUE(WriteLibraryItem(S, Ui, LibraryFurniture, "Bench", {{0}, {5000, 4000}}));
    const std::string item = test::ReadFile(LibsPath(Home.Path, "Bench.FUM"));
    EXPECT_NE(item.find("\r\n1 120 0 0 500 0 1500 0 500 500 "), std::string::npos) << item;

    S.ViewOrgX = S.ViewOrgY = 0, S.ViewExtX = 800, S.ViewExtY = 600;
    ASSERT_EQ(ReadLibraryItem(S, Ui, "Bench.FUM", PasteOffset(S)), 1);
    const TObj& line = Obj(1);
    EXPECT_EQ(std::tuple(line.X1, line.Y1, line.X2, line.Y2), std::tuple(1000, 1000, 2000, 1000));
}

TEST(PasteOffsetTest, IsOneEighthAndOneSixthOfTheVisibleExtentFromTheOrigin) {
    struct Case {
        int OrgX, OrgY, ExtX, ExtY, UnitsPerLogical;
        Point Expected;
    };
    const Case cases[] = {
        {0, 0, 800, 600, 5, {500, 500}},
        {-37, 1000, 807, 605, 5, {(100 - 37) * 5, (100 + 1000) * 5}}, // thirds and eighths truncated
        {2000, -500, 624, 346, 6, {(78 + 2000) * 6, (57 - 500) * 6}},
    };
    for (const Case& c : cases) {
        AppState s;
        s.ViewOrgX = c.OrgX, s.ViewOrgY = c.OrgY, s.ViewExtX = c.ExtX, s.ViewExtY = c.ExtY;
        s.UnitsPerLogical = c.UnitsPerLogical;
        EXPECT_EQ(PasteOffset(s), c.Expected) << c.OrgX;
    }
}

// The clipboard stores lengths in its drawing's units: a copy from the other measuring system is refused.
TEST_F(LibraryFixture, ClipboardOfTheOtherMeasuringSystemIsRefused) {
    Add(std::make_unique<TLineobj>(1, ViewGround, 0, 0, 0, 0, 1000, 0, 0));
    ASSERT_TRUE(WriteClipboard(S, Ui, {{0}, {0, 0}}));
    S.MetricFlag = 0;
    S.SetUnitsFromMetricFlag();
    EXPECT_EQ(ReadLibraryItem(S, Ui, "PASTE.CFG", {0, 0}), 0);
    EXPECT_EQ(
        Ui.LastMessage(),
        "The clipboard holds a copy from a metric drawing; it cannot be pasted into this imperial drawing");
    EXPECT_EQ(S.DrawingObjects.ObjectCount(), 1);
    EXPECT_EQ(S.NextElementNo, 40);
}

TEST_F(LibraryFixture, MissingItemAddsNothingSilentlyAndADamagedOneNothingWithAMessage) {
    Add(std::make_unique<TLineobj>(1, ViewGround, 0, 0, 0, 0, 1000, 0, 0));
    EXPECT_EQ(ReadLibraryItem(S, Ui, "PASTE.CFG", {0, 0}), 0);
    EXPECT_EQ(ReadLibraryItem(S, Ui, "Nothing.PLM", {0, 0}), 0);
    EXPECT_EQ(Ui.MessageCount(), 0);

    // The first record is sound, the second cut short: neither goes in.
    test::WriteFile(
        LibsPath(Home.Path, ClipboardFileName),
        "2 0 0 0 1 40\r\n1\r\n1 120 407 409 0 0 10 0 0 0 0 0 0 1 0\r\n1\r\n1 120 400 400 0 0\r\n");
    EXPECT_EQ(ReadLibraryItem(S, Ui, "PASTE.CFG", {0, 0}), 0);
    EXPECT_EQ(
        Ui.LastMessage(),
        "Error: the clipboard is damaged and was not put in (line 5: the line ends where a number belongs)");
    EXPECT_EQ(S.DrawingObjects.ObjectCount(), 1);
    EXPECT_EQ(S.NextElementNo, 40);

    EXPECT_EQ(ReadLibraryItem(S, Ui, "../CFG/TEMP.CFG", {0, 0}), 0);
    EXPECT_EQ(S.DrawingObjects.ObjectCount(), 1);
}

TEST_F(LibraryFixture, PasteRefusesWhenElementNumbersRunOut) {
    Add(std::make_unique<TLineobj>(1, ViewGround, 3, 0, 0, 0, 1000, 0, 0));
    ASSERT_TRUE(WriteClipboard(S, Ui, {{0}, {0, 0}}));
    S.NextElementNo = 2147483647 - 100000;
    EXPECT_EQ(ReadLibraryItem(S, Ui, "PASTE.CFG", {0, 0}), 0);
    EXPECT_NE(Ui.LastMessage().find("no element numbers left"), std::string::npos);
    EXPECT_EQ(S.NextElementNo, 2147483647 - 100000);
    EXPECT_EQ(S.DrawingObjects.ObjectCount(), 1);
}

TEST(LibraryExtensionTest, NamesEachGroupForEachMeasuringSystem) {
    const char* metric[] = {".PLM", ".ELM", ".FUM", ".MSM"};
    const char* imperial[] = {".PLI", ".ELI", ".FUI", ".MSI"};
    for (int group = 1; group <= 4; ++group) {
        EXPECT_EQ(LibraryExtension(group, 1), metric[group - 1]);
        EXPECT_EQ(LibraryExtension(group, 0), imperial[group - 1]);
    }
    EXPECT_EQ(LibraryExtension(0, 1), "");
    EXPECT_EQ(LibraryExtension(5, 0), "");
}

TEST_F(LibraryFixture, LibraryItemNamesFollowTheDrawingNameRule) {
    Add(std::make_unique<TLineobj>(1, ViewGround, 0, 0, 0, 0, 1000, 0, 0));
    struct Case {
        std::string Name;
        int Group;
        const char* File; // nothing: refused
    };
    const Case cases[] = {
        {"  Bath Tub  ", LibraryPlumbing, "Bath Tub.PLM"},
        {"Lamp 2", LibraryElectrical, "Lamp 2.ELM"},
        {"", LibraryPlumbing, nullptr},
        {"../Bed", LibraryFurniture, nullptr},
        {"Twenty five letters abcde", LibraryMiscellaneous, nullptr},
        {"Stool", 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int messages = Ui.MessageCount();
        EXPECT_EQ(WriteLibraryItem(S, Ui, c.Group, c.Name, {{0}, {0, 0}}), c.File != nullptr);
        if (c.File)
            EXPECT_TRUE(std::filesystem::exists(LibsPath(Home.Path, c.File)));
        else
            EXPECT_EQ(Ui.MessageCount(), messages + 1);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Home.Path / "LIBS"), {}), 2);
}

// The item stores Highlight as 0; the drawing's objects keep their element numbers, which tie a wall to its
// openings and a symbol's parts together.
TEST_F(LibraryFixture, WritingALibraryItemReplacesAnOldOneAndLeavesTheDrawingAlone) {
    Add(std::make_unique<TLineobj>(1, ViewGround, 100041, 7, 0, 0, 1000, 0, 0));
    Add(std::make_unique<TLineobj>(1, ViewGround, 100041, 7, 0, 0, 2000, 0, 0));
    ASSERT_TRUE(WriteLibraryItem(S, Ui, LibraryMiscellaneous, "Mark", {{0, 1}, {0, 0}}));
    ASSERT_TRUE(WriteLibraryItem(S, Ui, LibraryMiscellaneous, "Mark", {{1}, {0, 0}}));
    const std::string item = test::ReadFile(LibsPath(Home.Path, "Mark.MSM"));
    EXPECT_EQ(item, "1 0 0 0 2 40\r\n1\r\n1 120 0 7 0 0 2000 0 0 0 0 0 0 1 0\r\n");
    EXPECT_EQ(std::tuple(Obj(0).Highlight, Obj(1).Highlight), std::tuple(100041, 100041));

    S.MetricFlag = 0;
    ASSERT_TRUE(WriteLibraryItem(S, Ui, LibraryMiscellaneous, "Mark", {{0}, {0, 0}}));
    EXPECT_TRUE(std::filesystem::exists(LibsPath(Home.Path, "Mark.MSI")));
}

// A clipboard that cannot be written is told, and the one there stays whole.
TEST_F(LibraryFixture, AFailedClipboardWriteIsToldAndKeepsTheOldClipboard) {
    Add(std::make_unique<TLineobj>(1, ViewGround, 0, 0, 0, 0, 1000, 0, 0));
    Add(std::make_unique<TLineobj>(1, ViewGround, 2147483600, 0, 0, 0, 1000, 0, 0));
    ASSERT_TRUE(WriteClipboard(S, Ui, {{0}, {0, 0}}));
    const std::string before = Clipboard();
    EXPECT_FALSE(WriteClipboard(S, Ui, {{0, 1}, {0, 0}}));
    EXPECT_NE(Ui.LastMessage().find("the copy was not written to the clipboard"), std::string::npos);
    EXPECT_EQ(Clipboard(), before);

    // LIBS/ missing is made again.
    std::filesystem::remove_all(Home.Path / "LIBS");
    EXPECT_TRUE(WriteClipboard(S, Ui, {{0}, {0, 0}}));
    EXPECT_EQ(Clipboard(), before);
}

TEST_F(LibraryFixture, ObjectsExtentIsWrittenForTheMoveTool) {
    Add(std::make_unique<TLineobj>(1, ViewGround, 0, 0, -9000, -9000, 9000, 9000, 0)); // before first
    const auto extents = [&] { return test::ReadFile(Home.Path / "CFG" / "LIBEXTENTS.CFG"); };

    EXPECT_TRUE(WriteObjectsExtent(S, 1, &Ui).Empty);
    EXPECT_EQ(extents(), "300000 0 0 300000");

    Add(std::make_unique<TLineobj>(1, ViewGround, 0, 0, 1200, 700, -300, 2500, 0));
    Add(std::make_unique<TArcobj>(ViewFirst, 0, 100, 100, 0, 150, 50, 50, -40, 0));
    const Extent e = WriteObjectsExtent(S, 1, &Ui);
    EXPECT_EQ(std::tuple(e.MinX, e.MaxX, e.MaxY, e.MinY), std::tuple(-300, 1200, 2500, -40));
    EXPECT_EQ(extents(), "-300 1200 2500 -40");
    EXPECT_EQ(Ui.MessageCount(), 0);
}

} // namespace
} // namespace velmora
