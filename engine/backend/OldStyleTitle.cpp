/*
 * Rewrites an X11 window's name as a text property through Xlib; without X11 support built in, it
 * does nothing.
 */
#if BURGER_HAVE_SDL
#include "engine/backend/OldStyleTitle.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#if BURGER_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

#include "engine/Log.hpp"

void SetOldStyleTitle(SDL_Window* window, const std::string& title) {
#if BURGER_HAVE_X11
    SDL_SysWMinfo info;
    // SDL reads this version to know the struct's layout, so it must be filled in before the call.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    char* list[] = {const_cast<char*>(title.c_str())};
    XTextProperty property{};
    // Only negative results are errors; a positive one counts characters that could not be
    // converted, and the property is still usable.
    if (Xutf8TextListToTextProperty(info.info.x11.display, list, 1, XStdICCTextStyle, &property) < Success) {
        Log::Line("window: the title cannot be written as an old-style name");
        return;
    }
    XSetWMName(info.info.x11.display, info.info.x11.window, &property);
    XFree(property.value);
    XFlush(info.info.x11.display);
#else
    (void)window;
    (void)title;
#endif
}
#endif
