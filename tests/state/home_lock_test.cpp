// One program per home folder: a second is refused and told who holds the folder; a holder that died,
// however it died, leaves the folder free.
#include "state/home_lock.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

TEST(HomeLock, ASecondProgramIsRefusedAndToldTheHoldersProcess) {
    test::TempDir home;
    std::string error;
    auto first = HomeLock::Take(home.Path, error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(HomeLock::Take(home.Path, error));
    EXPECT_EQ(error, "the home folder " + home.Path.string() + " is in use by another Velmora (process " +
                         std::to_string(::getpid()) + ")");
    first.reset();
    EXPECT_TRUE(HomeLock::Take(home.Path, error)) << error;
}

TEST(HomeLock, AHolderKilledOutrightLeavesTheFolderFree) {
    test::TempDir home;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        auto held = HomeLock::Take(home.Path, error);
        ::pause(); // killed here, lock in hand
        ::_exit(0);
    }
    std::string error;
    // Until the child holds the lock the parent may still get it; wait for the child's process id.
    for (int i = 0; i < 500 && test::ReadFile(home.Path / "velmora.lock").empty(); ++i)
        ::usleep(10000);
    EXPECT_FALSE(HomeLock::Take(home.Path, error));
    EXPECT_NE(error.find("(process " + std::to_string(child) + ")"), std::string::npos) << error;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(HomeLock::Take(home.Path, error)) << error;
}

} // namespace
} // namespace velmora
