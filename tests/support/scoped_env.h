#pragma once

#include <optional>
#include <string>

namespace testsupport {

// Sets an environment variable (or, given std::nullopt, removes it) for the lifetime of the
// object, then puts back what was there before. Not for use while other threads read the
// environment.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::optional<std::string>& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace testsupport
