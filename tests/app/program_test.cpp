// The program core driven as the front ends drive it: start-up with its timer, menu commands by handler
// name, F1, exit; and the Customise commands with their refusals, minimums and files.
#include "app/help_pages.h"
#include "app/menu_table.h"
#include "app/program.h"
#include "app/sample_drawing.h"
#include "platform/scripted_ui.h"
#include "state/drawing_store.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

// Panel 0 shows this guide once the start-up timer has run, both when the first recent drawing
// opens and when it cannot; the trailing blank is part of the expected text.
constexpr const char* TimerGuide =
    "GUIDE: Select 'File', then 'New', 'Open' or a file from the 'history list' ";

// A fresh copy of the installed home folder, a program on it and a scripted Ui.
class ProgramTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so Transcript exists before Ui writes to it, and
    // State and Ui exist before Prog takes them. Home's folder exists before the body copies the
    // installed template into it. HomePath is set only after Prog is built, and every test calls
    // Start after the constructor, when the path is in place.
    ProgramTest() : Ui(Transcript), Prog(State, Ui) {
        fs::copy(VELMORA_HOME_TEMPLATE, Home.Path, fs::copy_options::recursive);
        State.HomePath = Home.Path;
    }
    // Every test also fails if the scripted Ui recorded a failure, and the message then carries
    // the whole transcript of what the Ui was asked.
    ~ProgramTest() override { EXPECT_EQ(Ui.Failure(), "") << Transcript.str(); }

    // The settings live in the CFG folder of the copied home. Setting reads a whole file, so
    // expectations compare exact text, \r\n included.
    fs::path Cfg(const std::string& name) const { return Home.Path / "CFG" / name; }
    std::string Setting(const std::string& name) const { return ReadFile(Cfg(name)); }
    // As these tests build it, a recent-list line starts with the length of the first name and
    // three zeros, e.g. "6 0 0 0 Broken" for the six letters of Broken.
    void SetRecent(const std::string& line) { WriteFile(Cfg("LASTFILES.CFG"), line); }
    // Start on its own only arms a one-shot timer; the first recent drawing is opened when the
    // pending timers are run.
    void StartAndRunTimer() {
        Prog.Start();
        Ui.RunPendingTimers();
    }
    // Queues one dialog answer matched by caption: a field=value word sets a field, a bare word
    // picks a choice by its label, and the last word is the button pressed.
    void Answer(const std::string& caption, const std::vector<std::string>& words) {
        Ui.Queue(ScriptAnswer::ForDialog(caption, words));
    }
    // The Customise commands that depend on units ask the measuring system first; this answers
    // that question and confirms it.
    void AnswerMetric(bool metric) {
        Answer("select measuring system to use", {metric ? "metric" : "feet && inches", "O K"});
    }

    test::TempDir Home;
    AppState State;
    std::ostringstream Transcript;
    ScriptedUi Ui;
    Program Prog;
};

// --- start-up and the timer -------------------------------------------------------------------------------

TEST_F(ProgramTest, StartOpensTheFirstRecentDrawingAsAPlan) {
    // DrawingReady reaches 2 only with a drawing fully open, and the refusal tests check that it
    // stays below 2. More objects than FloorRecordCount shows the sample's own records were read.
    StartAndRunTimer();
    EXPECT_TRUE(Ui.HasDrawingWindow());
    EXPECT_EQ(Ui.WindowCaption(), std::string(SampleDrawingName) + ".PLN");
    EXPECT_EQ(State.DrawingName, SampleDrawingName);
    EXPECT_EQ(State.DrawingReady, 2);
    EXPECT_EQ(State.CurrentView, ViewGround);
    EXPECT_GT(State.DrawingObjects.ObjectCount(), FloorRecordCount);
    EXPECT_NE(Prog.Window(), nullptr);
    EXPECT_EQ(Ui.Panel(0), TimerGuide);
    // The open drawing is kept out of the recent list until it is left.
    EXPECT_EQ(Ui.RecentFiles(), std::vector<std::string>{});
}

