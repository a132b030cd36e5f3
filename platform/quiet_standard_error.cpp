/*
 * Redirects descriptor 2 to the null device for an object's lifetime. Construction flushes stderr,
 * saves a duplicate of descriptor 2 and points it at the sink; destruction flushes again and
 * restores the saved copy. Flushing first keeps buffered text from reaching the wrong target.
 */
#include "platform/quiet_standard_error.hpp"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace yarvo {
namespace {

#ifdef _WIN32
constexpr const char* null_device = "NUL";
int duplicate(int fd) {
    return _dup(fd);
}
void duplicate_onto(int from, int to) {
    _dup2(from, to);
}
void close_descriptor(int fd) {
    _close(fd);
}
#else
constexpr const char* null_device = "/dev/null";
int duplicate(int fd) {
    return dup(fd);
}
void duplicate_onto(int from, int to) {
    dup2(from, to);
}
void close_descriptor(int fd) {
    close(fd);
}
#endif

}  // namespace

QuietStandardError::QuietStandardError() {
    std::fflush(stderr);
    saved_ = duplicate(2);
    if (std::FILE* sink = std::fopen(null_device, "w")) {
        duplicate_onto(fileno(sink), 2);
        // dup2 gave descriptor 2 its own handle to the null device, so closing the stream leaves
        // the redirect in place.
        std::fclose(sink);
    }
}

QuietStandardError::~QuietStandardError() {
    std::fflush(stderr);
    // If duplication failed, saved_ is negative, so descriptor 2 stays on the null device.
    if (saved_ >= 0) {
        duplicate_onto(saved_, 2);
        close_descriptor(saved_);
    }
}

}  // namespace yarvo
