/*
 * Swaps descriptor 2 for /dev/null and back through a saved duplicate, flushing stdio before each
 * swap so that buffered text goes where it was meant to.
 */
#include "platform/desktop/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace nl {

QuietStderr::QuietStderr() {
    std::fflush(stderr);
    int sink = ::open("/dev/null", O_WRONLY);
    if (sink < 0) return;
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ >= 0) ::dup2(sink, STDERR_FILENO);
    ::close(sink);
}

QuietStderr::~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
}

}  // namespace nl