// Each pass hides one settings file under a .keep name and restores it at the end, so only one is
// missing at a time. A fresh AppState and Program reuse the fixture's Ui, whose LastMessage then
// holds this start's message.
TEST_F(ProgramTest, MissingGuideOrAutoscrollSettingsStopTheStartBeforeTheTimer) {
    for (const char* file : {"GUIDE.CFG", "AUTOSCROLL.CFG"}) {
        SCOPED_TRACE(file);
        fs::copy_file(Cfg(file), Cfg(std::string(file) + ".keep"));
        fs::remove(Cfg(file));
        AppState state;
        state.HomePath = Home.Path;
        Program program(state, Ui);
        program.Start();
        EXPECT_EQ(Ui.LastMessage(), "Error: .cfg file missing");
        // No timer is armed, so the recent drawing is never reached.
        EXPECT_EQ(Ui.PendingTimers(), 0u);
        EXPECT_FALSE(Ui.HasDrawingWindow());
        // The frame stays usable.
        EXPECT_TRUE(program.RunCommand("CmQuickstartExecute"));
        fs::rename(Cfg(std::string(file) + ".keep"), Cfg(file));
    }
}

// Each case rewrites or deletes LASTFILES.CFG before a fresh Program starts. All four end with the
// same message and no window, while the timer still sets the guide.
TEST_F(ProgramTest, TimerWithoutAUsableFirstEntryLeavesTheFrameEmpty) {
    struct Case {
        const char* Why;
        const char* Recent;
    };
    const Case cases[] = {
        {"empty list", "0 0 0 0 "},
        {"file gone", "4 0 0 0 Gone"},
        {"name leaves DWGS", "13 0 0 0 ../CFG/GUIDE"},
        {"no list at all", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // An empty Recent marks the case with no list file at all.
        if (*c.Recent) {
            SetRecent(c.Recent);
        } else {
            fs::remove(Cfg("LASTFILES.CFG"));
        }
        AppState state;
        state.HomePath = Home.Path;
        Program program(state, Ui);
        program.Start();
        Ui.RunPendingTimers();
        EXPECT_EQ(Ui.LastMessage(), "no drawing of that name");
        EXPECT_FALSE(Ui.HasDrawingWindow());
        EXPECT_EQ(program.Window(), nullptr);
        EXPECT_LT(state.DrawingReady, 2);
        EXPECT_EQ(Ui.Panel(0), TimerGuide);
    }
}

// A FIFO under a drawing's name would wait for a writer for ever, a link to /dev/zero read until the memory
// runs out: each is refused at once, from the recent list and from Open, with the one line that says why.
TEST_F(ProgramTest, NamesThatAreNoDrawingFilesAreRefusedAtOnce) {
    // The watchdog bounds the whole test, so a blocking open ends the run instead of hanging it.
    const test::Watchdog watchdog(20);
    const fs::path dwgs = Home.Path / "DWGS";
    // Three entries that are not regular files are made under drawing names: a FIFO, a symlink to
    // a character device and a directory.
    ASSERT_EQ(::mkfifo((dwgs / "Pipe.BMS").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dwgs / "Zero.BMS");
    fs::create_directory(dwgs / "Folder.BMS");
    const struct {
        const char* Name;
        const char* What;
    } cases[] = {{"Pipe", "a FIFO"}, {"Zero", "a device"}, {"Folder", "a directory"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The same sentence must come from both paths, the start-up timer and File Open.
        const std::string refusal = std::string("the drawing ") + c.Name + " cannot be opened (" + c.Name +
                                    ".BMS is " + c.What + ", not a regular file) - the file is left as it is";
        // The length prefix is computed from the name, e.g. "4 0 0 0 Pipe".
        SetRecent(std::to_string(std::string(c.Name).size()) + " 0 0 0 " + c.Name);
        AppState state;
        state.HomePath = Home.Path;
        Program program(state, Ui);
        program.Start();
        Ui.RunPendingTimers();
        EXPECT_EQ(Ui.LastMessage(), refusal);
        EXPECT_FALSE(Ui.HasDrawingWindow());
        EXPECT_LT(state.DrawingReady, 2);

        // File Open is answered with the file name, which carries the drawing's name.
        Ui.Queue(ScriptAnswer::ForFile(std::string(c.Name) + ".BMS"));
        EXPECT_TRUE(program.RunCommand("CmFileopenExecute"));
        EXPECT_EQ(Ui.LastMessage(), refusal);
        EXPECT_FALSE(Ui.HasDrawingWindow());
    }
    // Neither entry is removed or replaced by the refusals. is_symlink looks at the link itself
    // rather than following it to /dev/zero.
    EXPECT_TRUE(fs::is_fifo(dwgs / "Pipe.BMS"));
    EXPECT_TRUE(fs::is_symlink(dwgs / "Zero.BMS"));
}

TEST_F(ProgramTest, StartRemovesWhatSavesCutShortLeftBehind) {
    // A name made of the drawing's file name plus .tmp and a suffix, holding a header and a
    // cut-off record, is what Start is expected to delete.
    const fs::path leftover = Home.Path / "DWGS" / (std::string(SampleDrawingName) + ".BMS.tmpX1y2Z3");
    WriteFile(leftover, "7 0 0 0 1 1\r\n32000 120");
    fs::permissions(leftover, fs::perms::owner_read | fs::perms::owner_write);
    StartAndRunTimer();
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(State.DrawingName, SampleDrawingName);
}

// The file is refused before anything of it is taken: not its measuring system (an imperial header here),
// not the sheet or the overlays that opening it would reset.
TEST_F(ProgramTest, DamagedDrawingIsReportedAndLeftAsItWas) {
    const std::string broken = "7 0 0 0 0 1\r\n120 32000 1 0 0 0 this is not a record\r\n";
    WriteFile(Home.Path / "DWGS" / "Broken.BMS", broken);
    // OVERLAY.CFG is given a known line so that any reset by the open would show.
    WriteFile(Cfg("OVERLAY.CFG"), "0 1 0 0 0 0 0");
    SetRecent("6 0 0 0 Broken");
    // The sheet size is captured before start, to show that the refused open does not resize the
    // sheet.
    const int sheetWidth = State.SheetWidth, sheetHeight = State.SheetHeight;
    StartAndRunTimer();
    EXPECT_NE(Ui.LastMessage().find("Broken"), std::string::npos) << Ui.LastMessage();
    EXPECT_NE(Ui.LastMessage().find("(line 2: "), std::string::npos) << Ui.LastMessage();
    EXPECT_FALSE(Ui.HasDrawingWindow());
    EXPECT_EQ(ReadFile(Home.Path / "DWGS" / "Broken.BMS"), broken);
    // MetricFlag 1 and UnitsPerLogical 5 are the metric values the program starts with. The
    // imperial test sees 0 and 6 once its drawing opens.
    EXPECT_EQ(State.MetricFlag, 1);
    EXPECT_EQ(State.UnitsPerLogical, 5);
    EXPECT_EQ(std::pair(State.SheetWidth, State.SheetHeight), std::pair(sheetWidth, sheetHeight));
    EXPECT_EQ(Setting("OVERLAY.CFG"), "0 1 0 0 0 0 0");
}

// The file's coordinates are relative to the sheet of its own measuring system: an imperial drawing opened
// while the program is metric must come back exactly as it was written.
// The file's coordinates are relative to the imperial sheet, in imperial units: whatever sheet the window's
// shape then makes, the list in memory is what the file says on it.
TEST_F(ProgramTest, ImperialDrawingIsReadOnTheImperialSheet) {
    TFlist written;
    DrawingHeader header;
    MakeSampleDrawing(written, header);
    // Only the flag is switched to imperial. The objects are the sample's, written relative to the
    // imperial sheet passed to CoordShift::ForSheet.
    header.MetricFlag = 0;
    const auto path = Home.Path / "DWGS" / "Imperial.BMS";
    ASSERT_TRUE(WriteDrawingFile(path, written, header, CoordShift::ForSheet(19200, 12000, 6)).Ok());
    SetRecent("8 0 0 0 Imperial");
    // The program starts metric, so the open itself must switch it to imperial.
    ASSERT_EQ(State.MetricFlag, 1);

    StartAndRunTimer();
    ASSERT_EQ(State.DrawingReady, 2) << Ui.LastMessage();
    EXPECT_EQ(State.MetricFlag, 0);
    EXPECT_EQ(State.UnitsPerLogical, 6);
    // After the switch, the sheet the window produced is saved to the imperial sheet-size file.
    EXPECT_EQ(Setting("DWGSIZEI.CFG"),
              std::to_string(State.SheetWidth) + " " + std::to_string(State.SheetHeight));
    std::string text, error;
    // Formatting the list with the state's own header and shift must give the file back byte for
    // byte, so no coordinate moved on reading.
    ASSERT_TRUE(FormatDrawing(State.DrawingObjects, State.Header(), State.Shift(), text, error)) << error;
    EXPECT_EQ(text, ReadFile(path));
}

// LASTDWG.CFG gets the name's length and then the name: 12 for the twelve characters of Sample
// House. The object list is emptied on exit.
TEST_F(ProgramTest, ExitRecordsTheOpenDrawingAndClosesTheWindow) {
    StartAndRunTimer();
    ASSERT_TRUE(Prog.RunCommand("CmExitExecute"));
    EXPECT_TRUE(Prog.ExitRequested());
    EXPECT_EQ(Setting("LASTDWG.CFG"), "12 Sample House\r\n");
    EXPECT_FALSE(Ui.HasDrawingWindow());
    EXPECT_EQ(State.DrawingObjects.ObjectCount(), 0);
    EXPECT_TRUE(Prog.CloseRequested()); // the frame's close after the menu's exit runs nothing twice
}

// --- commands by handler name ------------------------------------------------------------------------------

TEST_F(ProgramTest, CommandsNotBuiltYetAreDisabledAndRefuseToRun) {
    // Start sets the menu states the Ui shows. The timer is not run, because no drawing is needed.
    Prog.Start();
    for (const char* handler : {"CmRotatedwgExecute", "CmSnapToExecute"}) {
        SCOPED_TRACE(handler);
        EXPECT_TRUE(IsKnownHandler(handler));
        EXPECT_FALSE(Prog.CommandEnabled(handler));
        EXPECT_FALSE(Ui.MenuEnabled(handler));
        // A disabled handler is known but RunCommand refuses it, just as it refuses a name that is
        // in no table, and neither refusal shows a message.
        EXPECT_FALSE(Prog.RunCommand(handler));
    }
    EXPECT_FALSE(Prog.RunCommand("CmNoSuchExecute"));
    EXPECT_TRUE(Ui.MenuEnabled("CmDefmergeExecute"));
    EXPECT_EQ(Ui.MessageCount(), 0);
}

// The menu table and the registry agree: what the table shows enabled runs, what it shows disabled has no
// command behind it.
TEST(MenuTable, BuiltItemsHaveCommandsAndOthersHaveNone) {
    // CommandEnabled answers on a program that was never started, so no home folder is needed.
    AppState state;
    std::ostringstream out;
    ScriptedUi ui(out);
    Program program(state, ui);
    for (std::string_view handler : AllHandlers()) {
        SCOPED_TRACE(std::string(handler));
        EXPECT_EQ(program.CommandEnabled(handler), IsBuiltHandler(handler));
    }
    // A button is greyed only for a command that is not there: it repeats its menu item exactly.
    for (const ToolButton& b : ToolBarTable()) {
        SCOPED_TRACE(std::string(b.Handler));
        EXPECT_EQ(b.Built, program.CommandEnabled(b.Handler));
        // A button whose handler is also a menu item must agree with that item. A button without a
        // menu item is checked against the registry alone.
        if (const MenuItem* item = FindMenuItem(b.Handler)) EXPECT_EQ(b.Built, item->Built);
    }
    const MenuItem* exit = FindMenuItem("CmExitExecute");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->Caption, "Exit");
    std::vector<std::string_view> shortcuts;
    for (const Menu& menu : MenuTable())
        for (const MenuItem& item : menu.Items)
            if (!item.Shortcut.empty()) shortcuts.push_back(item.Shortcut);
    // Eleven menu items carry a shortcut. After sorting, adjacent_find returns end only when no
    // two are equal.
    EXPECT_EQ(shortcuts.size(), 11u);
    std::sort(shortcuts.begin(), shortcuts.end());
    EXPECT_EQ(std::adjacent_find(shortcuts.begin(), shortcuts.end()), shortcuts.end())
        << "a shortcut used twice";
}

// The listed areas pick their page, and 0 and 999 fall back to qstart.htm. The loop then checks
// that every area from 0 to 600 names a page that exists in the help folder.
TEST(ContextHelp, PageFollowsTheLastCommandsArea) {
    const std::pair<int, const char*> table[] = {
        {500, "content.htm"}, {400, "qstart.htm"},  {107, "qstart.htm"},     {101, "examplewall.htm"},
        {200, "file.htm"},    {241, "tools.htm"},   {254, "adjustwall.htm"}, {290, "windoor.htm"},
        {330, "library.htm"}, {390, "library.htm"}, {380, "glossary.htm"},   {0, "qstart.htm"},
        {999, "qstart.htm"},
    };
    for (const auto& [area, page] : table)
        EXPECT_EQ(ContextHelpPage(area), page) << area;
    for (int area = 0; area <= 600; ++area)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VELMORA_HELP_DIR) / ContextHelpPage(area)))
            << area;
}

