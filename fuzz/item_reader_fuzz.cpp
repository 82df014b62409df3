// Feeds arbitrary bytes to the item reader as a clipboard and as a library item. Whatever it accepts must
// write out and read back unchanged; whatever it refuses must leave the caller's list alone. Any other
// outcome, or a sanitizer report, is a fault.
#include "item_round_trip_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto flavour : {velmora::ItemFlavour::Clipboard, velmora::ItemFlavour::Library}) {
        const std::string problem = velmora::fuzz::CheckItemRoundTrip(text, flavour);
        if (!problem.empty()) {
            std::fprintf(stderr, "item round trip broken: %s\n", problem.c_str());
            std::abort();
        }
    }
    return 0;
}
