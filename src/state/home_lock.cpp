#include "state/home_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>

namespace velmora {

namespace {

// The holder's process id, as it wrote it; empty when it cannot be read.
std::string HolderOf(int fd) {
    char buf[32] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    std::string_view text(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

std::optional<HomeLock> HomeLock::Take(const std::filesystem::path& home, std::string& error) {
    const std::filesystem::path file = home / "velmora.lock";
    // O_NOFOLLOW and no O_TRUNC: a link planted in the folder is not written through, and the holder's
    // process id stays readable until the lock is ours.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        error = "cannot lock the home folder " + home.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    HomeLock lock(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        if (e == EWOULDBLOCK) {
            const std::string holder = HolderOf(fd);
            error = "the home folder " + home.string() + " is in use by another Velmora" +
                    (holder.empty() ? std::string() : " (process " + holder + ")");
        } else {
            error = "cannot lock the home folder " + home.string() + ": " + std::strerror(e);
        }
        return std::nullopt;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The lock holds all the same; only the process id cannot be told.
    }
    return lock;
}

HomeLock::~HomeLock() {
    if (Fd >= 0) ::close(Fd);
}

} // namespace velmora
