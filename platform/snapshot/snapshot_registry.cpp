#include "platform/snapshot/snapshot_registry.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "common/base/error_code.h"
#include "platform/files/durable_write.h"
#include "platform/files/parsed_file_cache.h"
#include "platform/paths/data_directory.h"
#include "platform/snapshot/storage_mark.h"
#include "platform/snapshot/write_failure.h"

namespace platform {
namespace {

constexpr const char* kShadowFolder = "shadow";
constexpr const char* kRecordSuffix = ".json";
constexpr const char* kVolumeSuffix = ".vol";
constexpr const char* kDigestSuffix = ".digest";
constexpr size_t kMaxRecordBytes = 64 * 1024;
// An Init looks up two records; a few more keep a backup's lookups from evicting each other.
constexpr size_t kKeptParsedRecords = 8;
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kRecordMode = 0644;

bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Records are looked up at every Init: one this thread read before is given again while its
// file has not been written since, and only its status is read (see parsed_file_cache.h).
int readRecord(const std::string& path, SnapshotRecord* out) {
  thread_local ParsedFileCache<SnapshotRecord> kept(kKeptParsedRecords);
  return kept.load(path, kMaxRecordBytes, SnapshotRecordFromJson, out);
}

// Creates `path` and any missing parent, each private to the agent.
bool makeFolders(const std::string& path) {
  for (size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (!part.empty() && mkdir(part.c_str(), kFolderMode) != 0 && errno != EEXIST) {
      return false;
    }
    if (slash == std::string::npos) {
      return true;
    }
  }
}

}  // namespace

std::string SnapshotRegistry::DefaultFolder() { return DataDirectory() + "/" + kShadowFolder; }

std::string SnapshotRegistry::recordPath(const std::string& id) const {
  return folder_ + "/" + id + kRecordSuffix;
}
std::string SnapshotRegistry::volumePath(const std::string& id) const {
  return folder_ + "/" + id + kVolumeSuffix;
}
std::string SnapshotRegistry::digestPath(const std::string& id) const {
  return folder_ + "/" + id + kDigestSuffix;
}

int SnapshotRegistry::list(std::vector<SnapshotRecord>* out, RegistryListing* how) const {
  out->clear();
  RegistryListing listing;
  DIR* dir = opendir(folder_.c_str());
  if (dir == nullptr) {
    if (how != nullptr) *how = listing;
    return errno == ENOENT ? ERR_OK : ERR_IO;
  }
  listing.folder = true;
  // Read through the listing's own descriptor: a file system mounted over the folder meanwhile
  // cannot lend its mark to what was listed.
  const int marked = ReadStorageMarkAt(dirfd(dir), &listing.mark);
  listing.markUnreadable = marked != ERR_OK && marked != ERR_NOENT;
  bool whole = true;
  std::vector<SnapshotRecord> records;
  for (errno = 0; whole; errno = 0) {
    const dirent* entry = readdir(dir);
    if (entry == nullptr) {
      whole = errno == 0;  // the end, or a folder that could not be read to it
      break;
    }
    const std::string name = entry->d_name;
    if (!endsWith(name, kRecordSuffix)) {
      continue;
    }
    const std::string id = name.substr(0, name.size() - std::string(kRecordSuffix).size());
    if (!IsSnapshotIdText(id)) {
      continue;
    }
    SnapshotRecord record;
    const std::string path = folder_ + "/" + name;
    // The file name must agree with the record, so one snapshot is never listed twice.
    if (readRecord(path, &record) == ERR_OK && record.id == id) {
      records.push_back(std::move(record));
      whole = records.size() <= kMaxRecords;
      continue;
    }
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 || errno != ENOENT) {
      listing.unreadable.push_back(path);  // removed meanwhile is not unreadable
    }
  }
  closedir(dir);
  if (how != nullptr) *how = listing;
  if (!whole) {
    return ERR_IO;
  }
  std::sort(records.begin(), records.end(), [](const SnapshotRecord& a, const SnapshotRecord& b) {
    return a.creationTime != b.creationTime ? a.creationTime < b.creationTime : a.id < b.id;
  });
  *out = std::move(records);
  return ERR_OK;
}

int SnapshotRegistry::find(const std::string& id, SnapshotRecord* out) const {
  if (!IsSnapshotIdText(id)) {
    return ERR_NOENT;
  }
  SnapshotRecord record;
  if (readRecord(recordPath(id), &record) != ERR_OK || record.id != id) {
    return ERR_NOENT;
  }
  *out = std::move(record);
  return ERR_OK;
}

bool SnapshotRegistry::keepsCopy(const SnapshotRecord& record) const {
  // Records of older versions say nothing of the method; their device path is the copy.
  return record.method != SnapshotRecord::kUnknown || record.devicePath == volumePath(record.id);
}

bool SnapshotRegistry::hasDigests(const std::string& id) const {
  struct stat st {};
  return stat(digestPath(id).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int SnapshotRegistry::makeFolder() const {
  if (!makeFolders(folder_)) return WriteFailure(errno);
  const int marked = MarkStorageFolder(folder_, nullptr);
  return marked == ERR_OK || marked == ERR_LOCAL_DISKFULL || marked == ERR_QUOTA ? marked : ERR_IO;
}

int SnapshotRegistry::write(const SnapshotRecord& record) const {
  if (!IsSnapshotIdText(record.id) || !IsSnapshotIdText(record.setId)) {
    return ERR_INVAL;
  }
  if (!makeFolders(folder_)) {
    return WriteFailure(errno);
  }
  const int error = ReplaceFile(recordPath(record.id), SnapshotRecordToJson(record), kRecordMode);
  if (error != 0) {
    return WriteFailure(error);
  }
  return ERR_OK;
}

}  // namespace platform
