#pragma once

#include <string>
#include <vector>

namespace engine_test {

// The engine tests log to a private file with every engine component at DEBUG, run in UTC and
// see a machine without disks (WARDEN_MACHINE) unless a test names another description.
// A LogWatch sees the lines written after it was made.
class LogWatch {
 public:
  LogWatch();
  // Lines written since, without their "[LEVEL] file (line): " prefix.
  std::vector<std::string> messages() const;
  // How many lines written since hold `text`.
  int count(const std::string& text) const;
  // How many lines written since are `message` exactly.
  int countExact(const std::string& message) const;
  // Everything written since, as one text.
  std::string text() const;

 private:
  size_t offset_;
};

}  // namespace engine_test
