// Every settings file of the catalogue against hostile contents: whatever a file holds, a read answers
// nothing (the caller keeps its default) or values inside the file's ranges, never waits on a FIFO, and the
// check names the file. A drawing can then never become unsaveable from a setting.
#include "app/program.h"
#include "model/drawing_file.h"
#include "platform/scripted_ui.h"
#include "state/opening_settings.h"
#include "state/settings_files.h"
#include "support/test_support.h"
#include "tools/dimension_settings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::WriteFile;

void ExpectInRange(std::string_view name, const std::vector<double>& numbers, std::size_t perRow) {
    EXPECT_EQ(SettingsRangeProblem(name, numbers, perRow), "");
}

// What one hostile content does to one file. Returns the check's message.
std::string ReadHostile(const fs::path& home, const SettingsFile& f) {
    if (const auto v = ReadSettings(home, f.Name)) {
        std::size_t perRow = 0;
        if (f.Kind == SettingsKind::Lines && v->Rows > 0) perRow = v->Numbers.size() / v->Rows;
        ExpectInRange(f.Name, v->Numbers, perRow);
    }
    for (std::size_t count : {1u, 2u, 7u})
        if (const auto v = ReadSettingsReals(home, f.Name, count)) ExpectInRange(f.Name, *v, 0);
    return CheckSettingsFile(home, f.Name);
}

TEST(SettingsRanges, EveryShippedFileIsSoundAndInsideItsRanges) {
    for (const SettingsFile& f : SettingsCatalogue()) {
        SCOPED_TRACE(std::string(f.Name));
        EXPECT_EQ(CheckSettingsFile(VELMORA_HOME_TEMPLATE, f.Name), "");
    }
}

TEST(SettingsRanges, EveryFileRefusesHostileContentsAndNamesItself) {
    const test::Watchdog watchdog(60);
    test::TempDir home;
    fs::create_directory(home.Path / "CFG");
    const fs::path shipped = fs::path(VELMORA_HOME_TEMPLATE) / "CFG";
    for (const SettingsFile& f : SettingsCatalogue()) {
        if (f.Kind == SettingsKind::Drawing) continue;
        const fs::path path = SettingsPath(home.Path, f.Name);
        std::string original = fs::exists(shipped / f.Name) ? test::ReadFile(shipped / f.Name) : "1 1 1";
        std::string huge, negative;
        for (int i = 0; i < 24; ++i) {
            huge += "2147483647 ";
            negative += "-2147483647 ";
        }
        const struct {
            const char* What;
            std::string Text; // written as the file; "<dir>" and "<fifo>" make those instead
            bool Refused;     // the check must name the file
        } cases[] = {
            {"empty", "", false},
            {"cut", original.substr(0, original.size() / 2), false},
            {"NUL", std::string("\0\0\0 1 2", 7), f.Kind == SettingsKind::Line},
            {"garbage", "x%s\xff\xfe!!", f.Kind == SettingsKind::Line},
            {"huge", huge, true},
            {"negative", negative, true},
            {"more than the cap", std::string(SettingsReadLimit + 1, '1'), f.Kind == SettingsKind::Line},
            {"a directory", "<dir>", true},
            {"a FIFO", "<fifo>", true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(f.Name) + ": " + c.What);
            fs::remove_all(path);
            if (c.Text == "<dir>")
                fs::create_directory(path);
            else if (c.Text == "<fifo>")
                ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            else
                WriteFile(path, c.Text);
            const std::string problem = ReadHostile(home.Path, f);
            if (c.Refused) EXPECT_NE(problem.find("CFG/" + std::string(f.Name)), std::string::npos) << problem;
        }
        fs::remove_all(path);
    }
}

