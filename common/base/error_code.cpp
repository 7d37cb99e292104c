/*
 * Maps the channel result codes to their English texts. The lookup negates a code to index a table
 * that holds one text for each code from 0 down to ERR_MAX + 1.
 */
#include "common/base/error_code.h"

namespace {

// Indexed by the negated code. Texts are kept exactly as the server-side tools print them,
// spelling included, because log readers grep for them.
constexpr const char* kTexts[] = {
    "Successful",
    "Interrupted",
    "I/O error",
    "System error",
    "Invalid argument",
    "Protocal error",
    "Authentication failure",
    "Server error",
    "Event conflict",
    "Connection timeout",
    "Incompatible version",
    "No such entry",
    "Invalid username",
    "Password and username not matched",
    "Orla disabled",
    "User quota not enough",
    "Disk is full",
    "Sync Folder is miss",
    "View missing/invalid",
    "no permission ",
    "pull event by path, but the path is missing",
    "connection about by setting flag",
    "Local Disk is full",
    "file locked or no permission",
    "ssl certificate verify fail",
    "ssl certificate changed",
    "permission is read-only",
    "no permission to access",
    "retry server download on local modified",
    "server enc share not mounted",
    "sync folder not mounted",
    "sync folder not mounted",
    "no access permission",
    "build number changed",
    "file too big",
    "IP is not allowed",
    "database id is changed",
    "Otp required",
    "user max tries",
    "Invalid otp",
    "Otp enforced",
    "Share quota full",
};
// Adding a code without adding its text, or the reverse, stops the build.
static_assert(sizeof(kTexts) / sizeof(kTexts[0]) == -ERR_MAX, "one text per code");

}  // namespace

const char* ErrorCodeText(int code) {
  // Anything outside 0..-41 gives the fallback text. For example, 3 and ERR_MAX (-42) are both
  // unknown, while -5 reads kTexts[5], "Protocal error".
  if (code > 0 || code <= ERR_MAX) {
    return "Unknown error";
  }
  return kTexts[-code];
}
