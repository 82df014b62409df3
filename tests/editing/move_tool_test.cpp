// The move tool through the drawing window: what a box selects, moving by a click and by arrows, turning by
// the prompt and by keypad + and -, locking, and the selections that must not survive (stale selections).
#include "app/undo_commands.h"
#include "editing/copy_erase_tools.h"
#include "editing/edit_commands.h"
#include "editing/move_tool.h"
#include "editing/selection_files.h"
#include "model/drawing_file.h"
#include "state/drawing_store.h"
#include "window/window_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmora {
namespace {

using test::WindowFixture;

// world (x, y) is pixel (x / 5 + 100, 900 - y / 5); the ground floor.
struct EditFixture : WindowFixture {
    EditFixture(int view = ViewGround) : WindowFixture({1000, 1000}) {
        std::filesystem::create_directories(Home.Path / "ACT");
        View = view;
        Open(View);
        UnitFrame(-100, -100);
    }
    int View;
    static Point Pixel(int x, int y) { return {x / 5 + 100, 900 - y / 5}; }
    // The objects added are the drawing on disk too.
    void Start() { SaveDrawing(S, ModeWorking); }
    int AddLine(int x1, int y1, int x2, int y2, int kind = 1) {
        auto l = std::make_unique<TLineobj>(kind, View, 0, 0, x1, y1, x2, y2, 0);
        l->LineAttrA = y1 == y2 ? 900 : 0;
        S.DrawingObjects.Append(std::move(l));
        return S.DrawingObjects.ObjectCount() - 1;
    }
    int Add(std::unique_ptr<TObj> o) {
        o->View = View;
        S.DrawingObjects.Append(std::move(o));
        return S.DrawingObjects.ObjectCount() - 1;
    }
    void Drag(Point from, Point to) {
        Window->OnMouseDown(MouseButton::Left, from);
        Window->OnMouseMove({(from.X + to.X) / 2, (from.Y + to.Y) / 2}, true);
        Window->OnMouseMove(to, true);
        Window->OnMouseUp(MouseButton::Left, to);
    }
    // A box from world (x1, y1) to (x2, y2).
    void Box(int x1, int y1, int x2, int y2) { Drag(Pixel(x1, y1), Pixel(x2, y2)); }
    void Click(Point p) {
        Window->OnMouseDown(MouseButton::Left, p);
        Window->OnMouseUp(MouseButton::Left, p);
    }
    void RightClick(Point p) {
        Window->OnMouseDown(MouseButton::Right, p);
        Window->OnMouseUp(MouseButton::Right, p);
    }
    void Key(velmora::Key k) { Window->OnKeyDown(KeyEvent{k}); }
    void Run(void (*command)(AppState&, velmora::Ui&, ToolWindow*)) { command(S, Ui, Window.get()); }
    TMoveobjtool* Mover() { return dynamic_cast<TMoveobjtool*>(S.CurrentTool.get()); }
    const TObj& At(int i) { return *S.DrawingObjects.At(i); }
    // The drawing as written to its file: what a change must leave on disk.
    TFlist Saved() {
        TFlist list;
        DrawingHeader header;
        EXPECT_TRUE(ReadDrawingFile(DrawingPath(), S.Shift(), list, header).Ok());
        return list;
    }
};

Point Ends(const TObj& o, bool second = false) {
    return second ? Point{o.X2, o.Y2} : Point{o.X1, o.Y1};
}

// Only what lies wholly and strictly inside the box is selected, whichever corner the box starts from.
TEST(MoveSelection, SelectsWhatLiesCompletelyInsideTheBox) {
    for (int corner = 0; corner < 4; ++corner) {
        SCOPED_TRACE(corner);
        EditFixture f;
        const int inside = f.AddLine(2000, 2000, 3000, 2000);
        f.AddLine(2000, 2500, 5000, 2500);                // runs out of the box
        f.AddLine(1000, 3000, 3000, 3000);                // starts on the box's edge
        f.AddExtwall(ViewGround, 2100, 2200, 2900, 2200); // the plan's walls stay
        auto in = std::make_unique<TInwallobj>();
        in->X1 = 2100, in->Y1 = 2300, in->X2 = 2900, in->Y2 = 2300;
        in->SecondX1 = 2100, in->SecondY1 = 2400, in->SecondX2 = 2900, in->SecondY2 = 2400;
        f.Add(std::move(in));
        const int text = f.Add(
            std::make_unique<TTextobj>(4, ViewGround, 0, 0, 2500, 2700, "Hall", "Arial", 10, 0, 1, 400, 0));
        f.AddLine(2000, 2100, 3000, 2100);
        f.S.DrawingObjects.At(f.S.DrawingObjects.ObjectCount() - 1)->View = ViewFirst; // another floor
        f.Start();
        f.Run(CmMoveExecute);
        const int xs[2] = {1000, 4000}, ys[2] = {1500, 3500};
        const int cx = corner % 2, cy = corner / 2;
        f.Box(xs[cx], ys[cy], xs[1 - cx], ys[1 - cy]);
        ASSERT_NE(f.Mover(), nullptr);
        EXPECT_EQ(f.Mover()->Selection(), (std::vector<int>{inside, text}));
        EXPECT_EQ(f.Mover()->Step, StepMoveAttached);
        EXPECT_EQ(f.Mover()->ReferenceCorner(), (Point{1000, 1500}));
        // The selection files are written once, for the commands that read them.
        const auto entries = ReadSelectionFiles(f.S, f.S.DrawingObjects.ObjectCount());
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[1].Index, text);
        EXPECT_EQ((Point{entries[1].RefX, entries[1].RefY}), (Point{1000, 1500}));
    }
}