// Before a drawing is open, F1 only complains and shows no page. With one open, the last command's
// area picks the page: 260 gives droom.htm.
TEST_F(ProgramTest, F1NeedsADrawingAndThenShowsThePageOfTheLastCommand) {
    Prog.KeyDown(KeyEvent{Key::F1});
    EXPECT_EQ(Ui.LastMessage(), "You must open a drawing FILE first");
    EXPECT_EQ(Ui.HelpPage(), "");

    StartAndRunTimer();
    State.LastCommand = 260;
    Prog.KeyDown(KeyEvent{Key::F1});
    EXPECT_EQ(Ui.HelpPage(), "droom.htm");
}

TEST_F(ProgramTest, HelpMenuItemsShowTheirPages) {
    const std::pair<const char*, const char*> items[] = {
        {"CmQuickstartExecute", "qstart.htm"},       {"CmIndexExecute", "contents.htm"},
        {"CmExamplewallExecute", "examplewall.htm"}, {"CmExampledrmExecute", "exampledrm.htm"},
        {"CmDesroomExecute", "droom.htm"},           {"CmExternwallExecute", "extwall.htm"},
        {"CmTerminology1Execute", "glossary.htm"},
    };
    // Each help item shows its page at once, and that page must exist in the help folder.
    for (const auto& [handler, page] : items) {
        ASSERT_TRUE(Prog.RunCommand(handler)) << handler;
        EXPECT_EQ(Ui.HelpPage(), page) << handler;
        EXPECT_TRUE(fs::exists(fs::path(VELMORA_HELP_DIR) / page)) << page;
    }
}

