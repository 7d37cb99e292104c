#include "tests/lantern/support/lantern_program.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/support/qt_leak_list.h"
#include "tests/support/process.h"

namespace lanterntest {

namespace fs = std::filesystem;

namespace {

constexpr const char kLevels[] = "default_component = 7\nclient_manager_debug = 7\n";
constexpr const char kWindowTitle[] = "^Harbrix$";
// Qt would put the tray icon on a desktop bus's notifier instead of the X tray when one answers.
constexpr const char kNoDesktopBus[] = "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/harbrix-lantern-test-bus";

std::string uniqueName(const char* what) {
  static std::atomic<int> counter{0};
  return std::string("harbrix-test-") + what + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

XvfbServer& sharedXServer() {
  static XvfbServer server(std::string(testsupport::kBinaryDir) + "/tests/lantern/xvfb-" + std::to_string(getpid()) + ".log");
  return server;
}

// Beside the program, so that it can be linked there rather than copied.
LanternInstall::LanternInstall()
    : root_(std::string(testsupport::kBinaryDir) + "/tests/lantern"),
      app_(root_.file("app")),
      lock_name_(uniqueName("lock")),
      instance_name_(uniqueName("ui")) {
  fs::create_directories(app_ + "/bin");
  fs::create_directories(app_ + "/resource");
  std::error_code error;
  fs::create_hard_link(testsupport::kLanternProgram, app_ + "/bin/lantern", error);
  if (error) fs::copy_file(testsupport::kLanternProgram, app_ + "/bin/lantern");
  for (const fs::directory_entry& entry : fs::directory_iterator(testsupport::kLanternResources)) {
    if (entry.path().filename() == "agent.debug") continue;
    fs::create_symlink(entry.path(), app_ + "/resource/" + entry.path().filename().string());
  }
  std::ofstream(app_ + "/resource/agent.debug") << kLevels;
  fs::create_directories(root_.file("programdata"));
}

void LanternInstall::writeInfo(const char* text) {
  if (text == nullptr) {
    std::remove((app_ + "/INFO").c_str());
  } else {
    std::ofstream(app_ + "/INFO") << text;
  }
}

std::string LanternInstall::otherUserUnavailable() { return otherUserFolder().unavailable(); }

testsupport::OtherUserFolder& LanternInstall::otherUserFolder() {
  if (!other_user_) other_user_ = std::make_unique<testsupport::OtherUserFolder>();
  return *other_user_;
}

std::unique_ptr<ChildProcess> LanternInstall::start(const std::string& shm_name, const std::vector<std::string>& extra_env,
                                                    bool other_user) {
  // A sanitized program reports at its exit what Qt keeps for the life of the process; the
  // program is ours, so its own leaks still count.
  std::string suppressions = root_.file("lsan-suppressions.txt");
  testsupport::writeFile(suppressions, kQtLeakSuppressions);
  std::string programdata = root_.file("programdata");
  // The program's instance socket goes to a runtime folder of the test's own, removed with it,
  // rather than to the shared fallback folder in /tmp, where a killed program would leave it.
  std::string runtime = runtime_.path();
  std::vector<std::string> argv = {app_ + "/bin/lantern"};
  if (other_user) {
    // The other user runs its own copy of the layout (INFO as it is now) and writes its own log.
    testsupport::OtherUserFolder& other = otherUserFolder();
    const std::string program = other.addProgram(testsupport::kLanternProgram, "app/bin/lantern");
    other.addCopy(testsupport::kLanternResources, "app/resource");
    other.addCopy(app_ + "/resource/agent.debug", "app/resource/agent.debug");
    if (fs::exists(app_ + "/INFO")) other.addCopy(app_ + "/INFO", "app/INFO");
    suppressions = other.addCopy(suppressions, "lsan-suppressions.txt");
    programdata = other.addOwnedFolder("programdata");
    runtime = other.addOwnedFolder("runtime");
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    argv = other.command(program);
  }
  std::vector<std::string> env = {"QT_QPA_PLATFORM=xcb", "PROGRAMDATA=" + programdata,
                                  "LSAN_OPTIONS=suppressions=" + suppressions,
                                  "HARBRIX_SHM_NAME=" + shm_name, "HARBRIX_INSTANCE_LOCK=" + lock_name_,
                                  "HARBRIX_UI_INSTANCE=" + instance_name_, "XDG_RUNTIME_DIR=" + runtime, "LANG=C",
                                  kNoDesktopBus};
  env.insert(env.end(), extra_env.begin(), extra_env.end());
  return std::make_unique<ChildProcess>(argv, environmentWith(env, {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}),
                                        root_.file(other_user ? "output-other.txt" : "output.txt"));
}

std::string LanternInstall::waitForWindow(pid_t pid, std::chrono::milliseconds limit) const {
  std::string found;
  waitUntil(
      [&] {
        const std::vector<std::string> windows = visibleWindows(pid, kWindowTitle);
        if (!windows.empty()) found = windows.front();
        return !found.empty();
      },
      limit);
  return found;
}

std::string LanternInstall::uiLog(bool other_user) const {
  const std::string programdata =
      other_user ? (other_user_ ? other_user_->path() + "/programdata" : std::string()) : root_.file("programdata");
  return testsupport::readFile(programdata + "/HarbrixAgent/ui.log");
}

void LanternProgramTest::SetUp() {
  const std::string& unavailable = sharedXServer().unavailable();
  if (!unavailable.empty()) GTEST_SKIP() << "no X server for lantern: " << unavailable;
  install = std::make_unique<LanternInstall>();
}

}  // namespace lanterntest
