#pragma once

#include <string>

struct SDL_Window;

// SDL writes a window's WM_NAME as the title's UTF-8 bytes marked as Latin-1,
// which a reader of that old-style property shows garbled: this writes it
// again in the ICCCM's own form (Latin-1 where the title is Latin-1, compound
// text otherwise). Nothing happens on a display that is not X11.
void SetOldStyleTitle(SDL_Window* window, const std::string& title);