TEST_F(ProgramTest, AboutBoxNamesTheProgram) {
    const DialogDescription about = AboutDialog();
    // The About dialog must have a field with the name and version. An answer keyed by its caption
    // is queued, and the command must use it up.
    ASSERT_NE(about.Field("Velmora 11.1"), nullptr);
    Answer(about.Caption, {"O K"});
    ASSERT_TRUE(Prog.RunCommand("HelpAbout1Execute"));
    EXPECT_TRUE(Ui.PendingAnswers().empty());
}

// --- Customise ---------------------------------------------------------------------------------------------

TEST_F(ProgramTest, ArrowOffsetsRefuseOutOfRangeValuesAndKeepTheDialogOpen) {
    struct Case {
        bool Metric;
        const char* Field;
        const char* Value;
        const char* Message;
    };
    const Case cases[] = {
        {true, "overall external dimensions", "5001", "overall input is incorrect\n100 - 5000 mm."},
        {true, "internal dimensions", "99", "internal input is incorrect\n100 - 3000 mm."},
        {true, "external dimensions", "lots", "external input is incorrect\n100 - 3000 mm."},
        {true, "dimension text size", "13", "dimension text input is incorrect\n8 - 12"},
        // Imperial inches are checked as the world units they are stored as (x 24): 100 - 3000 and
        // 100 - 5000, so 4 inches (96) is too short and 125 inches (3000) still fits.
        {false, "internal dimensions", "4", "internal input is incorrect\n4 - 120 inches"},
        {false, "external dimensions", "126", "external input is incorrect\n4 - 120 inches"},
        {false, "overall external dimensions", "209", "overall input is incorrect\n4 - 200 inches"},
        {false, "overall external dimensions", "3", "overall input is incorrect\n4 - 200 inches"},
        // 178956975 x 24 wraps round to 104 in 32 bits.
        {false, "internal dimensions", "178956975", "internal input is incorrect\n4 - 120 inches"},
    };
    // Each case answers the units question, then a dialog with one bad value and O K, then Cancel.
    // The refusal reopens the dialog, so the Cancel is used and the offsets file stays as it was.
    // 209 inches is 5016, over 5000, while 208 is 4992. LastCommand 310 is the area F1 would then
    // use.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + "=" + c.Value);
        const std::string before = Setting(c.Metric ? "MOFFSET.CFG" : "IOFFSET.CFG");
        AnswerMetric(c.Metric);
        Answer("showing dimensions", {std::string(c.Field) + "=" + c.Value, "O K"});
        Answer("showing dimensions", {"Cancel"});
        ASSERT_TRUE(Prog.RunCommand("CmDefdimensExecute"));
        EXPECT_EQ(Ui.LastMessage(), c.Message);
        EXPECT_EQ(Setting(c.Metric ? "MOFFSET.CFG" : "IOFFSET.CFG"), before);
        EXPECT_EQ(State.LastCommand, 310);
    }
}

