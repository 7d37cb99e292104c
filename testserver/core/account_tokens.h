#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <set>
#include <string>

namespace testserver {

// The tokens the server issued and has not taken back, for the token logins and the requests
// of an enrolled device. At most kMaxTokens are kept: the oldest go first. Thread-safe.
class AccountTokens {
 public:
  static constexpr size_t kMaxTokens = 1024;

  // `fixed` when not empty, otherwise a new random token; it is valid from now on.
  std::string issue(const std::string& fixed);
  // A token that issue() gave, or the fixed one of the script (always valid).
  bool isValid(const std::string& token, const std::string& fixed) const;
  void revoke(const std::string& token);

 private:
  mutable std::mutex m_lock;
  std::set<std::string> m_valid;
  std::deque<std::string> m_order;
};

}  // namespace testserver
