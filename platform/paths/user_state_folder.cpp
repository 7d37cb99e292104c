#include "platform/paths/user_state_folder.h"

#include <cstdlib>

namespace platform {

namespace {
constexpr const char kStateVariable[] = "XDG_STATE_HOME";
constexpr const char kHomeVariable[] = "HOME";
constexpr const char kStateFromHome[] = "/.local/state";

bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }
}  // namespace

std::string UserStateFolder() {
  const char* state = std::getenv(kStateVariable);
  // The base directory specification says a relative value is invalid and must be ignored.
  if (isAbsolute(state)) return state;
  const char* home = std::getenv(kHomeVariable);
  if (!isAbsolute(home)) return std::string();
  std::string base = home;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return (base == "/" ? std::string() : base) + kStateFromHome;
}

}  // namespace platform
