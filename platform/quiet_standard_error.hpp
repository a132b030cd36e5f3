// Silences the standard error stream of the whole process for a scope.
#pragma once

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

}  // namespace yarvo
