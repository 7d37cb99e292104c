#include "tests/warden/engine/engine_log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <sstream>

#include "common/log/logger.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace engine_test {
namespace {

constexpr const char kLevels[] =
    "snapshot = 7\nused_context = 7\nbitmap_context = 7\nmorvek_cbt_context = 7\n";
constexpr int kRotations = 5;

std::unique_ptr<testsupport::TempDir>& logDir() {
  static std::unique_ptr<testsupport::TempDir> dir;
  return dir;
}

std::string logPath() { return logDir()->file("log.txt"); }

// Other tests of the program point the logger at files of their own; a watch points it back.
void useEngineLog() {
  Logger::Initialize(Logger::FILE_LOGGER, logPath(), logDir()->file("service.debug"), kRotations,
                     Logger::ThreadSafe);
}

class EngineLogEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    logDir() = std::make_unique<testsupport::TempDir>();
    // Local times in UTC, and a machine without disks unless a test describes one.
    ASSERT_EQ(0, setenv("TZ", "UTC0", 1));
    tzset();
    ASSERT_TRUE(testsupport::writeFile(logDir()->file("machine.json"), "{\"disks\": []}\n"));
    ASSERT_EQ(0, setenv("WARDEN_MACHINE", logDir()->file("machine.json").c_str(), 1));
    ASSERT_TRUE(testsupport::writeFile(logDir()->file("service.debug"), kLevels));
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, logPath(), logDir()->file("service.debug"),
                                    kRotations, Logger::ThreadSafe));
  }
  void TearDown() override {
    Logger::Destroy();
    logDir().reset();
  }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new EngineLogEnvironment);

}  // namespace

LogWatch::LogWatch() {
  useEngineLog();
  offset_ = testsupport::readFile(logPath()).size();
}

std::string LogWatch::text() const {
  const std::string all = testsupport::readFile(logPath());
  return offset_ <= all.size() ? all.substr(offset_) : all;
}

std::vector<std::string> LogWatch::messages() const {
  std::vector<std::string> out;
  std::istringstream in(text());
  std::string line;
  while (std::getline(in, line)) {
    // "<time stamp> [LEVEL] file (line): message"
    const size_t level = line.find('[');
    const size_t start = level == std::string::npos ? std::string::npos : line.find("): ", level);
    const std::string message = start == std::string::npos ? line : line.substr(start + 3);
    // The logger writes a message of several lines as one line with its line ends escaped;
    // each of them still counts as a line of its own here.
    size_t from = 0;
    for (size_t end; (end = message.find("\\n", from)) != std::string::npos; from = end + 2) {
      out.push_back(message.substr(from, end - from));
    }
    if (from < message.size() || from == 0) out.push_back(message.substr(from));
  }
  return out;
}

int LogWatch::count(const std::string& needle) const {
  int n = 0;
  for (const std::string& message : messages()) {
    if (message.find(needle) != std::string::npos) ++n;
  }
  return n;
}

int LogWatch::countExact(const std::string& message) const {
  int n = 0;
  for (const std::string& line : messages()) n += line == message;
  return n;
}

}  // namespace engine_test