TEST_F(ProgramTest, ArrowOffsetsStoreImperialInchesAsWorldUnitsAndKeepTheTextSizes) {
    // Stored values are world units at 24 per inch, so 384, 576 and 960 are 16, 24 and 40 inches.
    WriteFile(Cfg("IOFFSET.CFG"), "384 576 960 0 10 7 11");
    AnswerMetric(false);
    Answer("showing dimensions",
           {"internal dimensions=5", "external dimensions=125", "overall external dimensions=208",
            "show vertical dimensions along their line", "O K"});
    ASSERT_TRUE(Prog.RunCommand("CmDefdimensExecute"));
    // 5, 125 and 208 inches become 120, 3000 and 4992. The fourth field follows the
    // vertical-dimensions choice, and the last three fields, the text sizes, are kept. Choosing
    // imperial also saves METRIC.CFG as 0.
    EXPECT_EQ(Setting("IOFFSET.CFG"), "120 3000 4992 2700 10 7 11");
    EXPECT_EQ(State.MetricFlag, 0);
    EXPECT_EQ(Setting("METRIC.CFG"), "0");
}

TEST_F(ProgramTest, CancellingTheMeasuringSystemQuestionEndsTheCommand) {
    // A Cancel on the first question ends the command: MERGEM.CFG is untouched, and the queued
    // Cancel is the only answer used.
    const std::string before = Setting("MERGEM.CFG");
    Answer("select measuring system to use", {"Cancel"});
    ASSERT_TRUE(Prog.RunCommand("CmDefmergeExecute"));
    EXPECT_EQ(Setting("MERGEM.CFG"), before);
    EXPECT_TRUE(Ui.PendingAnswers().empty());
}

