#pragma once

// The allocations that Qt's plugins, fontconfig and the X libraries keep for the life of the
// process, as LeakSanitizer suppressions: leaks in our own code are still reported.
inline constexpr char kQtLeakSuppressions[] =
    "leak:libQt5\n"
    "leak:libqoffscreen\n"
    "leak:libqxcb\n"
    "leak:libfontconfig\n"
    "leak:libfreetype\n"
    "leak:libX11\n"
    "leak:libxcb\n"
    "leak:libdbus\n"
    "leak:libglib\n";
