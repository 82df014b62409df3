// The line tool and the manual dimension in the real window, driven by real Qt key and mouse events on the
// drawing area (not the scripted front end): Enter marks a point, an arrow opens the real input box, which
// is answered by typing into it, a drag with the mouse draws a line, and construction lines follow the
// pointer with guide lines until F closes the run.
#include "app/program.h"
#include "model/object_list.h"
#include "qt/frame_fixture.h"
#include "qt/main_form.h"
#include "qt/qt_ui.h"
#include "support/test_support.h"
#include "tools/drawing_tool.h"
#include "tools/line_commands.h"
#include "tools/tool_install.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

void SendKey(QWidget* to, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(to, &release);
}

// Types text into the next modal input box the program opens and presses Enter in it, as a user would.
void TypeIntoNextInputBox(const QString& text) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, text] {
        QWidget* modal = QApplication::activeModalWidget();
        QLineEdit* edit = modal ? modal->findChild<QLineEdit*>() : nullptr;
        if (!edit) return;
        poll->stop();
        poll->deleteLater();
        edit->selectAll();
        SendKey(edit, Qt::Key_Backspace);
        for (QChar c : text)
            SendKey(edit, c.unicode(), QString(c));
        SendKey(edit, Qt::Key_Return);
    });
    poll->start(10);
}

class DrawingInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(VELMORA_HOME_TEMPLATE, Home.Path,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        State.HomePath = Home.Path;
        Form.Attach(&Prog);
        Form.resize(1000, 700);
        Form.show();
        Prog.Start();
        ASSERT_TRUE(WaitFor([this] { return Form.DrawingWindow() != nullptr; })) << "no drawing opened";
        QApplication::processEvents();
        Area = Form.DrawingWindow()->Area();
        Area->setFocus();
        // An empty plan, so no wall of the sample house meets the points drawn.
        State.DrawingObjects.RemoveFrom(FloorRecordCount, [](const TObj&) { return true; });
    }
    void TearDown() override { Form.Attach(nullptr); }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), Area->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(Area, &e);
    }
    void MoveTo(QPoint at) { Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    int Count() const { return State.DrawingObjects.ObjectCount(); }
    const TObj& Last() const { return *State.DrawingObjects.At(Count() - 1); }

    test::TempDir Home;
    TMainForm Form;
    QtUi Ui{Form, VELMORA_HELP_DIR};
    AppState State;
    Program Prog{State, Ui};
    QWidget* Area = nullptr;
};

TEST_F(DrawingInputTest, EnterAndAnArrowWithATypedLengthDrawALineAndThePointerFollows) {
    Form.Action("CmLineExecute")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(State.CurrentTool->Mode, ModePlainLine);
    MoveTo({300, 200});
    SendKey(Area, Qt::Key_Left);
    EXPECT_EQ(Ui.CursorPos(), (Point{299, 200})); // unmarked, an arrow nudges the cursor one pixel
    SendKey(Area, Qt::Key_Return);
    const int before = Count();
    TypeIntoNextInputBox("3000");
    SendKey(Area, Qt::Key_Right);
    ASSERT_EQ(Count(), before + 1);
    const auto& line = static_cast<const TLineobj&>(Last());
    EXPECT_EQ(line.Kind, 1);
    EXPECT_EQ(line.X2 - line.X1, 3000);
    EXPECT_EQ(line.Y2, line.Y1);
    EXPECT_EQ(line.LineAttrA, 900);
    // The cursor went to the end of the line: 3000 mm at 25 mm a pixel.
    EXPECT_EQ(Ui.CursorPos(), (Point{299 + 120, 200}));
    EXPECT_EQ(Area->mapFromGlobal(QCursor::pos()), QPoint(299 + 120, 200)); // the real pointer too
    EXPECT_EQ(Form.Panel(0),
              "press arrow key for direction of next line, OR press LeftButton & DRAG, use Right "
              "Button to detool");
    // Keypad 1 is the angle key; A twice returns to drawing by keyboard.
    SendKey(Area, Qt::Key_1, "1", Qt::KeypadModifier);
    EXPECT_EQ(State.CurrentTool->Step, 1);
    SendKey(Area, Qt::Key_A, "a");
    EXPECT_EQ(State.CurrentTool->Step, 0);
}

