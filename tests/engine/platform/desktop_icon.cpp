#include "tests/engine/platform/desktop_icon.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>

#include <climits>

DesktopIcon ReadDesktopIcon() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) || info.subsystem != SDL_SYSWM_X11) return {};
    Display* x = info.info.x11.display;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(x, info.info.x11.window, XInternAtom(x, "_NET_WM_ICON", False), 0, LONG_MAX, False, XA_CARDINAL,
                       &type, &format, &count, &after, &data);
    DesktopIcon icon;
    // Xlib hands out 32-bit items as longs, whose upper half may repeat the sign: the width, the height, then the
    // pixels as ARGB, the top row first.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    const auto alpha = [items](unsigned long index) { return (items[index] & 0xFFFFFFFF) >> 24; };
    if (data && count > 2 && items[0] == items[1] && count == 2 + items[0] * items[0]) {
        const unsigned long side = items[0];
        icon = {side, alpha(2 + side / 2 * side + side / 2), alpha(2)};
    }
    if (data) XFree(data);
    return icon;
}