// The selection follows a click: the box's centre goes to the click, and the file holds the moved line.
TEST(MoveSelection, AClickMovesTheSelectionAndTheFileHoldsIt) {
    EditFixture f;
    const int line = f.AddLine(2000, 2000, 3000, 2000);
    f.Start();
    f.Run(CmMoveExecute);
    f.Box(1000, 1000, 4000, 3000); // centre (2500, 2000)
    f.Click(EditFixture::Pixel(3500, 2500));
    EXPECT_EQ(Ends(f.At(line)), (Point{3000, 2500}));
    EXPECT_EQ(Ends(f.At(line), true), (Point{4000, 2500}));
    EXPECT_EQ(Ends(*f.Saved().At(line)), (Point{3000, 2500}));
    // Enter locks it: the pick tool is back and the line stays.
    f.Key(Key::Enter);
    EXPECT_EQ(f.Tool().Mode, ModePick);
    f.Click(EditFixture::Pixel(500, 500));
    EXPECT_EQ(Ends(f.At(line)), (Point{3000, 2500}));
}

// An arrow moves the selection by one step from where it is, however far the cursor is from the box's
// centre: one logical unit of 5 world units at this zoom.
TEST(MoveSelection, ArrowsNudgeByOneStepFromWhereTheSelectionIs) {
    EditFixture f;
    const int line = f.AddLine(2000, 2000, 3000, 2000);
    f.Start();
    f.Run(CmMoveExecute);
    f.Box(1000, 1000, 4000, 3000);
    f.Ui.SetCursorPos(EditFixture::Pixel(500, 500));
    f.Key(Key::Right);
    f.Key(Key::Right);
    f.Key(Key::Up);
    EXPECT_EQ(Ends(f.At(line)), (Point{2050, 2025}));
    EXPECT_EQ(f.Ui.CursorPos(),
              (Point{EditFixture::Pixel(500, 500).X + 10, EditFixture::Pixel(500, 500).Y - 5}));
    EXPECT_EQ(Ends(*f.Saved().At(line)), (Point{2050, 2025}));
}

