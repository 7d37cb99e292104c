/*
 * Builds the visible names that a given-back entry may take beside its own, finds the first free
 * one, and tests whether a kept folder tree stayed untouched since it was moved. KeptFolderName
 * makes "<original> (kept by restore)", then " 2", " 3" up to kKeptNames. IsKeptName and
 * FreeKeptName try those numbers in order. KeptTreeUnchangedSinceMoved takes the top folder's
 * change time as the time of the move. It then walks below that folder within depth and entry
 * limits, and fails on any entry changed at or after that time or on another device.
 */
#include "platform/files/hidden/kept_entry.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "platform/files/entry_type.h"
#include "platform/files/folder_files.h"
#include "platform/files/unique_fd.h"

namespace platform {
namespace {

constexpr char kKeptSuffixStart[] = " (kept by restore";
constexpr unsigned char kUtf8ContinuationMask = 0xC0;
constexpr unsigned char kUtf8Continuation = 0x80;
constexpr uint64_t kNsPerSecond = 1000ull * 1000 * 1000;
// A kept tree deeper or larger than this is not walked for proof: it stays, visible.
constexpr int kMaxProofDepth = 64;
constexpr size_t kMaxProofEntries = 100000;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::string KeptSuffix(int number) {
  return std::string(kKeptSuffixStart) + (number > 1 ? " " + std::to_string(number) : "") + ")";
}

uint64_t NsOf(const struct timespec& time) {
  return static_cast<uint64_t>(time.tv_sec) * kNsPerSecond + static_cast<uint64_t>(time.tv_nsec);
}

// Whether everything below the open folder `folder` (on the device `device`) was last changed
// before `moved_ns`; `budget` counts the entries still allowed.
bool UnchangedBelow(int folder, dev_t device, uint64_t moved_ns, int depth, size_t* budget) {
  if (depth > kMaxProofDepth) return false;
  std::vector<FolderEntry> entries;
  if (ListFolder(folder, &entries) != 0) return false;
  for (const FolderEntry& entry : entries) {
    // The budget is shared by the whole recursion, so kMaxProofEntries bounds the entries of the
    // entire tree, not of each folder.
    if (*budget == 0) return false;
    --*budget;
    struct stat st;
    if (fstatat(folder, entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    // An entry on another device, such as a mount below, fails the proof. So does an entry whose
    // status changed at or after the move time, an equal time included.
    if (st.st_dev != device || NsOf(st.st_ctim) >= moved_ns) return false;
    if (!S_ISDIR(st.st_mode)) continue;
    UniqueFd below(openat(folder, entry.name.c_str(), kFolderFlags));
    if (!below.valid() || !UnchangedBelow(below.get(), device, moved_ns, depth + 1, budget)) return false;
  }
  return true;
}

}  // namespace

std::string KeptFolderName(const std::string& original, int number) {
  const std::string suffix = KeptSuffix(number);
  std::string name = original;
  if (name.size() + suffix.size() > NAME_MAX) {
    name.resize(NAME_MAX - suffix.size());
    // Not in the middle of a character.
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & kUtf8ContinuationMask) == kUtf8Continuation) {
      name.pop_back();
    }
    // With trailing continuation bytes gone, a last byte with its high bit set is a lead byte, so
    // it goes too. A complete multi-byte character at the cut is therefore dropped whole, while an
    // ASCII byte stays. For example, a 300-byte original is first cut to 237 bytes, since the
    // 18-byte suffix must fit in 255.
    if (!name.empty() && (static_cast<unsigned char>(name.back()) & kUtf8Continuation) != 0) name.pop_back();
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
    // A result of 0 means the name is taken, so the next number is tried. ENOENT means the name is
    // free, and it is left in *name. Any other error is returned as it is.
    return looked == ENOENT ? 0 : looked;
  }
  // When every number is taken, the result is EEXIST, and *name holds the last name tried.
  return EEXIST;
}

bool KeptTreeUnchangedSinceMoved(int folder, const std::string& name) {
  UniqueFd top(openat(folder, name.c_str(), kFolderFlags));
  struct stat st;
  if (!top.valid() || fstat(top.get(), &st) != 0) return false;
  const uint64_t moved = NsOf(st.st_ctim);
  // If the top folder's contents changed at or after its change time, it was altered after the
  // move, so the proof fails.
  if (NsOf(st.st_mtim) >= moved) return false;
  size_t budget = kMaxProofEntries;
  return UnchangedBelow(top.get(), st.st_dev, moved, 1, &budget);
}

}  // namespace platform
