/*
 * Draws random bytes from getrandom, turns them into lower-case hex, and builds hidden names from
 * that hex, checking each candidate against the folder. FreeHiddenName uses RandomHex for each
 * try. FailedMakeLeftNothing decides, after a failed make, whether the name's record may go.
 */
#include "platform/files/restore_ledger/random_name_choice.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>

#include <vector>

#include "platform/files/entry_type.h"
#include "platform/files/restore_ledger/ledger_record.h"

namespace platform {
namespace {

// The random part of a hidden name: 64 bits.
constexpr size_t kRandomBytes = 8;
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr int kNibbleBits = 4;
constexpr unsigned kNibbleMask = 0xF;

}  // namespace

int RandomHex(size_t bytes, std::string* text) {
  std::vector<unsigned char> random(bytes);
  size_t got = 0;
  // Short reads are topped up until all bytes are in; EINTR retries, and any other error returns
  // at once.
  while (got < random.size()) {
    const ssize_t n = getrandom(random.data() + got, random.size() - got, 0);
    if (n < 0 && errno != EINTR) return errno;
    if (n > 0) got += static_cast<size_t>(n);
  }
  text->clear();
  // High nibble first, so byte 0xA7 becomes "a7" and 8 bytes give 16 characters.
  for (unsigned char byte : random) {
    *text += kHexDigits[byte >> kNibbleBits];
    *text += kHexDigits[byte & kNibbleMask];
  }
  return 0;
}

bool FailedMakeLeftNothing(int folder, const std::string& name, int error) {
  return error == EEXIST || EntryTypeAt(folder, name) == ENOENT;
}

int FreeHiddenName(int folder, std::string* name) {
  for (int i = 0; i < kHiddenNameTries; ++i) {
    std::string random;
    const int made = RandomHex(kRandomBytes, &random);
    if (made != 0) return made;
    *name = kHiddenNamePrefix + random;
    const int looked = EntryTypeAt(folder, *name);
    // A 0 means something already stands under the name, so a fresh random name is tried; ENOENT
    // means it is free.
    if (looked == 0) continue;
    return looked == ENOENT ? 0 : looked;
  }
  return EEXIST;
}

}  // namespace platform
