// The main of every lantern test program: one QApplication for the whole run, on the offscreen
// platform unless the environment names another (the X tests run under xvfb-run with xcb), and
// the text table filled, without a translator, as start-up fills it, and Thai broken into lines
// with the dictionary the program carries.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "lantern/ui-agent/texts/strtab.h"
#include "tests/lantern/support/thai_dictionary_of_build.h"
#include "tests/support/qt_lsan_suppressions.h"
#include "tests/support/runtime_folder.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testsupport::RuntimeFolder runtime;
  lanterntest::UseThaiDictionaryOfBuild();
  QApplication app(argc, argv);
  StrTable::InitStrTable();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
