// Feeds arbitrary bytes to the session-script parser. It must read every text to actions or to one error
// that names a line of the text, never crash, hang or trip a sanitizer.
#include "app/session_script.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const velmora::ParsedScript parsed = velmora::ParseScript(text);
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (!parsed.Error.Ok && (parsed.Error.Line < 1 || parsed.Error.Line > lines || parsed.Error.Message.empty())) {
        std::fprintf(stderr, "script parser broken: error on line %d of %d: %s\n", parsed.Error.Line, lines,
                     parsed.Error.Message.c_str());
        std::abort();
    }
    return 0;
}
