#include "platform/files/restore_ledger/kept_entry.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>

#include "platform/files/entry_type.h"

namespace platform {
namespace {

constexpr char kKeptSuffixStart[] = " (kept by restore";
constexpr unsigned char kUtf8ContinuationMask = 0xC0;
constexpr unsigned char kUtf8Continuation = 0x80;

std::string KeptSuffix(int number) {
  return std::string(kKeptSuffixStart) + (number > 1 ? " " + std::to_string(number) : "") + ")";
}

}  // namespace

std::string KeptFolderName(const std::string& original, int number) {
  const std::string suffix = KeptSuffix(number);
  std::string name = original;
  if (name.size() + suffix.size() > NAME_MAX) {
    // Not in the middle of a character: one whose bytes the cut runs through goes whole, one that
    // ends right at it stays.
    size_t cut = NAME_MAX - suffix.size();
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & kUtf8ContinuationMask) == kUtf8Continuation) --cut;
    name.resize(cut);
  }
  return name + suffix;
}

bool IsKeptName(const std::string& name, const std::string& original) {
  for (int number = 1; number <= kKeptNames; ++number) {
    if (name == KeptFolderName(original, number)) return true;
  }
  return false;
}

int FreeKeptName(int folder, const std::string& original, std::string* name) {
  for (int number = 1; number <= kKeptNames; ++number) {
    *name = KeptFolderName(original, number);
    // Whether the name is taken asks its drive nothing: a mount point there may not answer.
    const int looked = EntryTypeAt(folder, *name);
    if (looked == 0) continue;
    return looked == ENOENT ? 0 : looked;
  }
  return EEXIST;
}

}  // namespace platform
