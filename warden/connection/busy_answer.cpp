/*
 * Classifies a server answer map as busy by its error code range or by a case-insensitive search
 * of its reason text.
 */
#include "warden/connection/busy_answer.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

constexpr unsigned long long kFirstServerError = 500;
constexpr unsigned long long kLastServerError = 599;
constexpr char kBusyWord[] = "busy";

bool saysBusy(const std::string& reason) {
  std::string lower(reason);
  // Passing each byte through unsigned char keeps tolower defined for bytes above 127; "Server
  // BUSY" becomes "server busy" and matches.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find(kBusyWord) != std::string::npos;
}

}  // namespace

bool isBusyAnswer(const PObject& answer) {
  if (!answer.isMap() || !answer.hasMember("error")) return false;
  const PObject& error = answer["error"];
  const PObject& code = error["code"];
  if (code.isInteger() && code.asInteger() >= kFirstServerError && code.asInteger() <= kLastServerError) return true;
  const PObject& reason = error["reason"];
  return reason.isString() && saysBusy(reason.asString());
}
