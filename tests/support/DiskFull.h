#pragma once
#include <sys/resource.h>

#include <csignal>

namespace engine {

/// While it lives, this process cannot write files past a few bytes, as on a full disk; a write that would
/// pass the limit fails instead of killing the process. Meant for a child process of a test.
class DiskFull {
public:
    DiskFull() {
        getrlimit(RLIMIT_FSIZE, &room);
        rlimit full = room;
        full.rlim_cur = 20;
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;
    ~DiskFull() { Clear(); }

    /// Makes room again.
    void Clear() { setrlimit(RLIMIT_FSIZE, &room); }

private:
    rlimit room{};
};

}  // namespace engine
