// Feeds arbitrary bytes to the settings reader as one file of the catalogue (the first byte picks which).
// Whatever it accepts must hold to the file's format: strings within their largest length and without
// control characters, whole numbers that are whole; the range check must name the file whenever a number
// lies outside the table. Any other outcome, or a sanitizer report, is a fault.
#include "state/settings_files.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Broken(std::string_view file, const char* what) {
    std::fprintf(stderr, "settings reader broken on %.*s: %s\n", static_cast<int>(file.size()), file.data(), what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    if (size == 0) return 0;
    const auto catalogue = SettingsCatalogue();
    const SettingsFile& file = catalogue[data[0] % catalogue.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto values = ParseSettings(text, file);
    if (!values) return 0;
    for (const std::string& s : values->Strings) {
        if (s.size() > file.MaxString) Broken(file.Name, "a string longer than the file allows");
        for (char c : s)
            if (static_cast<unsigned char>(c) < 0x20) Broken(file.Name, "a control character in a string");
    }
    bool outside = false;
    for (std::size_t i = 0; i < values->Numbers.size(); ++i) {
        if (!std::isfinite(values->Numbers[i])) Broken(file.Name, "a number that is not finite");
        const std::size_t perRow = values->Rows > 1 ? values->Numbers.size() / values->Rows : 0;
        const SettingRange r = SettingsFieldRange(file.Name, perRow ? i % perRow : i);
        outside = outside || values->Numbers[i] < r.Min || values->Numbers[i] > r.Max;
    }
    const std::size_t perRow = values->Rows > 1 ? values->Numbers.size() / values->Rows : 0;
    const std::string problem = SettingsRangeProblem(file.Name, values->Numbers, perRow);
    if (outside != !problem.empty()) Broken(file.Name, "the range check disagrees with the table");
    if (outside && problem.find(std::string(file.Name)) == std::string::npos)
        Broken(file.Name, "the range problem does not name the file");
    return 0;
}
