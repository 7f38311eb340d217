#pragma once

// Included once by each sanitized program (the game and the test runners): the
// leak checker looks at our leaks, not at those of the desktop's libraries that
// SDL loads (D-Bus, X11, fontconfig, audio), which keep memory until exit.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libfontconfig.so\nleak:libasound.so\nleak:libpulse\n";
}
#endif
