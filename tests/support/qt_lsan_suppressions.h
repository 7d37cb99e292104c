#pragma once

#include "tests/support/qt_leak_list.h"

// Header only: included once, by the main of each Qt test program. Under LeakSanitizer it
// suppresses what Qt and the libraries below it keep for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return kQtLeakSuppressions; }