// The door and window settings go through the bounded reader too: a FIFO or a huge line is refused at once
// and the defaults hold.
TEST(SettingsRanges, DoorAndWindowSettingsNeverWaitOnAFifo) {
    const test::Watchdog watchdog(10);
    test::TempDir home;
    fs::create_directory(home.Path / "CFG");
    for (const char* name : {"DOOR.CFG", "WIND.CFG"})
        ASSERT_EQ(::mkfifo(SettingsPath(home.Path, name).c_str(), 0644), 0);
    EXPECT_FALSE(ReadStoredDoorSettings(home.Path));
    EXPECT_EQ(ReadWindowSettings(home.Path).Type, WindowSettings{}.Type);
    for (const char* name : {"DOOR.CFG", "WIND.CFG"}) {
        fs::remove(SettingsPath(home.Path, name));
        WriteFile(SettingsPath(home.Path, name), "11 0 820 1 " + std::string(SettingsReadLimit, '7'));
    }
    EXPECT_FALSE(ReadStoredDoorSettings(home.Path));
    EXPECT_EQ(ReadWindowSettings(home.Path).Width, WindowSettings{}.Width);
}

// The values that made every later save fail: a dimension's offsets and arrows, a partition's thickness.
TEST(SettingsRanges, OffsetsArrowsAndPartitionsOutOfRangeKeepTheirDefaults) {
    test::TempDir home;
    fs::create_directory(home.Path / "CFG");
    const DimensionOffsets offsets;
    const ManualArrowSettings arrows;
    for (const char* stored : {"2147483647 600 1000 0 10 8 10", "-2147483647 600 1000 0 10 8 10",
                               "400 600 1000 0 10 8 2147483647"}) {
        SCOPED_TRACE(stored);
        WriteFile(SettingsPath(home.Path, "MOFFSET.CFG"), stored);
        EXPECT_EQ(ReadDimensionOffsets(home.Path, 1).Internal, offsets.Internal);
        EXPECT_NE(CheckSettingsFile(home.Path, "MOFFSET.CFG").find("CFG/MOFFSET.CFG"), std::string::npos);
    }
    for (const char* stored : {"2147483647 1", "-500 7", "0 0", "200 -3"}) {
        SCOPED_TRACE(stored);
        WriteFile(SettingsPath(home.Path, "ARROW.CFG"), stored);
        EXPECT_EQ(ReadManualArrowSettings(home.Path).SegmentLength, arrows.SegmentLength);
        EXPECT_EQ(ReadManualArrowSettings(home.Path).TickStyle, arrows.TickStyle);
    }
    for (const char* stored : {"2147483647 100 100 100 100 100", "-2147483647 100 100 100 100 100", "0 0 0 0 0 0"}) {
        SCOPED_TRACE(stored);
        WriteFile(SettingsPath(home.Path, "RMPTNM.CFG"), stored);
        EXPECT_FALSE(ReadSettingsInts(home.Path, "RMPTNM.CFG", 6));
    }
}

// A damaged file is told once at start-up, naming it and what was wrong, and the program carries on.
TEST(SettingsRanges, ADamagedFileIsToldOnceAtStartUp) {
    const struct {
        const char* File; // below the home folder
        const char* Text;
        const char* Told;
    } cases[] = {
        {"CFG/ARROW.CFG", "2147483647 1", "CFG/ARROW.CFG holds 2147483647"},
        {"CFG/TITLE2D.CFG", "99 1 1 1 1 1 cut", "CFG/TITLE2D.CFG is damaged"},
        {"CFG/LASTFILES.CFG", "4 4 4 4 AB", "CFG/LASTFILES.CFG is damaged"},
        {"ACT/RING.CFG", "garbage", "the undo record ACT/RING.CFG is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        test::TempDir home;
        fs::copy(VELMORA_HOME_TEMPLATE, home.Path, fs::copy_options::recursive);
        fs::create_directories(home.Path / "ACT");
        WriteFile(home.Path / c.File, c.Text);
        AppState state;
        state.HomePath = home.Path;
        std::ostringstream transcript;
        ScriptedUi ui{transcript};
        Program prog{state, ui};
        prog.Start();
        ui.RunPendingTimers();
        const std::string t = transcript.str();
        EXPECT_NE(t.find(c.Told), std::string::npos) << t;
        EXPECT_EQ(t.find(c.File), t.rfind(c.File)) << t; // once
        EXPECT_EQ(ui.Failure(), "") << t;
    }
}

} // namespace
} // namespace velmora
