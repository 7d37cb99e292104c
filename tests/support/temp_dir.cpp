#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace testsupport {
namespace {

constexpr char kDefaultParent[] = "/tmp";
constexpr char kNamePattern[] = "/harbrix-test-XXXXXX";

std::string defaultParent() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && *tmp != '\0' ? tmp : kDefaultParent;
}

}  // namespace

TempDir::TempDir(const std::string& parent) {
  std::string pattern = (parent.empty() ? defaultParent() : parent) + kNamePattern;
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "cannot make a folder like " + pattern);
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  // Best effort: a folder left behind must not turn a passing test into a crash.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace testsupport
