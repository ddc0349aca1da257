#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace engine {

/// An open file that closes with its owner. False when opening failed; `errno` then tells why.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags)
        : number(::open(path.c_str(), flags | O_CLOEXEC, kPermissions)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (*this) ::close(number);
    }

    explicit operator bool() const { return number >= 0; }
    int Number() const { return number; }

private:
    static constexpr mode_t kPermissions = 0644;

    int number;
};

}  // namespace engine
