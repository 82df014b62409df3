/*
 * Keeps the four-entry recent list in step with the drawings opened and left, and moves it between
 * AppState, LASTFILES.CFG and the File menu. RememberOpenDrawing captures the open drawing before
 * a command; RecordLeftDrawing then passes it through AddRecent to StoreRecentFiles.
 * StoreRecentFiles holds, writes and shows the list.
 */
#include "state/recent_files.h"

#include "state/settings_files.h"

#include <algorithm>
#include <vector>

namespace velmora {

bool IsExampleDrawingName(std::string_view name) {
    for (std::string_view example : {"wizextft", "wizdrmft", "wizextm", "wizdrmm"})
        if (name == example) return true;
    return false;
}

namespace {

// Entries from..3 move up one place; the last entry keeps its name.
void MoveUpFrom(RecentList& e, std::size_t from) {
    for (std::size_t i = from; i + 1 < e.size(); ++i)
        e[i] = e[i + 1];
}

// The entries above open shift down over it. With {A, B, C, D} and open C, the list becomes {left,
// A, B, D}; if open is not among the first three, D falls off.
void AddLeaving(RecentList& e, const std::string& left, const std::string& open) {
    if (open == e[0]) {
        // stays where it is and is overwritten below
    } else if (open == e[1]) {
        e[1] = e[0];
    } else if (open == e[2]) {
        e[2] = e[1];
        e[1] = e[0];
    } else {
        e[3] = e[2];
        e[2] = e[1];
        e[1] = e[0];
    }
    e[0] = left;
}

// left is unused here. Gaps are closed by moving the entries below up, then the first of the top
// three places that matches open is removed; an empty open can match an empty entry.
void AddNoneOpen(RecentList& e, const std::string& open) {
    if (e[2].empty()) e[2] = e[3];
    if (e[1].empty()) MoveUpFrom(e, 1);
    if (e[0].empty()) MoveUpFrom(e, 0);
    for (std::size_t i = 0; i < 3; ++i) {
        if (e[i] == open) {
            MoveUpFrom(e, i);
            break;
        }
    }
}

} // namespace

void AddRecent(RecentList& list, const std::string& left, const std::string& open, int mode) {
    if (IsExampleDrawingName(left)) return;
    // Two equal first entries are collapsed before the update, which leaves the last place empty.
    if (list[0] == list[1]) {
        list[1] = list[2];
        list[2] = list[3];
        list[3].clear();
    }
    if (mode == RecentLeaving) {
        AddLeaving(list, left, open);
    } else {
        AddNoneOpen(list, open);
    }
}

std::string PromoteRecent(RecentList& list, int n) {
    // n is clamped to 1..4, so 0 promotes the first entry. With n = 3, {A, B, C, D} becomes {C, A,
    // B, D}.
    const std::size_t at = static_cast<std::size_t>(std::clamp(n, 1, 4) - 1);
    std::string name = list[at];
    for (std::size_t i = at; i > 0; --i)
        list[i] = list[i - 1];
    list[0] = name;
    return name;
}

RecentList ReadRecentFiles(const std::filesystem::path& home) {
    RecentList list;
    if (const auto stored = ReadSettings(home, "LASTFILES.CFG"))
        for (std::size_t i = 0; i < list.size() && i < stored->Strings.size(); ++i)
            list[i] = stored->Strings[i];
    return list;
}

bool WriteRecentFiles(const std::filesystem::path& home, const RecentList& e, std::string& error) {
    auto len = [](const std::string& s) { return static_cast<int>(s.size()); };
    // The lengths come first because the names are written back to back with no separator.
    return WriteSettingsLine(home, "LASTFILES.CFG", error, "%d %d %d %d %s%s%s%s", len(e[0]), len(e[1]),
                             len(e[2]), len(e[3]), e[0].c_str(), e[1].c_str(), e[2].c_str(), e[3].c_str());
}

RecentList& HeldRecentFiles(AppState& s) {
    if (!s.RecentFiles) s.RecentFiles = ReadRecentFiles(s.HomePath);
    return *s.RecentFiles;
}

RecentList RecentFilesOnDisk(const AppState& s, const RecentList& held) {
    RecentList onDisk = held;
    // Passing the same name as both left and open removes it from lower places and puts it on top.
    if (s.DrawingReady == 2 && !s.DrawingName.empty())
        AddRecent(onDisk, s.DrawingName, s.DrawingName, RecentLeaving);
    return onDisk;
}

void StoreRecentFiles(AppState& s, Ui& ui, const RecentList& list) {
    s.RecentFiles = list;
    std::string error;
    // The list is held and shown even if the write fails; only the error message reports the
    // failure.
    if (!WriteRecentFiles(s.HomePath, RecentFilesOnDisk(s, list), error))
        ui.Message("", error, MessageKind::Error);
    ShowRecentFiles(ui, list);
}

void ShowRecentFiles(Ui& ui, const RecentList& list) {
    // Only trailing empty names are trimmed, so an empty entry between two names is passed on.
    std::vector<std::string> shown(list.begin(), list.begin() + 3);
    while (!shown.empty() && shown.back().empty())
        shown.pop_back();
    ui.SetRecentFiles(shown);
}

LeftDrawing RememberOpenDrawing(const AppState& s) {
    // A drawing that is open but not ready (DrawingReady 1) still gives its name, but WasOpen is
    // false.
    return {s.DrawingReady > 0 ? s.DrawingName : std::string(), s.DrawingReady == 2};
}

void RecordLeftDrawing(AppState& s, Ui& ui, const LeftDrawing& left, bool opened, RecentList list) {
    // With nothing opened, left is recorded and nothing is dropped. With a different drawing
    // opened, left is recorded and the new drawing is dropped. Otherwise the none-open merge runs.
    if (!opened) {
        if (!left.WasOpen) return;
        AddRecent(list, left.Name, "", RecentLeaving);
    } else if (left.WasOpen && left.Name != s.DrawingName) {
        AddRecent(list, left.Name, s.DrawingName, RecentLeaving);
    } else {
        // Nothing was open, or the drawing left is the one open now: it only leaves the list.
        AddRecent(list, left.Name, s.DrawingName, RecentNoneOpen);
    }
    StoreRecentFiles(s, ui, list);
}

} // namespace velmora
