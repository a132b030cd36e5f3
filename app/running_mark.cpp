#include "app/running_mark.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

namespace yarvo {

#ifdef _WIN32
// A second copy of the program opens the same mutex, which then lives until
// both have closed.
RunningMark::RunningMark() : handle_(CreateMutexW(nullptr, FALSE, L"Local\\example.yarvo.Yarvo")) {}

RunningMark::~RunningMark() {
    if (handle_) {
        CloseHandle(handle_);
    }
}
#else
RunningMark::RunningMark() = default;
RunningMark::~RunningMark() = default;
#endif

}  // namespace yarvo
