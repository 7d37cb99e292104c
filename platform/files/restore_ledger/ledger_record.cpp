#include "platform/files/restore_ledger/ledger_record.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <utility>

#include "platform/files/file_system_magic.h"
#include "platform/files/restore_ledger/random_name_choice.h"
#include "platform/files/unique_fd.h"
#include "platform/files/volume_serial.h"

namespace platform {
namespace {

constexpr char kRecorded = '+';
constexpr char kStruck = '-';
constexpr int kBitsPerByte = 8;
constexpr uint64_t kByteMask = 0xFF;
constexpr size_t kMaxText = 0xFFFF;
// A placeholder's content: random bytes as hex, so that it is text a user sees as such, and
// long enough that no file of the user's holds it by chance.
constexpr size_t kContentBytes = 16;
constexpr int kReadFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr uint64_t kNsPerSecond = 1000ull * 1000 * 1000;
// The coarsest time a file system here keeps (FAT's and exFAT's 2 seconds): a file's time may be
// this much before the moment it was made.
constexpr uint64_t kTimeGrainNs = 2 * kNsPerSecond;

uint64_t NsOf(const struct timespec& time) {
  return static_cast<uint64_t>(time.tv_sec) * kNsPerSecond + static_cast<uint64_t>(time.tv_nsec);
}

// Whether the empty file `st` was made when the placeholder `record` was recorded.
bool MadeAtRecord(const LedgerRecord& record, const struct stat& st) {
  const uint64_t changed = NsOf(st.st_mtim);
  return record.recorded_ns != 0 && changed + kTimeGrainNs >= record.recorded_ns &&
         changed <= record.recorded_ns + kPlaceholderMadeWithinNs;
}

void PutNumber(uint64_t value, size_t bytes, std::string* out) {
  for (size_t i = 0; i < bytes; ++i) out->push_back(static_cast<char>((value >> (kBitsPerByte * i)) & kByteMask));
}

bool GetNumber(const std::string& in, size_t bytes, size_t* at, uint64_t* value) {
  if (in.size() - *at < bytes) return false;
  *value = 0;
  for (size_t i = 0; i < bytes; ++i) {
    *value |= static_cast<uint64_t>(static_cast<unsigned char>(in[*at + i])) << (kBitsPerByte * i);
  }
  *at += bytes;
  return true;
}

// The two words of the file system's id as one number (0 where the file system has none, as FUSE).
uint64_t FileSystemId(const struct statfs& fs) {
  uint32_t words[2];
  static_assert(sizeof(words) == sizeof(fs.f_fsid), "f_fsid is two 32-bit words");
  std::memcpy(words, &fs.f_fsid, sizeof(words));
  return (static_cast<uint64_t>(words[1]) << (kBitsPerByte * sizeof(uint32_t))) | words[0];
}

bool GetText(const std::string& in, size_t* at, std::string* text) {
  uint64_t length = 0;
  if (!GetNumber(in, sizeof(uint16_t), at, &length) || in.size() - *at < length) return false;
  text->assign(in, *at, length);
  *at += length;
  return true;
}

// Reads up to `limit` bytes of `fd` into *bytes: 0 or an errno value.
int ReadUpTo(int fd, size_t limit, std::string* bytes) {
  bytes->assign(limit, '\0');
  size_t got = 0;
  while (got < limit) {
    const ssize_t n = read(fd, &(*bytes)[got], limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes->resize(got);
  return 0;
}

}  // namespace

int NewPlaceholderContent(std::string* content) { return RandomHex(kContentBytes, content); }

bool StagingMarkHolds(int staging, const LedgerRecord& record) {
  if (record.content.empty()) return false;
  UniqueFd mark(openat(staging, kStagingMarkName, kReadFlags));
  std::string bytes;
  return mark.valid() && ReadUpTo(mark.get(), record.content.size() + 1, &bytes) == 0 && bytes == record.content;
}

void RemovePartMark(int staging, const LedgerRecord& record) {
  if (record.content.empty()) return;
  UniqueFd mark(openat(staging, kStagingMarkName, kReadFlags));
  std::string bytes;
  if (!mark.valid() || ReadUpTo(mark.get(), record.content.size() + 1, &bytes) != 0) return;
  if (bytes.size() <= record.content.size() && record.content.compare(0, bytes.size(), bytes) == 0) {
    unlinkat(staging, kStagingMarkName, 0);
  }
}

int LookAtPlaceholder(int folder, const LedgerRecord& record, PlaceholderLook* look, UniqueFd* held) {
  *look = PlaceholderLook::kOther;
  struct stat st;
  if (fstatat(folder, record.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return 0;
  // Opened once, and all that proves it is read from that descriptor: the name may meanwhile hold
  // another entry, which the caller then tells apart by the one held.
  UniqueFd file(openat(folder, record.name.c_str(), kReadFlags));
  if (!file.valid()) return errno == ELOOP ? 0 : errno;
  if (fstat(file.get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return 0;
  if (st.st_size == 0) {
    // Its time alone proves it only on the very file system recorded: another volume at the
    // place may hold a user's empty file of that time.
    FileSystemIdentity here;
    const bool same = FileSystemIdentityOf(folder, &here) == 0 && SameFileSystem(record.place, here);
    *look = !record.content.empty() && same && MadeAtRecord(record, st) ? PlaceholderLook::kProven
                                                                        : PlaceholderLook::kUnproven;
  } else if (!record.content.empty() && static_cast<uint64_t>(st.st_size) <= record.content.size()) {
    std::string bytes;
    // One byte past the content tells a file that grew since its size was read.
    const int read_error = ReadUpTo(file.get(), record.content.size() + 1, &bytes);
    if (read_error != 0) return read_error;
    if (bytes == record.content) {
      *look = PlaceholderLook::kProven;
    } else if (bytes.size() <= record.content.size() &&
               (bytes.find_first_not_of('\0') == std::string::npos || record.content.compare(0, bytes.size(), bytes) == 0)) {
      *look = PlaceholderLook::kUnproven;
    }
  }
  if (held != nullptr) *held = std::move(file);
  return 0;
}

uint64_t BirthTimeOf(int fd) {
  struct statx st;
  // A time that never changes for the entry: its drive need not be asked.
  if (statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_BTIME, &st) != 0 ||
      (st.stx_mask & STATX_BTIME) == 0) {
    return 0;
  }
  return static_cast<uint64_t>(st.stx_btime.tv_sec) * kNsPerSecond + st.stx_btime.tv_nsec;
}

uint64_t RecordTimeNow() {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return NsOf(now);
}

int FileSystemIdentityOf(int folder, FileSystemIdentity* identity) {
  struct stat st;
  struct statfs fs;
  if (fstat(folder, &st) != 0 || fstatfs(folder, &fs) != 0) return errno;
  identity->device = st.st_dev;
  identity->folder_inode = st.st_ino;
  identity->fs_type = static_cast<uint64_t>(fs.f_type);
  identity->fs_id = FileSystemId(fs);
  identity->volume.clear();
  const int serial = VolumeSerialOf(folder, &identity->volume);
  return serial == ENODATA ? 0 : serial;
}

bool SameFileSystem(const FileSystemIdentity& record, const FileSystemIdentity& here) {
  if (record.fs_type != here.fs_type) return false;
  if (!record.volume.empty() || !here.volume.empty()) return record.volume == here.volume;
  if (!KeepsEntryNumbers(record.fs_type)) return false;
  return record.fs_id == here.fs_id && record.device == here.device && record.folder_inode == here.folder_inode;
}

bool IsHiddenName(const std::string& name) {
  return name.compare(0, sizeof(kHiddenNamePrefix) - 1, kHiddenNamePrefix) == 0;
}

std::string EncodeLedgerRecord(const LedgerRecord& record, bool struck) {
  std::string out;
  out.push_back(struck ? kStruck : kRecorded);
  out.push_back(static_cast<char>(record.kind));
  for (uint64_t number :
       {record.place.device, record.place.fs_type, record.place.fs_id, record.place.folder_inode, record.inode,
        record.file_inode}) {
    PutNumber(number, sizeof(number), &out);
  }
  for (const std::string* text :
       {&record.folder.root, &record.folder.relative, &record.name, &record.original, &record.place.volume}) {
    // Paths and names are far shorter (a path is at most 4096 bytes).
    const size_t length = text->size() < kMaxText ? text->size() : kMaxText;
    PutNumber(length, sizeof(uint16_t), &out);
    out.append(*text, 0, length);
  }
  PutNumber(record.file_size, sizeof(record.file_size), &out);
  PutNumber(record.task, sizeof(record.task), &out);
  const size_t length = record.content.size() < kMaxText ? record.content.size() : kMaxText;
  PutNumber(length, sizeof(uint16_t), &out);
  out.append(record.content, 0, length);
  PutNumber(record.recorded_ns, sizeof(record.recorded_ns), &out);
  PutNumber(record.entry_changed_ns, sizeof(record.entry_changed_ns), &out);
  PutNumber(record.entry_mount, sizeof(record.entry_mount), &out);
  const size_t boot_length = record.boot.size() < kMaxText ? record.boot.size() : kMaxText;
  PutNumber(boot_length, sizeof(uint16_t), &out);
  out.append(record.boot, 0, boot_length);
  out.push_back(record.said_away ? 1 : 0);
  PutNumber(record.born_ns, sizeof(record.born_ns), &out);
  return out;
}

bool DecodeLedgerRecord(const std::string& payload, LedgerRecord* record, bool* struck) {
  if (payload.size() < 2 || (payload[0] != kRecorded && payload[0] != kStruck)) return false;
  *struck = payload[0] == kStruck;
  const uint8_t kind = static_cast<uint8_t>(payload[1]);
  if (kind < static_cast<uint8_t>(LedgerRecordKind::kStaging) || kind > static_cast<uint8_t>(LedgerRecordKind::kGivenBack)) {
    return false;
  }
  record->kind = static_cast<LedgerRecordKind>(kind);
  size_t at = 2;
  FileSystemIdentity& place = record->place;
  for (uint64_t* number : {&place.device, &place.fs_type, &place.fs_id, &place.folder_inode, &record->inode,
                           &record->file_inode}) {
    if (!GetNumber(payload, sizeof(*number), &at, number)) return false;
  }
  for (std::string* text : {&record->folder.root, &record->folder.relative, &record->name, &record->original}) {
    if (!GetText(payload, &at, text)) return false;
  }
  place.volume.clear();
  record->file_size = 0;
  record->task = 0;
  record->content.clear();
  record->recorded_ns = 0;
  record->entry_changed_ns = 0;
  record->entry_mount = 0;
  record->boot.clear();
  record->said_away = false;
  record->born_ns = 0;
  record->marked = at < payload.size();
  if (!record->marked) return true;
  if (!GetText(payload, &at, &place.volume) || !GetNumber(payload, sizeof(record->file_size), &at, &record->file_size) ||
      !GetNumber(payload, sizeof(record->task), &at, &record->task)) {
    return false;
  }
  // Records written before a placeholder's content was kept end here.
  if (at < payload.size() && (!GetText(payload, &at, &record->content) ||
                              !GetNumber(payload, sizeof(record->recorded_ns), &at, &record->recorded_ns))) {
    return false;
  }
  // Records written before the user's entry was kept end here.
  if (at < payload.size() &&
      (!GetNumber(payload, sizeof(record->entry_changed_ns), &at, &record->entry_changed_ns) ||
       !GetNumber(payload, sizeof(record->entry_mount), &at, &record->entry_mount) ||
       !GetText(payload, &at, &record->boot))) {
    return false;
  }
  // Records written before the wait was kept end here.
  uint64_t said = 0;
  if (at < payload.size() && !GetNumber(payload, 1, &at, &said)) return false;
  record->said_away = said != 0;
  // Records written before the birth time was kept end here.
  if (at < payload.size() && !GetNumber(payload, sizeof(record->born_ns), &at, &record->born_ns)) return false;
  return at == payload.size();
}

std::string LedgerRecordKey(const LedgerRecord& record) {
  std::string key;
  for (const std::string* text : {&record.folder.root, &record.folder.relative, &record.name}) {
    key += *text;
    key += '\0';
  }
  return key;
}

}  // namespace platform
