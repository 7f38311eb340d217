#pragma once

// Included once by each sanitized program (the game and the test runners): the
// leak checker looks at our leaks, not at those of the desktop's libraries that
// SDL loads (D-Bus, X11, fontconfig, audio), which keep memory until exit, nor
// at what GNU gettext's PO reader had taken when a broken catalog ends its read
// (its error handler may not return: the read is left by a jump, see Translator).
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libfontconfig.so\nleak:libasound.so\nleak:libpulse\nleak:"
           "libgettextpo.so\n";
}
#endif
