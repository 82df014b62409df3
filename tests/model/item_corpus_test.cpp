// Replays the item reader's fuzz seed corpus through the same round-trip checks, so an ordinary test run
// guards what fuzzing establishes: clipboard-ok-* and library-ok-* files are sound items of their flavour,
// clipboard-bad-* and library-bad-* damaged ones; every file passes the checks in both flavours.
#include "../../fuzz/item_round_trip_check.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

namespace velmora {
namespace {

std::filesystem::path ItemCorpusFolder() {
    return std::filesystem::path(VELMORA_FIXTURES).parent_path().parent_path() / "fuzz" / "item-corpus";
}

TEST(ItemCorpus, EveryFilePassesTheRoundTripChecksAndIsJudgedAsItsNameSays) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ItemCorpusFolder()))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 15u) << "the corpus is missing from " << ItemCorpusFolder();

    std::map<std::string, int> judged;
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        const std::string data = test::ReadFile(path);
        for (const auto flavour : {ItemFlavour::Clipboard, ItemFlavour::Library})
            EXPECT_EQ(fuzz::CheckItemRoundTrip(data, flavour), "");

        const ItemFlavour flavour =
            name.starts_with("clipboard-") ? ItemFlavour::Clipboard : ItemFlavour::Library;
        const std::string prefix = std::string(fuzz::FlavourName(flavour)) + "-";
        ASSERT_TRUE(name.starts_with(prefix));
        const std::string verdict = name.substr(prefix.size(), 3);
        TFlist list;
        DrawingHeader header;
        const bool accepted = !ParseItem(data, flavour, fuzz::ItemCheckOffset(), list, header);
        if (verdict == "ok-") EXPECT_TRUE(accepted);
        if (verdict == "bad") EXPECT_FALSE(accepted);
        ++judged[prefix + verdict];
    }
    for (const char* kind : {"clipboard-ok-", "clipboard-bad", "library-ok-", "library-bad"})
        EXPECT_GE(judged[kind], 3) << kind;
}

} // namespace
} // namespace velmora