// A word in a size box is refused with the box's own words, rather than counted as 10 unseen.
TEST_F(ProgramTest, RoomTextSizesRefuseOutsideSixToTwentyAndRefuseWords) {
    // The four dialogs give three refusals and one acceptance: 21 is over 20, 5 is under 6, and
    // abc is no number. Each refusal shows a message and reopens the box. The name size 12 typed
    // in the second round stays in the box and is saved with dimensions 10, so the last two fields
    // go from 8 10 to 10 12.
    WriteFile(Cfg("MOFFSET.CFG"), "400 600 1000 0 10 8 10");
    AnswerMetric(true);
    Answer("text sizes for rooms", {"text size of room name=21", "O K"});
    Answer("text sizes for rooms", {"dimensions size=5", "text size of room name=12", "O K"});
    Answer("text sizes for rooms", {"dimensions size=abc", "O K"});
    Answer("text sizes for rooms", {"dimensions size=10", "O K"});
    ASSERT_TRUE(Prog.RunCommand("CmDefrmtextExecute"));
    EXPECT_EQ(Ui.MessageCount(), 3);
    EXPECT_EQ(Ui.LastMessage(), "dimensions input is incorrect\n6 - 20");
    EXPECT_EQ(Setting("MOFFSET.CFG"), "400 600 1000 0 10 10 12");
}

