/*
 * Turns a hidden-name record into a ledger payload and back, and reads the file-system identity of
 * an open folder so it can be compared later. Numbers are written little endian at fixed widths,
 * and each text as a 2-byte length followed by its bytes. DecodeHiddenRecord reads the fields in
 * the order EncodeHiddenRecord writes them, so the two must change together. SetHiddenFolder fills
 * the fields that SameFileSystem compares, and HiddenRecordKey gives the key the ledger files each
 * record under.
 */
#include "platform/files/hidden_record.h"

#include <errno.h>
#include <sys/stat.h>
#include <sys/statfs.h>

#include <cstring>

#include "platform/files/volume_serial.h"

namespace platform {
namespace {

constexpr char kRecorded = '+';
constexpr char kStruck = '-';
constexpr int kBitsPerByte = 8;
constexpr uint64_t kByteMask = 0xFF;
// The largest length a 2-byte length field holds; EncodeHiddenRecord cuts longer texts to it.
constexpr size_t kMaxText = 0xFFFF;
// File systems whose inode numbers change on a remount, or when memory is short (statfs types).
constexpr uint64_t kFuseMagic = 0x65735546;
constexpr uint64_t kMsdosMagic = 0x4d44;
constexpr uint64_t kExfatMagic = 0x2011BAB0;

// Writes the low `bytes` bytes of `value`, least significant first: 0x0102 with bytes 2 gives 0x02
// then 0x01.
void PutNumber(uint64_t value, size_t bytes, std::string* out) {
  for (size_t i = 0; i < bytes; ++i) out->push_back(static_cast<char>((value >> (kBitsPerByte * i)) & kByteMask));
}

bool GetNumber(const std::string& in, size_t bytes, size_t* at, uint64_t* value) {
  // Fails without moving *at when fewer than `bytes` remain. Callers only advance *at by checked
  // amounts, so it never passes in.size() and the subtraction cannot wrap.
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
  // The second word goes in the high half: words {1, 2} give 0x0000000200000001.
  return (static_cast<uint64_t>(words[1]) << (kBitsPerByte * sizeof(uint32_t))) | words[0];
}

bool GetText(const std::string& in, size_t* at, std::string* text) {
  uint64_t length = 0;
  // A 2-byte length, then that many bytes, all of which must be present; a length of up to 65535
  // can be read.
  if (!GetNumber(in, sizeof(uint16_t), at, &length) || in.size() - *at < length) return false;
  text->assign(in, *at, length);
  *at += length;
  return true;
}

}  // namespace

int SetHiddenFolder(int folder, HiddenRecord* record) {
  struct stat st;
  struct statfs fs;
  if (fstat(folder, &st) != 0 || fstatfs(folder, &fs) != 0) return errno;
  record->device = st.st_dev;
  record->folder_inode = st.st_ino;
  record->fs_type = static_cast<uint64_t>(fs.f_type);
  record->fs_id = FileSystemId(fs);
  record->volume.clear();
  const int serial = VolumeSerialOf(folder, &record->volume);
  // ENODATA from VolumeSerialOf counts as success. Any other nonzero value is returned, with the
  // fields above already set.
  return serial == ENODATA ? 0 : serial;
}

bool SameFileSystem(const HiddenRecord& record, const HiddenRecord& here) {
  if (record.fs_type != here.fs_type) return false;
  // A volume serial on either side decides alone: both serials must match, so a record with a
  // serial never matches one without.
  if (!record.volume.empty() || !here.volume.empty()) return record.volume == here.volume;
  // For these types the id and inodes are not relied on, so without a serial they never match.
  if (record.fs_type == kFuseMagic || record.fs_type == kMsdosMagic || record.fs_type == kExfatMagic) return false;
  // Otherwise the id, the device and the folder's inode must all agree.
  return record.fs_id == here.fs_id && record.device == here.device && record.folder_inode == here.folder_inode;
}

bool IsHiddenName(const std::string& name) {
  // sizeof counts the terminating NUL, hence the - 1; a name shorter than the prefix compares
  // unequal.
  return name.compare(0, sizeof(kHiddenNamePrefix) - 1, kHiddenNamePrefix) == 0;
}

std::string EncodeHiddenRecord(const HiddenRecord& record, bool struck) {
  std::string out;
  out.push_back(struck ? kStruck : kRecorded);
  out.push_back(static_cast<char>(record.kind));
  for (uint64_t number :
       {record.device, record.fs_type, record.fs_id, record.folder_inode, record.inode, record.file_inode}) {
    PutNumber(number, sizeof(number), &out);
  }
  for (const std::string* text :
       {&record.folder.root, &record.folder.relative, &record.name, &record.original, &record.volume}) {
    // Paths and names are far shorter (a path is at most 4096 bytes).
    const size_t length = text->size() < kMaxText ? text->size() : kMaxText;
    PutNumber(length, sizeof(uint16_t), &out);
    out.append(*text, 0, length);
  }
  PutNumber(record.file_size, sizeof(record.file_size), &out);
  PutNumber(record.task, sizeof(record.task), &out);
  return out;
}

bool DecodeHiddenRecord(const std::string& payload, HiddenRecord* record, bool* struck) {
  if (payload.size() < 2 || (payload[0] != kRecorded && payload[0] != kStruck)) return false;
  *struck = payload[0] == kStruck;
  const uint8_t kind = static_cast<uint8_t>(payload[1]);
  // Only kind bytes from kStaging to kPlaceholder are accepted; any other byte rejects the
  // payload.
  if (kind < static_cast<uint8_t>(HiddenKind::kStaging) || kind > static_cast<uint8_t>(HiddenKind::kPlaceholder)) {
    return false;
  }
  record->kind = static_cast<HiddenKind>(kind);
  size_t at = 2;
  for (uint64_t* number : {&record->device, &record->fs_type, &record->fs_id, &record->folder_inode, &record->inode,
                           &record->file_inode}) {
    if (!GetNumber(payload, sizeof(*number), &at, number)) return false;
  }
  for (std::string* text : {&record->folder.root, &record->folder.relative, &record->name, &record->original}) {
    if (!GetText(payload, &at, text)) return false;
  }
  record->volume.clear();
  record->file_size = 0;
  record->task = 0;
  // Bytes left after the original name mean the longer tail is present. A payload that ends there
  // decodes with an empty volume, file_size 0 and task 0.
  record->marked = at < payload.size();
  if (!record->marked) return true;
  // When the tail is present it must be whole and end the payload exactly; a stray trailing byte
  // rejects it.
  return GetText(payload, &at, &record->volume) && GetNumber(payload, sizeof(record->file_size), &at, &record->file_size) &&
         GetNumber(payload, sizeof(record->task), &at, &record->task) && at == payload.size();
}

std::string HiddenRecordKey(const HiddenRecord& record) {
  std::string key;
  for (const std::string* text : {&record.folder.root, &record.folder.relative, &record.name}) {
    key += *text;
    // Each part ends in a NUL so parts cannot run together: folder parts ("a", "bc") key as
    // "a\0bc\0" and ("ab", "c") as "ab\0c\0".
    key += '\0';
  }
  return key;
}

}  // namespace platform
