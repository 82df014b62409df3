// One program per home folder. Two programs on one home folder would each sweep the other's half-written
// files at start-up and overwrite each other's settings and undo ring, so the first holds a lock on
// HOME/velmora.lock for as long as it runs and a second one is refused, told which process holds it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

class HomeLock {
public:
    // Takes the lock, or nothing with error saying why: "the home folder DIR is in use by another Velmora
    // (process N)" when another program holds it. The system drops the lock when the holder dies, however
    // it dies, so a crash never leaves the folder locked.
    static std::optional<HomeLock> Take(const std::filesystem::path& home, std::string& error);

    HomeLock(HomeLock&& other) noexcept : Fd(other.Fd) { other.Fd = -1; }
    HomeLock& operator=(HomeLock&&) = delete;
    HomeLock(const HomeLock&) = delete;
    HomeLock& operator=(const HomeLock&) = delete;
    ~HomeLock();

private:
    explicit HomeLock(int fd) : Fd(fd) {}
    int Fd;
};

} // namespace velmora