TEST_F(ProgramTest, MergingDistanceIsRaisedToItsMinimum) {
    struct Case {
        bool Metric;
        const char* Stored;
        std::optional<std::string> Typed; // nothing: the box is cancelled
        const char* Expected;
    };
    // Metric raises anything under 50 to 50, a word included. Imperial converts whole inches at 24
    // each, so 1 inch (24) and a word both become 48, while 5 inches gives 120. Cancelling keeps
    // the stored value, but imperial cuts it to whole inches: 150 / 24 is 6, giving 144.
    const Case cases[] = {
        {true, "150\r\n", "10", "50\r\n"},
        {true, "150\r\n", "nothing", "50\r\n"},
        {true, "150\r\n", "300", "300\r\n"},
        {true, "150\r\n", std::nullopt, "150\r\n"},
        {false, "144\r\n", "1", "48\r\n"},
        {false, "144\r\n", "x", "48\r\n"},
        {false, "144\r\n", "5", "120\r\n"},
        {false, "150\r\n", std::nullopt, "144\r\n"}, // cancelling keeps whole inches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Metric ? "metric " : "imperial ") + c.Typed.value_or("<cancel>"));
        const std::string file = c.Metric ? "MERGEM.CFG" : "MERGEI.CFG";
        WriteFile(Cfg(file), c.Stored);
        AnswerMetric(c.Metric);
        Ui.Queue(c.Typed ? ScriptAnswer::ForInput(*c.Typed) : ScriptAnswer::Cancelled(AnswerKind::Input));
        ASSERT_TRUE(Prog.RunCommand("CmDefmergeExecute"));
        EXPECT_EQ(Setting(file), c.Expected);
        // The guide for the spacing box is left on panel 0 whichever way the box ends.
        EXPECT_EQ(Ui.Panel(0), "GUIDE: input Merging distance for room alignment");
    }
}

