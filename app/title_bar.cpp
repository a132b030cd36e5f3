#include "app/title_bar.hpp"

#include <QWidget>

#ifdef _WIN32
#include <dwmapi.h>
#include <windows.h>
#endif

namespace yarvo {

void match_title_bar([[maybe_unused]] QWidget& window, [[maybe_unused]] Theme theme) {
#ifdef _WIN32
    if (theme != Theme::Dark) {
        return;
    }
    // DWMWA_USE_IMMERSIVE_DARK_MODE: 20 since Windows 10 20H1, 19 before it.
    // Where neither is known (older Windows, Wine) the title bar stays as it is.
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    const BOOL dark = TRUE;
    for (const DWORD attribute : {DWORD{20}, DWORD{19}}) {
        if (SUCCEEDED(DwmSetWindowAttribute(hwnd, attribute, &dark, sizeof dark))) {
            return;
        }
    }
#endif
}

}  // namespace yarvo