// The release of a real key reaches the window: a design room nudged by the keyboard is saved when the key
// is let go, and not at each release of the key's repeats while it is held.
TEST_F(DrawingInputTest, TheReleaseOfAKeySavesANudgedDesignRoom) {
    const fs::path file = Home.Path / "DWGS" / (State.DrawingName + ".BMS");
    const auto saved = [&file] { return test::ReadFile(file); };
    const std::string before = saved();
    State.DrawingObjects.Append(MakeObjectOfKind(1));
    State.CurrentTool->Mode = 29000;
    State.CurrentTool->Step = 65;
    State.CurrentTool->HitKind = 3;
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, {}, true);
    QApplication::sendEvent(Area, &repeat);
    EXPECT_EQ(saved(), before) << "a repeat's release";
    EXPECT_EQ(State.CurrentTool->HitKind, 3);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(Area, &release);
    EXPECT_NE(saved(), before);
    EXPECT_EQ(State.CurrentTool->HitKind, 0);
}

TEST_F(DrawingInputTest, ADragWithTheMouseDrawsALine) {
    Form.Action("CmLineExecute")->trigger();
    QApplication::processEvents();
    const int before = Count();
    Mouse(QEvent::MouseButtonPress, {200, 300}, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {250, 300}, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {300, 300}, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {300, 300}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(Count(), before + 1);
    const auto& line = static_cast<const TLineobj&>(Last());
    EXPECT_EQ(line.X2 - line.X1, 100 * 25);
    EXPECT_EQ(line.LineAttrA, 900);
    // The right button at Step 0 ends the tool.
    Mouse(QEvent::MouseButtonPress, {400, 400}, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, {400, 400}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(State.CurrentTool->Mode, ModePick);
}

TEST_F(DrawingInputTest, AManualDimensionIsMarkedWithEnterAndMeasured) {
    Form.Action("CmNewdimensionExecute")->trigger();
    QApplication::processEvents();
    MoveTo({200, 500});
    SendKey(Area, Qt::Key_Return);
    MoveTo({400, 500});
    TypeIntoNextInputBox("5000");
    SendKey(Area, Qt::Key_Return);
    EXPECT_EQ(Last().Kind, 35);
    EXPECT_EQ(static_cast<const TTextobj&>(Last()).Text(), "5000");
    EXPECT_EQ(State.DrawingObjects.At(Count() - 2)->Kind, 261);
    EXPECT_EQ(State.CurrentTool->Mode, ModePick);
}

TEST_F(DrawingInputTest, ConstructionLinesFollowThePointerAndFClosesTheRun) {
    StartConstructionLines(State, Ui);
    const int before = Count();
    const QPoint corners[] = {{200, 200}, {200, 400}, {500, 400}, {500, 200}};
    for (QPoint c : corners) {
        MoveTo(c);
        SendKey(Area, Qt::Key_Return);
    }
    SendKey(Area, Qt::Key_F, "F");
    ASSERT_EQ(Count(), before + 4);
    const TObj& closing = Last();
    EXPECT_EQ(closing.Kind, 11);
    EXPECT_EQ((Point{closing.X2, closing.Y2}),
              (Point{State.DrawingObjects.At(before)->X1, State.DrawingObjects.At(before)->Y1}));
    EXPECT_EQ(State.CurrentTool->Mode, ModePick);
}

// External walls from the keyboard: Enter marks the start, each arrow's length is typed into the real input
// box, and keypad + closes the outline; the area box of the completed floor is left with Escape.
TEST_F(DrawingInputTest, ExternalWallsByArrowKeysAreClosedWithKeypadPlus) {
    InstallTool(State, Ui, ModeExtWall);
    State.CurrentTool->HitKind = 1; // the inner lines below the first wall
    const int before = Count();
    MoveTo({200, 150});
    SendKey(Area, Qt::Key_Return);
    const std::pair<int, const char*> steps[] = {
        {Qt::Key_Right, "6000"}, {Qt::Key_Down, "4000"}, {Qt::Key_Left, "6000"}};
    for (const auto& [key, length] : steps) {
        TypeIntoNextInputBox(length);
        SendKey(Area, key);
    }
    ASSERT_EQ(Count(), before + 3);
    EXPECT_EQ(Ui.CursorPos(), (Point{200, 150 + 160})) << "the pointer follows the walls";
    test::ModalWatcher boxes;
    SendKey(Area, Qt::Key_Plus, "+", Qt::KeypadModifier);
    ASSERT_TRUE(WaitFor([this] { return State.CurrentTool->Mode == ModePick; }));
    int walls = 0;
    for (int i = FloorRecordCount; i < Count(); ++i)
        if (State.DrawingObjects.At(i)->Kind == 100) ++walls;
    EXPECT_EQ(walls, 4);
    ASSERT_FALSE(boxes.Seen.empty());
    EXPECT_NE(boxes.Seen.back().find("Total Building Area this floor: 24 sq. metres"), std::string::npos);
}

// The angle mode with real keys and pointer moves: Enter marks the start, A lets the segment follow the
// mouse, Enter ends it at the pointer, and the next segment goes on from there.
TEST_F(DrawingInputTest, TheAngleModeDrawsLinesToThePointer) {
    Form.Action("CmLineExecute")->trigger();
    QApplication::processEvents();
    MoveTo({200, 400});
    SendKey(Area, Qt::Key_Return);
    const int before = Count();
    SendKey(Area, Qt::Key_A, "a");
    ASSERT_EQ(State.CurrentTool->Step, 1);
    MoveTo({250, 350});
    MoveTo({300, 300});
    SendKey(Area, Qt::Key_Return);
    ASSERT_EQ(Count(), before + 1) << "Enter ends the segment at the pointer";
    const auto& first = static_cast<const TLineobj&>(Last());
    // 25 mm a pixel, y up: 100 pixels right and 100 up.
    EXPECT_EQ(first.X2 - first.X1, 2500);
    EXPECT_EQ(first.Y2 - first.Y1, 2500);
    EXPECT_EQ(first.LineAttrA, 450);
    const Point end{first.X2, first.Y2};
    MoveTo({300, 200});
    SendKey(Area, Qt::Key_Return);
    ASSERT_EQ(Count(), before + 2);
    const auto& second = static_cast<const TLineobj&>(Last());
    EXPECT_EQ((Point{second.X1, second.Y1}), end) << "the chain goes on from the end";
    EXPECT_EQ(second.X2, second.X1);
    EXPECT_EQ(second.Y2 - second.Y1, 2500);
}

// Runs of external walls typed in the real input box: a rectangle drawn the other way round from its
// top-right corner closes clockwise (its first wall is stored turned to the inner lines below and the run
// goes on from the corner drawn to); a run that doubles back on itself and goes on is not closed.
TEST_F(DrawingInputTest, ExternalWallRunsCloseOnlyWhenEveryWallMeetsTheNext) {
    struct Case {
        const char* Why;
        std::vector<std::pair<int, const char*>> Steps;
        bool Closes;
        const char* Area;
    };
    const Case cases[] = {
        {"counter-clockwise from the top right",
         {{Qt::Key_Left, "4000"}, {Qt::Key_Down, "3000"}, {Qt::Key_Right, "4000"}, {Qt::Key_Up, "3000"}},
         true,
         "Total Building Area this floor: 12 sq. metres"},
        {"right, back and down",
         {{Qt::Key_Right, "4000"}, {Qt::Key_Left, "4000"}, {Qt::Key_Down, "3000"}},
         false,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        State.DrawingObjects.RemoveFrom(FloorRecordCount, [](const TObj&) { return true; });
        InstallTool(State, Ui, ModeExtWall);
        State.CurrentTool->HitKind = 1; // the inner lines below the first wall
        MoveTo({500, 150});
        SendKey(Area, Qt::Key_Return);
        // The area box is left with Escape; the length boxes are answered by typing.
        test::ModalWatcher boxes([](QWidget* modal) {
            if (qobject_cast<QMessageBox*>(modal)) test::PressEscape(modal);
        });
        for (const auto& [key, length] : c.Steps) {
            TypeIntoNextInputBox(length);
            SendKey(Area, key);
        }
        int walls = 0;
        for (int i = FloorRecordCount; i < Count(); ++i)
            if (State.DrawingObjects.At(i)->Kind == 100) ++walls;
        EXPECT_EQ(walls, static_cast<int>(c.Steps.size()));
        if (!c.Closes) {
            QApplication::processEvents();
            EXPECT_EQ(State.CurrentTool->Mode, ModeExtWall) << "the floor is not complete";
            continue;
        }
        ASSERT_TRUE(WaitFor([this] { return State.CurrentTool->Mode == ModePick; }));
        EXPECT_TRUE(std::any_of(boxes.Seen.begin(), boxes.Seen.end(), [&c](const std::string& box) {
            return box.find(c.Area) != std::string::npos;
        }));
    }
}

// The move tool with real events: a box dragged over a line selects it, a click moves it, the right button
// asks the angle in the real input box, keypad + turns it by 5 more, Enter locks it, Delete erases a
// selection, Undo brings it back, Ctrl+C and Ctrl+V copy it and the erase tool's box deletes the original.
TEST_F(DrawingInputTest, ABoxSelectionMovesTurnsAndErasesWithRealEvents) {
    Form.Action("CmLineExecute")->trigger();
    QApplication::processEvents();
    const int before = Count();
    Mouse(QEvent::MouseButtonPress, {200, 300}, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {300, 300}, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {300, 300}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(Count(), before + 1);
    const int line = before;
    const Point start{Last().X1, Last().Y1};
    const auto drag = [this](QPoint from, QPoint to) {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    };
    const auto at = [this, line] { return *State.DrawingObjects.At(line); };

    Form.Action("CmMoveExecute")->trigger();
    QApplication::processEvents();
    drag({150, 250}, {350, 350}); // centre (250, 300), the line's middle
    Mouse(QEvent::MouseButtonPress, {290, 300}, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {290, 300}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(at().X1, start.X + 40 * 25);
    TypeIntoNextInputBox("90");
    Mouse(QEvent::MouseButtonPress, {290, 300}, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, {290, 300}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(at().X1, at().X2) << "a quarter turn stands the line upright";
    EXPECT_EQ(Form.Panel(2), "90 degrees");
    SendKey(Area, Qt::Key_Plus, "+", Qt::KeypadModifier);
    EXPECT_EQ(Form.Panel(2), "95 degrees");
    SendKey(Area, Qt::Key_Return);
    EXPECT_EQ(State.CurrentTool->Mode, ModePick);

    Form.Action("CmMoveExecute")->trigger();
    QApplication::processEvents();
    drag({150, 200}, {400, 400});
    SendKey(Area, Qt::Key_Delete);
    EXPECT_EQ(Count(), before);
    Form.Action("CmUndoExecute")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Count(), before + 1);
    // Ctrl+C copies what the box holds, Ctrl+V pastes it onto the cursor and a click puts it down.
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    Area->setFocus();
    QTest::keySequence(Area, QKeySequence("Ctrl+C"));
    QApplication::processEvents();
    ASSERT_EQ(State.CurrentTool->Mode, 15);
    drag({150, 200}, {400, 400});
    QTest::keySequence(Area, QKeySequence("Ctrl+V"));
    QApplication::processEvents();
    ASSERT_EQ(Count(), before + 2);
    Mouse(QEvent::MouseButtonPress, {500, 300}, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {500, 300}, Qt::LeftButton, Qt::NoButton);
    SendKey(Area, Qt::Key_Return);
    EXPECT_EQ(State.CurrentTool->Mode, ModePick);
    EXPECT_NE(Last().X1, at().X1) << "the copy went where it was clicked";

    Form.Action("CmEraseExecute")->trigger();
    QApplication::processEvents();
    drag({150, 200}, {400, 400});
    EXPECT_EQ(Count(), before + 1);
    EXPECT_EQ(State.CurrentTool->Mode, ModePick);
}

} // namespace
} // namespace velmora