TEST_F(ProgramTest, LayoutGridSpacingMinimumsAndCancel) {
    struct Case {
        bool Metric;
        std::optional<std::string> Typed;
        const char* Expected;
    };
    // Imperial 3 inches is 72 and is raised to 240, and 12 inches gives 288. Cancelling leaves 250
    // even though that is not a whole number of inches. Metric 100 and a word both end at 250, and
    // 600 is kept.
    const Case cases[] = {
        {false, std::nullopt, "250 12632256\r\n"}, // cancel keeps even a spacing of no whole inch
        {false, "3", "240 12632256\r\n"},          {false, "12", "288 12632256\r\n"},
        {true, "100", "250 12632256\r\n"},         {true, "grid", "250 12632256\r\n"},
        {true, std::nullopt, "250 12632256\r\n"},  {true, "600", "600 12632256\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Metric ? "metric " : "imperial ") + c.Typed.value_or("<cancel>"));
        const std::string file = c.Metric ? "LYTGRIDM.CFG" : "LYTGRIDI.CFG";
        WriteFile(Cfg(file), "250 12632256\r\n");
        AnswerMetric(c.Metric);
        Ui.Queue(c.Typed ? ScriptAnswer::ForInput(*c.Typed) : ScriptAnswer::Cancelled(AnswerKind::Input));
        // The colour chooser follows the spacing box, and cancelling it keeps the stored colour
        // number.
        Ui.Queue(ScriptAnswer::Cancelled(AnswerKind::Colour));
        ASSERT_TRUE(Prog.RunCommand("CmDeflytgridExecute"));
        EXPECT_EQ(Setting(file), c.Expected);
        // The grid command records area 260, the one F1 maps to droom.htm.
        EXPECT_EQ(State.LastCommand, 260);
    }
}

TEST_F(ProgramTest, LayoutGridColourKeepsTheSpacing) {
    WriteFile(Cfg("LYTGRIDM.CFG"), "500 12632256\r\n");
    AnswerMetric(true);
    // Cancelling the spacing keeps 500, while the chooser's 255 replaces the colour. With no
    // drawing open, the panel tells the user to make or open one.
    Ui.Queue(ScriptAnswer::Cancelled(AnswerKind::Input));
    Ui.Queue(ScriptAnswer::ForColour(255));
    ASSERT_TRUE(Prog.RunCommand("CmDeflytgridExecute"));
    EXPECT_EQ(Setting("LYTGRIDM.CFG"), "500 255\r\n");
    EXPECT_EQ(Ui.Panel(0), "Press FILE/NEW or FILE/OPEN");
}

TEST_F(ProgramTest, ScreenColoursKeepEveryColourChosen) {
    WriteFile(Cfg("CLR.CFG"), "16777215 0 255\r\n");
    // Three choosers follow in turn and only the first is answered. Its colour becomes both the
    // state's background and the file's first number, while the two cancelled ones keep 0 and 255.
    Ui.Queue(ScriptAnswer::ForColour(Rgb(0, 0, 64)));
    Ui.Queue(ScriptAnswer::Cancelled(AnswerKind::Colour));
    Ui.Queue(ScriptAnswer::Cancelled(AnswerKind::Colour));
    ASSERT_TRUE(Prog.RunCommand("CmDefclrsExecute"));
    EXPECT_EQ(State.BackgroundColour, Rgb(0, 0, 64));
    EXPECT_EQ(Setting("CLR.CFG"), std::to_string(Rgb(0, 0, 64)) + " 0 255\r\n");
    EXPECT_EQ(Ui.LastMessage(), "Select your OVERLAY COLOUR in the next dialogue box");
    EXPECT_EQ(Ui.Panel(0), "GUIDE: Select OVERLAY COLOUR");
}

TEST_F(ProgramTest, RoomColoursChangeOnlyTheOneChosen) {
    // Only the middle one of the three choosers is answered, so only the middle number changes.
    WriteFile(Cfg("RMCLR.CFG"), "1 2 3");
    Ui.Queue(ScriptAnswer::Cancelled(AnswerKind::Colour));
    Ui.Queue(ScriptAnswer::ForColour(77));
    Ui.Queue(ScriptAnswer::Cancelled(AnswerKind::Colour));
    ASSERT_TRUE(Prog.RunCommand("CmDefroomclrsExecute"));
    EXPECT_EQ(Setting("RMCLR.CFG"), "1 77 3");
}

TEST_F(ProgramTest, GuideLineSettingsSayRestartOnlyWhenChanged) {
    // Keeping the stored setting brings no restart message. The guide colour from GUIDE.CFG is
    // also written to FILLCLR.CFG as the chooser's preset.
    WriteFile(Cfg("GUIDE.CFG"), "3 12648447\r\n");
    Answer("Guide Line Details", {"at bottom of screen", "O K"});
    ASSERT_TRUE(Prog.RunCommand("CmGuideLineExecute"));
    EXPECT_EQ(Ui.MessageCount(), 0);
    EXPECT_EQ(Setting("FILLCLR.CFG"), "12648447\r\n"); // the chooser's preset

    // The second run picks the other place and opens the chooser. The dialog then comes back, and
    // O K saves both values; the change brings the restart message.
    Answer("Guide Line Details", {"at top of screen", "change guide colour"});
    Ui.Queue(ScriptAnswer::ForColour(4210752));
    Answer("Guide Line Details", {"O K"});
    ASSERT_TRUE(Prog.RunCommand("CmGuideLineExecute"));
    EXPECT_EQ(Setting("GUIDE.CFG"), "1 4210752\r\n");
    EXPECT_EQ(Ui.LastMessage(), " To re set the guide line now, close and restart the programme");
}

TEST_F(ProgramTest, ZoomStyleFromBothMenus) {
    // Both handlers run the same zoom style dialog. The file is reset before each run, so the
    // saved 1 is that handler's doing.
    for (const char* handler : {"CmZoomstyle1Execute", "ZoomStyle2Click"}) {
        WriteFile(Cfg("ZOOMSTYLE.CFG"), "0");
        Answer("zoom style", {"show new view at previous zoom state", "O K"});
        ASSERT_TRUE(Prog.RunCommand(handler));
        EXPECT_EQ(Setting("ZOOMSTYLE.CFG"), "1") << handler;
    }
    // Help shows custom.htm and leaves the dialog open for the Cancel that follows.
    Answer("zoom style", {"Help"});
    Answer("zoom style", {"Cancel"});
    ASSERT_TRUE(Prog.RunCommand("CmZoomstyle1Execute"));
    EXPECT_EQ(Ui.HelpPage(), "custom.htm");
}

TEST_F(ProgramTest, FontDialogWritesTheTextDefaults) {
    // TEXT.CFG holds size 14, then 0, then weight 700 for bold, then the face prefixed by its
    // length: 16 for Liberation Serif. The colour goes to the program rather than into the file.
    FontAnswer font;
    font.Face = "Liberation Serif";
    font.Size = 14;
    font.Bold = true;
    font.Colour = 255;
    Ui.Queue(ScriptAnswer::ForFont(font));
    ASSERT_TRUE(Prog.RunCommand("CmDeftextExecute"));
    EXPECT_EQ(Setting("TEXT.CFG"), "14 0 700 16Liberation Serif");
    EXPECT_EQ(Prog.TextColour(), 255);
}

} // namespace
} // namespace velmora
