// A second copy of a single-instance program, for the tests: it prints "running" when it found
// the first one (and then hands it argv[1]; "sent" when that worked), otherwise "first".
#include <cstdio>
#include <cstdlib>

#include "platform/uikit/single_application.h"
#include "tests/support/qt_lsan_suppressions.h"

namespace {

constexpr int kSendTimeoutMs = 5000;

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QtSingleApplication app(argc, argv, true);
  if (!app.isRunning()) {
    std::puts("first");
    return 0;
  }
  std::puts("running");
  if (argc > 1 && app.sendMessage(QString::fromLocal8Bit(argv[1]), kSendTimeoutMs)) std::puts("sent");
  return 0;
}
