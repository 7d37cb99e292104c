#include "warden/log/hide_secrets.h"

#include <vector>

namespace {

constexpr const char kLongMask[] = "********";
constexpr const char kShortMask[] = "******";

// The mask for a member of that name, or null when the member is not a secret.
const char* maskFor(const std::string& key) {
  if (key == "password" || key == "proxy_password" || key == "token") return kLongMask;
  if (key == "otp") return kShortMask;
  return nullptr;
}

}  // namespace

std::string hidePasswordAndOtp(const PObject& object) {
  PObject copy(object);
  // An explicit stack instead of recursion: messages come from outside and may be deep.
  std::vector<PObject*> todo{&copy};
  while (!todo.empty()) {
    PObject* value = todo.back();
    todo.pop_back();
    if (value->isMap()) {
      for (auto& member : value->asMap()) {
        if (const char* mask = maskFor(member.first)) {
          member.second = mask;
        } else if (member.second.isMap() || member.second.isArray()) {
          todo.push_back(&member.second);
        }
      }
    } else if (value->isArray()) {
      for (PObject& element : value->asArray()) {
        if (element.isMap() || element.isArray()) todo.push_back(&element);
      }
    }
  }
  return copy.toString();
}