// A quarter turn is exact: the line from the box's centre turns clockwise as the plan is seen, its bearing
// and the text's direction with it, and the total shows in panel 2.
TEST(MoveRotation, AQuarterTurnIsExactAndTheTotalAddsUp) {
    EditFixture f;
    const int line = f.AddLine(2500, 2000, 3500, 2000); // from the centre, pointing right
    const int text =
        f.Add(std::make_unique<TTextobj>(4, ViewGround, 0, 0, 2500, 2500, "Bed", "Arial", 10, 0, 1, 400, 0));
    f.Start();
    f.Run(CmMoveExecute);
    f.Box(1000, 1000, 4000, 3000);
    f.Ui.Queue(ScriptAnswer::ForInput("90"));
    f.RightClick(EditFixture::Pixel(2500, 2000));
    EXPECT_EQ(Ends(f.At(line)), (Point{2500, 2000}));
    EXPECT_EQ(Ends(f.At(line), true), (Point{2500, 1000})); // pointing down
    EXPECT_EQ(static_cast<const TLineobj&>(f.At(line)).LineAttrA, 1800);
    EXPECT_EQ(Ends(f.At(text)), (Point{3000, 2000}));
    EXPECT_EQ(static_cast<const TTextobj&>(f.At(text)).Angle, 900);
    EXPECT_EQ(f.Ui.Panel(2), "90 degrees");
    f.Ui.Queue(ScriptAnswer::ForInput("90"));
    f.RightClick(EditFixture::Pixel(2500, 2000));
    EXPECT_EQ(f.Ui.Panel(2), "180 degrees");
    f.Key(Key::Add);
    EXPECT_EQ(f.Ui.Panel(2), "185 degrees");
    EXPECT_EQ(static_cast<const TTextobj&>(f.At(text)).Angle, 1850);
    // Keypad - keeps every direction in 0 .. 3599.
    for (int i = 0; i < 40; ++i)
        f.Key(Key::Subtract);
    EXPECT_EQ(static_cast<const TTextobj&>(f.At(text)).Angle, 3450);
    EXPECT_EQ(f.Ui.Panel(2), "345 degrees");
    EXPECT_EQ(f.S.RotationTotal, 345);
}

