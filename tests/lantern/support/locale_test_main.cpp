// The main of the lantern test programs that must not depend on the system's locale: the locale
// is C, or the one HARBRIX_TEST_LOCALE names, set before Qt and fontconfig first read it (both
// keep what they read). Otherwise as qt_test_main.cpp.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "lantern/ui-agent/texts/strtab.h"
#include "tests/lantern/support/thai_dictionary_of_build.h"
#include "tests/support/qt_lsan_suppressions.h"
#include "tests/support/runtime_folder.h"

int main(int argc, char** argv) {
  const char* chosen = std::getenv("HARBRIX_TEST_LOCALE");
  const char* locale = chosen != nullptr && chosen[0] != '\0' ? chosen : "C";
  setenv("LC_ALL", locale, 1);
  setenv("LANG", locale, 1);
  unsetenv("LANGUAGE");
  unsetenv("FC_LANG");
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testsupport::RuntimeFolder runtime;
  lanterntest::UseThaiDictionaryOfBuild();
  QApplication app(argc, argv);
  StrTable::InitStrTable();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
