#include "platform/files/hidden_names.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "platform/files/durable_write.h"
#include "platform/files/folder_tree.h"
#include "platform/files/unique_fd.h"
#include "platform/files/windows_error.h"

namespace platform {
namespace {

// A record is five fields, each ended by a zero byte (no field can hold one): the operation,
// the drive folder, the folder below it, the hidden name, and the name it stands in for.
constexpr char kAdded = '+';
constexpr char kStruck = '-';
constexpr size_t kRecordFields = 5;
constexpr mode_t kLedgerMode = 0600;
constexpr int kRandomLength = 8;
constexpr int kNameTries = 32;
constexpr char kNameAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kReadChunk = 64 * 1024;

struct Entry {
  std::string root;
  std::string folder;
  std::string name;
};

bool operator<(const Entry& a, const Entry& b) {
  return std::tie(a.root, a.folder, a.name) < std::tie(b.root, b.folder, b.name);
}

std::string RecordOf(char op, const ContainedPath& where, const std::string& name, const std::string& original) {
  std::string record;
  for (const std::string& field : {std::string(1, op), where.root, where.relative, name, original}) {
    record += field;
    record += '\0';
  }
  return record;
}

std::string RandomName() {
  static thread_local std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<size_t> pick(0, sizeof(kNameAlphabet) - 2);
  std::string name = kHiddenNamePrefix;
  for (int i = 0; i < kRandomLength; ++i) name += kNameAlphabet[pick(random)];
  return name;
}

// The live entries of the ledger's bytes (a record cut short by a crash was never acted on).
std::map<Entry, std::string> LiveEntries(const std::string& bytes) {
  std::vector<std::string> fields;
  std::map<Entry, std::string> live;
  size_t start = 0;
  for (size_t end = bytes.find('\0'); end != std::string::npos; end = bytes.find('\0', start)) {
    fields.push_back(bytes.substr(start, end - start));
    start = end + 1;
    if (fields.size() < kRecordFields) continue;
    const Entry entry{fields[1], fields[2], fields[3]};
    if (fields[0] == std::string(1, kAdded)) live[entry] = fields[4];
    if (fields[0] == std::string(1, kStruck)) live.erase(entry);
    fields.clear();
  }
  return live;
}

// Handles one recorded name: true when it is dealt with (gone, given back, or never there).
bool SweepEntry(const Entry& entry, const std::string& original, int* first_error) {
  // Only names of the agent's own make: a ledger that says otherwise is not believed.
  if (entry.name.compare(0, sizeof(kHiddenNamePrefix) - 1, kHiddenNamePrefix) != 0) return true;
  UniqueFd parent;
  std::string leaf;
  const ContainedPath path{entry.root, entry.folder.empty() ? entry.name : entry.folder + "/" + entry.name};
  int rc = OpenParentBelow(path, &parent, &leaf);
  if (rc == kErrorPathNotFound) return true;
  struct stat st;
  if (rc == kErrorSuccess && fstatat(parent.get(), leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return true;
    rc = WindowsFileError(errno);
  }
  if (rc == kErrorSuccess && S_ISDIR(st.st_mode) && !original.empty()) {
    struct stat taken;
    if (fstatat(parent.get(), original.c_str(), &taken, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
      rc = renameat(parent.get(), leaf.c_str(), parent.get(), original.c_str()) == 0 ? kErrorSuccess
                                                                                     : WindowsFileError(errno);
      if (rc == kErrorSuccess) return true;
    }
  }
  if (rc == kErrorSuccess) {
    rc = DeleteTreeAt(parent.get(), leaf);
    if (rc == kErrorSuccess || rc == kErrorFileNotFound) return true;
  }
  if (*first_error == kErrorSuccess) *first_error = rc;
  return false;
}

}  // namespace

int HiddenNameLedger::append(const std::string& record) {
  bool made = true;
  UniqueFd fd(open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kLedgerMode));
  if (!fd.valid() && errno == EEXIST) {
    made = false;
    fd = UniqueFd(open(path_.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC));
  }
  if (!fd.valid()) return errno;
  int error = WriteAll(fd.get(), record);
  if (error == 0 && (made ? fsync(fd.get()) : fdatasync(fd.get())) != 0) error = errno;
  if (error == 0 && fd.reset() != 0) error = errno;
  if (error == 0 && made) error = SyncFolderOf(path_);
  return error;
}

int HiddenNameLedger::reserve(int folder, const ContainedPath& where, const std::string& original,
                              std::string* name) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (int i = 0; i < kNameTries; ++i) {
    *name = RandomName();
    struct stat st;
    if (fstatat(folder, name->c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) continue;
    if (errno != ENOENT) return errno;
    return append(RecordOf(kAdded, where, *name, original));
  }
  return EEXIST;
}

int HiddenNameLedger::strike(const ContainedPath& where, const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  return append(RecordOf(kStruck, where, name, std::string()));
}

int HiddenNameLedger::sweep() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string bytes;
  {
    UniqueFd fd(open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.valid()) return errno == ENOENT ? kErrorSuccess : WindowsFileError(errno);
    char chunk[kReadChunk];
    for (;;) {
      const ssize_t got = read(fd.get(), chunk, sizeof(chunk));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return WindowsFileError(errno);
      if (got == 0) break;
      bytes.append(chunk, static_cast<size_t>(got));
    }
  }
  int first_error = kErrorSuccess;
  std::string kept;
  for (const auto& live : LiveEntries(bytes)) {
    if (!SweepEntry(live.first, live.second, &first_error)) {
      kept += RecordOf(kAdded, {live.first.root, live.first.folder}, live.first.name, live.second);
    }
  }
  // The names left are written anew beside the ledger and take its place in one step.
  const std::string fresh = path_ + ".new";
  unlink(fresh.c_str());
  if (kept.empty()) {
    if (unlink(path_.c_str()) != 0 && errno != ENOENT) return WindowsFileError(errno);
    const int synced = SyncFolderOf(path_);
    return first_error != kErrorSuccess ? first_error : (synced == 0 ? kErrorSuccess : WindowsFileError(synced));
  }
  UniqueFd out(open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kLedgerMode));
  int error = out.valid() ? WriteAll(out.get(), kept) : errno;
  if (error == 0 && fsync(out.get()) != 0) error = errno;
  if (error == 0 && out.reset() != 0) error = errno;
  if (error == 0 && rename(fresh.c_str(), path_.c_str()) != 0) error = errno;
  if (error == 0) error = SyncFolderOf(path_);
  if (error != 0) unlink(fresh.c_str());
  if (first_error != kErrorSuccess) return first_error;
  return error == 0 ? kErrorSuccess : WindowsFileError(error);
}

}  // namespace platform
