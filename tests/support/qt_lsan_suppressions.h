#pragma once

// Header only: included once, by the main of each Qt test program. Under LeakSanitizer it
// suppresses the allocations that Qt's plugins, fontconfig and the X libraries keep for the life
// of the process; leaks in our own code are still reported.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt5\n"
         "leak:libqoffscreen\n"
         "leak:libqxcb\n"
         "leak:libfontconfig\n"
         "leak:libfreetype\n"
         "leak:libX11\n"
         "leak:libxcb\n"
         "leak:libdbus\n"
         "leak:libglib\n";
}
