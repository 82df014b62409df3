// The ranges every number of every settings file is held to when it is read. A value out of its range is
// never used: the read answers nothing and the caller keeps its default. Without this a sheet-sized offset
// of two billion in MOFFSET.CFG or RMPTNM.CFG gave dimensions and walls whose points no longer fit the
// drawing file, and every later save failed.
#include "state/settings_files.h"

#include "state/settings_bounds.h"

#include <array>
#include <cstdio>

namespace velmora {

namespace {

// Any whole number without a narrower range: wide enough for a colour (0xFFFFFF) and for a coordinate or
// length of the largest sheet, and far enough inside 32 bits that a point made from it and the sheet's
// shift still fits the drawing file.
constexpr SettingRange kAnyNumber{-16777215, 16777215};
constexpr SettingRange kLength{1, 100000};      // a thickness, an offset, an arrow: up to 500 m metric
constexpr SettingRange kOffset{-100000, 100000}; // a dimension line's distance from the wall
constexpr SettingRange kTick{0, 2};
constexpr SettingRange kSheetSide{MinSheetSide, MaxSheetSide};
constexpr SettingRange kZoom{MinZoom, MaxZoom};

struct FileRanges {
    std::string_view Name;
    // The ranges of the file's numbers in order; the last one holds for any number after it.
    std::span<const SettingRange> Fields;
};

constexpr std::array kArrow{kLength, kTick};
constexpr std::array kOffsets{kOffset};
constexpr std::array kLengths{kLength};
constexpr std::array kSheet{kSheetSide};
constexpr std::array kZooms{kZoom};

constexpr FileRanges kRanges[] = {
    {"ARROW.CFG", kArrow},       {"MOFFSET.CFG", kOffsets},   {"IOFFSET.CFG", kOffsets},
    {"RMPTNM.CFG", kLengths},    {"RMPTNI.CFG", kLengths},    {"PTNM.CFG", kLengths},
    {"PTNI.CFG", kLengths},      {"DWGSIZEM.CFG", kSheet},    {"DWGSIZEI.CFG", kSheet},
    {"SCALEVIEWM.CFG", kZooms},  {"SCALEVIEWI.CFG", kZooms},
};

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

} // namespace

SettingRange SettingsFieldRange(std::string_view name, std::size_t field) {
    for (const FileRanges& r : kRanges)
        if (r.Name == name) return r.Fields[std::min(field, r.Fields.size() - 1)];
    return kAnyNumber;
}

std::string SettingsRangeProblem(std::string_view name, std::span<const double> numbers,
                                 std::size_t perRow) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const SettingRange r = SettingsFieldRange(name, perRow == 0 ? i : i % perRow);
        if (numbers[i] >= r.Min && numbers[i] <= r.Max) continue;
        return "the settings file CFG/" + std::string(name) + " holds " + Number(numbers[i]) +
               " as its value " + std::to_string(i + 1) + ", outside " + Number(r.Min) + " to " +
               Number(r.Max) + " - the default is used";
    }
    return {};
}

} // namespace velmora
