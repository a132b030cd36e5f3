// Silences the standard error stream of the whole process for a scope.
#pragma once

#include <functional>

namespace yarvo {

// Image decoders write their own complaints straight to the standard error
// stream, which must carry the program's own messages only.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

// Runs work with the standard error stream silenced.
inline void run_quietly(const std::function<void()>& work) {
    const QuietStandardError quiet;
    work();
}

}  // namespace yarvo
