// A sign, while the program runs, that its installer and uninstaller can see.
#pragma once

namespace yarvo {

// On Windows a named mutex, "Local\" and the application id, lives as long as
// this does; files in use cannot be replaced there, so setup and uninstall
// wait for the program to close. Elsewhere no installer asks, and this does
// nothing. Nothing is written to disk.
class RunningMark {
public:
    RunningMark();
    ~RunningMark();
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    [[maybe_unused]] void* handle_ = nullptr;
};

}  // namespace yarvo
