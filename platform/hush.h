// Keeps system libraries off standard error while SDL tries their drivers one by one.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace quiverly {

/// A missing sound card alone makes them print a dozen lines that a player can do nothing about.
class Hush {
public:
    Hush() : saved_(::dup(STDERR_FILENO)) {
        if (const int nowhere = ::open("/dev/null", O_WRONLY); nowhere >= 0) {
            ::dup2(nowhere, STDERR_FILENO);
            ::close(nowhere);
        }
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_;
};

} // namespace quiverly