// The prompt's answers that turn nothing, and the kinds that turn by quarter turns only.
TEST(MoveRotation, ThePromptRefusesWhatItCannotTurn) {
    struct Case {
        const char* Typed; // nullptr: cancelled
        bool WithRoundRect;
        const char* Message;
    };
    const Case cases[] = {
        {"0", false, "input must be a valid number"},
        {"ninety", false, "input must be a valid number"},
        {"400", false, ""},
        {"-90", false, ""},
        {nullptr, false, ""},
        {"45", true, "RECT and RNDRECT Objs only rotate in 90, 180 and 270 degree increments"},
        {"45", false,
         "circles, ellipses, arcs, rooms and dimensions only rotate in 90, 180 and 270 degree "
         "increments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed ? c.Typed : "cancel");
        EditFixture f;
        const int line = f.AddLine(2000, 2000, 3000, 2000);
        if (c.WithRoundRect)
            f.Add(std::make_unique<TRndrectobj>(ViewGround, 2000, 1500, 2400, 1800, 50, 0, 0));
        else
            f.Add(std::make_unique<TCircleobj>(ViewGround, 2000, 1500, 2400, 1900, 0, 0));
        f.Start();
        f.Run(CmMoveExecute);
        f.Box(1000, 1000, 4000, 3000);
        f.Ui.Queue(c.Typed ? ScriptAnswer::ForInput(c.Typed) : ScriptAnswer::Cancelled(AnswerKind::Input));
        f.RightClick(EditFixture::Pixel(2500, 2000));
        EXPECT_EQ(f.Ui.LastMessage(), c.Message);
        EXPECT_EQ(Ends(f.At(line), true), (Point{3000, 2000}));
        EXPECT_EQ(f.S.RotationTotal, 0);
    }
}

// A room turned by a quarter turn stays a room: corners in order, width and length exchanged, labels
// rebuilt; 45 degrees is refused.
TEST(MoveRotation, ARoomTurnsByQuarterTurnsWithItsSizes) {
    EditFixture f;
    auto room = std::make_unique<TRoomobj>();
    room->Kind = 29500;
    room->X1 = 2000, room->Y1 = 2600, room->X2 = 3000, room->Y2 = 2000;
    room->RoomWidth = 1000, room->RoomLength = 600;
    room->SetRoomName("Bath");
    room->SetWidthText("1000");
    room->SetLengthText("600");
    const int index = f.Add(std::move(room));
    f.Start();
    f.Run(CmMoveExecute);
    f.Box(1000, 1000, 4000, 3600); // centre (2500, 2300)
    f.Ui.Queue(ScriptAnswer::ForInput("90"));
    f.RightClick(EditFixture::Pixel(2500, 2300));
    const auto& r = static_cast<const TRoomobj&>(f.At(index));
    EXPECT_EQ(Ends(r), (Point{2200, 2800}));
    EXPECT_EQ(Ends(r, true), (Point{2800, 1800}));
    EXPECT_EQ(r.RoomWidth, 600);
    EXPECT_EQ(r.RoomLength, 1000);
    EXPECT_EQ(r.WidthText(), "600");
    EXPECT_EQ(r.LengthText(), "1000");
}

// A selection lives only from its box to its lock: an empty box, a cancelled turn, an undo and the copy all
// leave nothing attached to the cursor.
TEST(MoveSelection, StaleSelectionsMoveNothing) {
    EditFixture f;
    const int line = f.AddLine(2000, 2000, 3000, 2000);
    f.Start();
    f.Run(CmMoveExecute);
    f.Box(5000, 5000, 6000, 6000); // empty
    EXPECT_EQ(f.Mover()->Step, StepMoveWaiting);
    f.RightClick(EditFixture::Pixel(2500, 2000)); // no prompt without a selection
    f.Click(EditFixture::Pixel(500, 500));
    EXPECT_EQ(Ends(f.At(line)), (Point{2000, 2000}));

    f.Box(1000, 1000, 4000, 3000);
    f.Click(EditFixture::Pixel(3500, 2000)); // moved by 1000
    ASSERT_EQ(Ends(f.At(line)), (Point{3000, 2000}));
    CmUndoExecute(f.S, f.Ui, f.Window.get());
    EXPECT_EQ(Ends(f.At(line)), (Point{2000, 2000}));
    EXPECT_EQ(f.Tool().Mode, ModePick); // the undo ended the selection
    f.Click(EditFixture::Pixel(500, 500));
    EXPECT_EQ(Ends(f.At(line)), (Point{2000, 2000}));
}

// Erase deletes what the box holds but the external walls; an object outside the box whose element
// number happens to be 30001 stays; an empty box erases nothing and takes no undo step.
TEST(Erase, DeletesTheBoxExceptExternalWallsInOneUndoStep) {
    EditFixture f;
    f.AddLine(2000, 2000, 3000, 2000);
    const int outside = f.AddLine(6000, 2000, 7000, 2000);
    f.S.DrawingObjects.At(outside)->Highlight = 30001;
    f.AddExtwall(ViewGround, 1200, 1200, 3800, 1200);
    f.Start();
    f.Run(CmEraseExecute);
    f.Box(1000, 1000, 4000, 3000);
    EXPECT_EQ(f.Tool().Mode, ModePick);
    ASSERT_EQ(f.S.DrawingObjects.ObjectCount(), 8);
    EXPECT_EQ(f.At(6).Highlight, 30001);
    EXPECT_EQ(f.At(7).Kind, 100);
    EXPECT_EQ(f.Saved().ObjectCount(), 8);
    f.Run(CmEraseExecute);
    f.Box(8000, 8000, 9000, 9000);
    EXPECT_EQ(f.S.DrawingObjects.ObjectCount(), 8);
    CmUndoExecute(f.S, f.Ui, f.Window.get());
    EXPECT_EQ(f.S.DrawingObjects.ObjectCount(), 9);
    CmRedoExecute(f.S, f.Ui, f.Window.get());
    EXPECT_EQ(f.S.DrawingObjects.ObjectCount(), 8);
}

// Delete erases the move tool's live selection as one undo step.
TEST(Erase, TheDeleteKeyErasesTheSelection) {
    EditFixture f;
    f.AddLine(2000, 2000, 3000, 2000);
    f.AddLine(2000, 2200, 3000, 2200);
    f.Start();
    f.Run(CmMoveExecute);
    f.Box(1000, 1000, 4000, 3000);
    f.Key(Key::Delete);
    EXPECT_EQ(f.S.DrawingObjects.ObjectCount(), 6);
    EXPECT_FALSE(f.Mover()->HasSelection());
    f.Key(Key::Delete); // nothing left to erase
    CmUndoExecute(f.S, f.Ui, f.Window.get());
    EXPECT_EQ(f.S.DrawingObjects.ObjectCount(), 8);
}

// Move / Delete Curve picks one ellipse or circle: the first of its kind the box holds, nothing else.
TEST(CurveAlter, PicksOneCurveOfTheChosenKind) {
    EditFixture f;
    const int ellipse = f.Add(std::make_unique<TEllipseobj>(5, ViewGround, 2000, 2000, 2600, 2400, 0, 0));
    f.Add(std::make_unique<TCircleobj>(ViewGround, 3000, 2000, 3400, 2400, 0, 0));
    f.Add(std::make_unique<TCircleobj>(ViewGround, 3500, 2000, 3900, 2400, 0, 0));
    const int line = f.AddLine(2000, 1500, 3000, 1500);
    f.Start();
    f.Ui.Queue(ScriptAnswer::ForDialog("Move ? Delete Curve", {"Circle", "Delete", "O K"}));
    f.Run(CmCurveAlterExecute);
    EXPECT_EQ(f.Ui.Panel(2), " Delete curve");
    f.Box(1000, 1000, 4500, 3000);
    ASSERT_EQ(f.S.DrawingObjects.ObjectCount(), 9);
    EXPECT_EQ(f.At(8).Kind, 1);
    EXPECT_EQ(f.At(7).X1, 3500); // the first circle went
    f.Ui.Queue(ScriptAnswer::ForDialog("Move ? Delete Curve", {"O K"}));
    f.Run(CmCurveAlterExecute);
    f.Box(1000, 1000, 4500, 3000);
    f.Click(EditFixture::Pixel(2750, 3000)); // the box centre moves up by 1000
    EXPECT_EQ(Ends(f.At(ellipse)), (Point{2000, 3000}));
    EXPECT_EQ(Ends(f.At(line - 1)), (Point{2000, 1500}));
    // A box with no curve of the kind picks nothing and waits for another box.
    f.Ui.Queue(ScriptAnswer::ForDialog("Move ? Delete Curve", {"O K"}));
    f.Run(CmCurveAlterExecute);
    f.Box(6000, 6000, 7000, 7000);
    EXPECT_EQ(f.Tool().Step, StepEllipsePick);
}

// Copy writes the box's objects to the clipboard and leaves them where they are; Paste brings them in with
// element numbers of their own, attached to the cursor until a click puts them down.
TEST(CopyPaste, APasteIsTiedToNothingAndFollowsTheCursor) {
    EditFixture f;
    const int line = f.AddLine(2000, 2000, 3000, 2000);
    f.S.DrawingObjects.At(line)->Highlight = f.S.DrawingObjects.At(line)->Aux = 100007;
    f.S.NextElementNo = 7;
    f.Start();
    f.Run(CmCopyExecute);
    f.Box(1000, 1000, 4000, 3000);
    EXPECT_EQ(f.Ui.Panel(0), "GUIDE: press F1 key for help");
    f.Click(EditFixture::Pixel(3500, 2500)); // the copy tool moves nothing
    EXPECT_EQ(Ends(f.At(line)), (Point{2000, 2000}));
    f.Run(CmPasteExecute);
    ASSERT_EQ(f.S.DrawingObjects.ObjectCount(), 8);
    const TObj& copy = f.At(7);
    EXPECT_EQ(copy.X2 - copy.X1, 1000);
    EXPECT_NE(copy.Highlight, 100007);
    EXPECT_EQ(copy.Highlight, copy.Aux) << "one number for one element";
    EXPECT_GT(f.S.NextElementNo, 7);
    ASSERT_NE(f.Mover(), nullptr);
    EXPECT_TRUE(f.Mover()->HasSelection());
    const Point before = Ends(copy);
    const int cx = f.Mover()->HandleX, cy = f.Mover()->HandleY;
    f.Click(EditFixture::Pixel(cx + 1000, cy));
    EXPECT_EQ(Ends(f.At(7)), (Point{before.X + 1000, before.Y}));
    EXPECT_EQ(Ends(f.At(line)), (Point{2000, 2000})) << "the original stays";
    EXPECT_EQ(f.Saved().ObjectCount(), 8);
}

// Paste is refused where the clipboard's objects have no place: the layout views.
TEST(CopyPaste, PasteIsRefusedOnTheLayout) {
    EditFixture f(ViewLayout);
    f.Run(CmPasteExecute);
    EXPECT_EQ(f.Ui.LastMessage(), PasteOnLayoutRefused);
    EXPECT_EQ(f.S.DrawingObjects.ObjectCount(), 6);
}

} // namespace
} // namespace velmora
