#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace engine {

/// An open file that closes with its owner. False when opening failed; `errno` then tells why.
class FileDescriptor {
public:
    static constexpr mode_t kReadableByAll = 0644;
    static constexpr mode_t kOwnerOnly = 0600;

    /// `permissions` are those of a file that has to be made.
    FileDescriptor(const std::filesystem::path& path, int flags, mode_t permissions = kReadableByAll)
        : number(::open(path.c_str(), flags | O_CLOEXEC, permissions)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (*this) ::close(number);
    }

    explicit operator bool() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

}  // namespace engine
