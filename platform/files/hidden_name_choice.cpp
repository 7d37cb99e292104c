/*
 * Picks a hidden name not yet used in an open folder: eight random bytes become sixteen lowercase
 * hex digits after kHiddenNamePrefix, and a name is returned only once fstatat finds nothing
 * there.
 */
#include "platform/files/hidden_name_choice.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>

#include "platform/files/hidden_record.h"

namespace platform {
namespace {

constexpr int kRandomBytes = 8;
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr int kNibbleBits = 4;
constexpr unsigned kNibbleMask = 0xF;

// A new hidden name: 0 or an errno value.
int RandomName(std::string* name) {
  unsigned char bytes[kRandomBytes];
  size_t got = 0;
  // getrandom may return fewer bytes than asked, or fail with EINTR; both are retried until all
  // eight are filled.
  while (got < sizeof(bytes)) {
    const ssize_t n = getrandom(bytes + got, sizeof(bytes) - got, 0);
    if (n < 0 && errno != EINTR) return errno;
    if (n > 0) got += static_cast<size_t>(n);
  }
  *name = kHiddenNamePrefix;
  for (unsigned char byte : bytes) {
    *name += kHexDigits[byte >> kNibbleBits];
    *name += kHexDigits[byte & kNibbleMask];
  }
  return 0;
}

}  // namespace

int FreeHiddenName(int folder, std::string* name) {
  for (int i = 0; i < kHiddenNameTries; ++i) {
    const int made = RandomName(name);
    if (made != 0) return made;
    struct stat st;
    // A link is not followed, so even a dangling link makes the name count as taken and another is
    // drawn.
    if (fstatat(folder, name->c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) continue;
    return errno == ENOENT ? 0 : errno;
  }
  return EEXIST;
}

}  // namespace platform
