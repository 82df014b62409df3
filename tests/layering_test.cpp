// The order of layers of src/ (README, Layout): each folder includes only itself and the folders below it,
// and output/ stands beside the building layers rather than on them. Every #include "..." of src/ and
// apps/ is read against that order; there is no list of exceptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom to top.
constexpr std::array<std::string_view, 13> Layers{"platform", "model",     "state",  "dialogs", "view",
                                                   "tools",    "building",  "editing", "designers", "output",
                                                   "window",   "app",       "qt"};

// The programs of apps/ stand on every layer.
constexpr std::string_view Programs = "apps";

// Gives a folder's place in Layers, counted from 0 at the bottom: "platform" is 0, "building" 6,
// "output" 9 and "qt" 12. Any name outside the table gives nullopt, and that includes "apps" and a
// folder such as "misc".
std::optional<std::size_t> RankOf(std::string_view folder) {
    const auto it = std::find(Layers.begin(), Layers.end(), folder);
    if (it == Layers.end()) return std::nullopt;
    return static_cast<std::size_t>(it - Layers.begin());
}

// Why an include of `target` (a path below src/) from a file of `folder` breaks the layers; nothing when it
// keeps them.
std::optional<std::string> LayerFault(std::string_view folder, std::string_view target) {
    // Only the first segment of the include path is judged, so "model/units.h" is read as model/.
    // A bare "units.h" has no slash and is refused, even from a file of the same folder. Every
    // include must therefore name its folder.
    const auto slash = target.find('/');
    if (slash == std::string_view::npos) return "names no folder of src/";
    const std::string_view to = target.substr(0, slash);
    const auto toRank = RankOf(to);
    // The target is judged before the source is checked against Programs. So apps/ including
    // "gadgets/thing.h" still fails.
    if (!toRank) return "names " + std::string(to) + "/, which is no layer";
    // Files of apps/ may include any layer, so no rank is compared for them.
    if (folder == Programs) return std::nullopt;
    const auto fromRank = RankOf(folder);
    if (!fromRank) return std::string(folder) + "/ is no layer";
    // Equal ranks pass, which lets a folder include itself. For example, state (2) including tools
    // (5) is refused, while building (6) including tools (5) keeps the order.
    if (*toRank > *fromRank) return std::string(folder) + "/ may not include " + std::string(to) + "/, a layer above it";
    // Ranks alone would let output (9) include building (6), editing (7) and designers (8), so
    // these three are named here. Lower layers, such as tools (5), stay open to output/.
    if (folder == "output" && (to == "building" || to == "editing" || to == "designers"))
        return "output/ may not include " + std::string(to) + "/: printing stands beside the building layers";
    return std::nullopt;
}

// One include that breaks the order. Why holds the reason LayerFault gave.
struct Fault {
    std::string Where; // file:line
    std::string Include;
    std::string Why;
};

// Reads the file line by line, numbering from 1, and judges only the quoted form: angle-bracket
// includes never match. Spaces are allowed around '#'. A file that cannot be opened gives no
// lines, and so no faults. `shown` is the name used in the report.
std::vector<Fault> FaultsOfFile(const fs::path& file, std::string_view folder, const std::string& shown) {
    // Static, so the pattern is compiled once for every file read.
    static const std::regex Include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Fault> faults;
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (!std::regex_search(line, m, Include)) continue;
        if (auto why = LayerFault(folder, m[1].str()))
            faults.push_back({shown + ":" + std::to_string(n), m[1].str(), *why});
    }
    return faults;
}

// One line per fault, so a failing run lists every include that breaks the order.
std::string Describe(const std::vector<Fault>& faults) {
    std::string text;
    for (const Fault& f : faults)
        text += f.Where + ": #include \"" + f.Include + "\": " + f.Why + "\n";
    return text;
}

// Judges LayerFault against the table alone, without reading any file. Keeps is true where no
// reason is expected.
TEST(Layering, IncludesOfTheTableAreJudgedByIt) {
    struct Case {
        std::string_view From;
        std::string_view Include;
        bool Keeps;
    };
    const Case cases[] = {
        {"platform", "platform/ui.h", true},
        {"platform", "model/object_list.h", false},
        {"state", "model/object_list.h", true},
        {"state", "tools/drawing_tool.h", false},
        {"state", "app/program.h", false},
        {"dialogs", "state/settings_files.h", true},
        {"dialogs", "view/units.h", false},
        {"view", "dialogs/dialog.h", true},
        {"tools", "building/opening_tool.h", false},
        {"building", "tools/drawing_tool.h", true},
        {"building", "window/drawing_window.h", false},
        {"editing", "building/wall_geometry.h", true},
        {"designers", "editing/move_tool.h", true},
        {"output", "tools/drawing_tool.h", true},
        {"output", "building/wall_types.h", false},
        {"output", "editing/move_tool.h", false},
        {"output", "designers/stairs.h", false},
        {"window", "building/layout_marking.h", true},
        {"window", "app/program.h", false},
        {"app", "window/drawing_window.h", true},
        {"app", "qt/main_form.h", false},
        {"qt", "app/program.h", true},
        {"apps", "qt/main_form.h", true},
        {"apps", "gadgets/thing.h", false},
        {"view", "units.h", false},
        {"misc", "model/units.h", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!LayerFault(c.From, c.Include).has_value(), c.Keeps) << c.From << " -> " << c.Include;
}

// Each folder directly under src/ must have a rank. A new folder therefore fails here until Layers
// names it.
TEST(Layering, EveryFolderOfTheSourceIsALayer) {
    const fs::path src = fs::path(VELMORA_SOURCE_DIR) / "src";
    for (const auto& entry : fs::directory_iterator(src))
        if (entry.is_directory())
            EXPECT_TRUE(RankOf(entry.path().filename().string())) << entry.path().filename() << " is no layer";
}

// Every regular file under a src/ folder is read, whatever its extension. It is judged by its top
// folder, so a file deep inside building/ counts as building/. All faults are gathered first, so
// one expectation reports them together.
TEST(Layering, NoIncludeOfTheSourceOrTheProgramsRunsUpward) {
    const fs::path root(VELMORA_SOURCE_DIR);
    std::vector<Fault> faults;
    for (const auto& entry : fs::directory_iterator(root / "src")) {
        if (!entry.is_directory()) continue;
        const std::string folder = entry.path().filename().string();
        for (const auto& file : fs::recursive_directory_iterator(entry.path())) {
            if (!file.is_regular_file()) continue;
            const auto more =
                FaultsOfFile(file.path(), folder, fs::relative(file.path(), root).generic_string());
            faults.insert(faults.end(), more.begin(), more.end());
        }
    }
    // Files of apps/ are judged as Programs. Their includes only have to name a layer.
    for (const auto& file : fs::recursive_directory_iterator(root / "apps")) {
        if (!file.is_regular_file()) continue;
        const auto more = FaultsOfFile(file.path(), Programs, fs::relative(file.path(), root).generic_string());
        faults.insert(faults.end(), more.begin(), more.end());
    }
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

} // namespace
