/*
 * Keeps the selection on disk. The writer puts one "index x y" line per object in COPY.CFG and
 * then the count in TEMP.CFG. The reader trusts that count only as far as COPY.CFG has rows and
 * only while the indices name objects.
 */
#include "editing/selection_files.h"

#include "state/settings_files.h"

#include <cstdio>
#include <string>

namespace velmora {

bool WriteSelectionFiles(const AppState& s, const std::vector<int>& indices, Point ref, std::string& error) {
    std::string lines;
    lines.reserve(indices.size() * 24);
    char buf[64];
    for (const int index : indices) {
        // Every line repeats the same reference corner, so each row holds three numbers, and row
        // i's are read back at 3i, 3i + 1 and 3i + 2.
        std::snprintf(buf, sizeof buf, "%d %d %d\n", index, ref.X, ref.Y);
        lines += buf;
    }
    // COPY.CFG first: a reader that finds the new count finds at least as many lines.
    if (!WriteSettingsText(s.HomePath, "COPY.CFG", lines, error)) return false;
    return WriteSettingsLine(s.HomePath, "TEMP.CFG", error, "%d\n", static_cast<int>(indices.size()));
}

std::vector<SelectionEntry> ReadSelectionFiles(const AppState& s, int objectCount) {
    std::vector<SelectionEntry> entries;
    const auto count = ReadSettingsInts(s.HomePath, "TEMP.CFG", 1);
    if (!count || (*count)[0] <= 0) return entries;
    const auto rows = ReadSettings(s.HomePath, "COPY.CFG");
    if (!rows) return entries;
    // The lesser of the two counts is used: a count of 5 with only 3 rows in COPY.CFG reads 3
    // entries.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>((*count)[0]), rows->Rows);
    entries.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int index = rows->Int(3 * i);
        if (index < 0 || index >= objectCount) break;
        entries.push_back({index, rows->Int(3 * i + 1), rows->Int(3 * i + 2)});
    }
    return entries;
}

} // namespace velmora
