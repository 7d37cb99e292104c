/*
 * Names, recognises and writes the files that hold raw copies of disk areas. copyDiskArea builds
 * the name with diskAreaFileName and checks the task uuid with isSafeTaskUuid. It then opens the
 * physical drive and a fresh file and copies piece by piece, checking the stop signal before each
 * piece. isDiskAreaFileName parses the same name form back from its end. A copy that fails or is
 * stopped deletes its file.
 */
#include "warden/engine/backup/disk_area_file.h"

#include <cerrno>
#include <cinttypes>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/device/device_reader.h"
#include "platform/files/durable_write.h"
#include "platform/files/move_file.h"
#include "platform/files/private_file.h"
#include "platform/files/unique_fd.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/log/log.h"

namespace {

constexpr const char* kComponent = "snapshot";
// snprintf cuts longer names to fit rather than writing past the buffer.
constexpr size_t kMaxFileNameChars = 999;
constexpr unsigned kAreaFileMode = 0600;
// Areas are copied a piece at a time: a buffer as large as the largest area (16 MiB) would be
// zeroed and faulted in at every snapshot, which on some machines costs more than the copy.
constexpr uint64_t kCopyPieceBytes = 0x100000;

}  // namespace

bool isSafeTaskUuid(const std::string& task_uuid) {
  if (task_uuid.empty()) return false;
  for (const char c : task_uuid) {
    // Only ASCII letters, digits, '-' and '_' pass, so a uuid cannot bring a path separator or '.'
    // into the file name.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool isDiskAreaFileName(const std::string& name) {
  // Five numbers from the end, the uuid before them (which may hold '_' itself).
  constexpr int kNumbers = 5;
  constexpr int kSignedNumber = 2;  // the disk number: version, time, disk, start, end
  size_t end = name.size();
  // Fields are read from the right, and each rfind finds the '_' before the current field. For
  // "ab_c_7_1700_-1_0_4096" the fields are 4096, 0, -1 (signed), 1700 and 7, and the prefix "ab_c"
  // goes to isSafeTaskUuid.
  for (int field = kNumbers - 1; field >= 0; --field) {
    // When end is 0, rfind can only find a '_' at position 0, and the sep + 1 >= end test then
    // refuses the name.
    const size_t sep = name.rfind('_', end == 0 ? 0 : end - 1);
    if (sep == std::string::npos || sep + 1 >= end) return false;
    size_t first = sep + 1;
    // Only the disk field may carry a leading minus, matching the %d it is written with; a lone
    // '-' is refused by the next test.
    if (field == kSignedNumber && name[first] == '-') ++first;
    if (first >= end) return false;
    for (size_t i = first; i < end; ++i) {
      if (name[i] < '0' || name[i] > '9') return false;
    }
    end = sep;
  }
  return isSafeTaskUuid(name.substr(0, end));
}

std::string diskAreaFileName(const DiskAreaFileNaming& naming, int disk_number, uint64_t start,
                             uint64_t end) {
  char name[kMaxFileNameChars + 1];
  std::snprintf(name, sizeof(name), "%s/%s_%" PRIu64 "_%u_%d_%" PRIu64 "_%" PRIu64,
                naming.data_dir.c_str(), naming.task_uuid.c_str(), naming.version_id,
                naming.create_time, disk_number, start, end);
  return name;
}

int copyDiskArea(const DiskAreaFileNaming& naming, int disk_number, uint64_t start, uint64_t end,
                 const RunStopCheck& stop, std::string* path) {
  const std::string device = platform::PhysicalDrivePath(disk_number);
  *path = diskAreaFileName(naming, disk_number, start, end);
  WLOG_INFO(kComponent, "CreateDiskFile: '%s' %" PRIu64 " %" PRIu64 " to '%s'\n", device.c_str(),
            start, end, path->c_str());
  // The path is filled in before this test, so the caller gets the name even when the uuid is
  // refused and nothing is created.
  if (!isSafeTaskUuid(naming.task_uuid)) {
    WLOG_ERROR(kComponent, "Task uuid '%s' cannot name a file\n", naming.task_uuid.c_str());
    return kDiskAreaFailed;
  }
  // The buffer holds at most one piece and less for a smaller area; for start == end the loop
  // never runs and an empty file is left.
  std::vector<char> buffer(static_cast<size_t>(std::min(end - start, kCopyPieceBytes)));
  std::unique_ptr<platform::DeviceReader> reader;
  const int open_error = platform::OpenDevice(device, &reader);
  if (open_error != 0) {
    WLOG_ERROR(kComponent, "CreateFile for '%s' failed, %d\n", device.c_str(), open_error);
    return kDiskAreaFailed;
  }
  const platform::UniqueFd file(platform::CreateFileAfresh(*path, kAreaFileMode));
  if (!file.valid()) {
    WLOG_ERROR(kComponent, "CreateFile for '%s' failed, %d\n", path->c_str(), errno);
    return kDiskAreaFailed;
  }
  // Reading starts at the area's first byte; position follows the reader by adding each read's
  // count.
  reader->seek(start);
  int result = kDiskAreaCopied;
  uint64_t position = start;
  while (position < end) {
    if (stop.shouldStop()) {
      result = kDiskAreaStopped;
      break;
    }
    // Each read asks for the rest of the area or one buffer, whichever is less; a short read only
    // advances position by what came back.
    const size_t want = static_cast<size_t>(std::min<uint64_t>(end - position, buffer.size()));
    size_t got = 0;
    int error = 0;
    const platform::DeviceRead read = reader->read(buffer.data(), want, &got, &error);
    // An end of device leaves result as copied, so the file is kept, shorter than the area.
    if (read == platform::DeviceRead::kEnd) {
      WLOG_ERROR(kComponent, "EOF occurs, dwRead is %zu\n", got);
      break;
    }
    if (read == platform::DeviceRead::kFailed) {
      WLOG_ERROR(kComponent, "ReadFile '%s' failed on %" PRIu64 ", %d\n", device.c_str(),
                 position, error);
      result = kDiskAreaFailed;
      break;
    }
    size_t written = 0;
    // WriteAll reports how much it wrote before failing; that count only chooses which log line is
    // written.
    const int write_error = platform::WriteAll(file.get(), buffer.data(), got, &written);
    if (write_error != 0) {
      if (written == 0) {
        WLOG_ERROR(kComponent, "WriteFile '%s' failed, %d\n", path->c_str(), write_error);
      } else {
        WLOG_ERROR(kComponent, "WriteFile not complete dwRead=%zu, dwWrite=%zu\n", got, written);
      }
      result = kDiskAreaFailed;
      break;
    }
    position += got;
  }
  if (result != kDiskAreaCopied) {
    // The interval is read from the drive instead; a partial copy would only take up space.
    platform::DeleteFile(*path);
  }
  return result;
}
