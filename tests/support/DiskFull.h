#pragma once
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace engine {

/// While it lives, this process cannot write files past a few bytes, as on a full disk; a write that would
/// pass the limit fails instead of killing the process. Meant for a child process of a test.
/// The test's own output, when it goes to a file, would be caught by the limit too: it goes nowhere meanwhile.
class DiskFull {
public:
    DiskFull() {
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
            struct stat target {};
            if (fstat(stream, &target) != 0 || !S_ISREG(target.st_mode)) continue;
            kept[stream] = dup(stream);
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, stream);
            close(nowhere);
        }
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
    void Clear() {
        setrlimit(RLIMIT_FSIZE, &room);
        for (int stream = 0; stream < 3; ++stream) {
            if (kept[stream] < 0) continue;
            dup2(kept[stream], stream);
            close(kept[stream]);
            kept[stream] = -1;
        }
    }

private:
    rlimit room{};
    int kept[3] = {-1, -1, -1};
};

}  // namespace engine
