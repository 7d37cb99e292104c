// The main of the UI layer's test programs: the application object is the layer's own
// single-instance application, under a name private to this run, on the offscreen platform
// unless the environment names another (the X tests run under xvfb-run with xcb).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <cstdlib>

#include "platform/uikit/single_application.h"
#include "tests/support/qt_lsan_suppressions.h"
#include "tests/support/runtime_folder.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const QByteArray name = "harbrix-uikit-test-" + QByteArray::number(getpid());
  setenv(QtSingleApplication::kNameVariable, name.constData(), 0);
  testsupport::RuntimeFolder runtime;
  QtSingleApplication app(argc, argv, true);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
