#include "platform/device/device_reader.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <linux/fs.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "common/base/error_code.h"
#include "platform/device/uncached_reads.h"
#include "platform/snapshot/copy_lock.h"
#include "platform/snapshot/snapshot_registry.h"
#include "platform/volume/volume.h"

namespace platform {
namespace {

// A file or block device read from a position kept here, past the system's file cache.
class FileDeviceReader : public DeviceReader {
 public:
  FileDeviceReader(int fd, uint64_t length) : fd_(fd), length_(length), reads_(fd) {}
  ~FileDeviceReader() override { ::close(fd_); }

  uint64_t length() const override { return length_; }
  uint64_t position() const override { return position_; }
  void seek(uint64_t offset) override { position_ = offset; }

  DeviceRead read(void* buffer, size_t size, size_t* got, int* systemError) override {
    *got = 0;
    *systemError = 0;
    if (position_ >= length_) {
      return DeviceRead::kEnd;
    }
    if (size > length_ - position_) {
      size = static_cast<size_t>(length_ - position_);
    }
    auto* bytes = static_cast<char*>(buffer);
    while (*got < size) {
      const ssize_t n = reads_.read(bytes + *got, size - *got, position_ + *got);
      if (n < 0) {
        *systemError = errno;
        return DeviceRead::kFailed;
      }
      if (n == 0) {
        break;  // the file shrank under us: what was read stands
      }
      *got += static_cast<size_t>(n);
    }
    position_ += *got;
    return *got == 0 ? DeviceRead::kEnd : DeviceRead::kData;
  }

 private:
  int fd_;
  uint64_t length_;
  uint64_t position_ = 0;
  UncachedReads reads_;
};

int openFile(const std::string& path, std::unique_ptr<DeviceReader>* out,
             bool holdSnapshot = false) {
  // A snapshot's copy is a regular file of the provider's folder, never a link.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (holdSnapshot ? O_NOFOLLOW : 0));
  if (fd < 0) {
    return errno;
  }
  // A snapshot's copy being read is in use: the provider removes none that a reader holds
  // (platform/snapshot/copy_lock.h). Released when the descriptor closes. One that is being
  // removed, or was removed under the open, is not there to read.
  const int held = holdSnapshot ? HoldSnapshotCopy(fd, path) : ERR_OK;
  if (held != ERR_OK) {
    ::close(fd);
    return held == ERR_NOENT ? ENOENT : EBUSY;
  }
  struct stat st {};
  uint64_t length = 0;
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    return error;
  }
  if (S_ISBLK(st.st_mode)) {
    if (::ioctl(fd, BLKGETSIZE64, &length) != 0) {
      const int error = errno;
      ::close(fd);
      return error;
    }
  } else {
    length = static_cast<uint64_t>(st.st_size);
  }
  out->reset(new FileDeviceReader(fd, length));
  return 0;
}

// Disk N of "\\.\PhysicalDriveN"; -1 when the path is no such name.
int physicalDriveNumber(const std::string& path) {
  const std::string prefix = kPhysicalDrivePrefix;
  if (path.compare(0, prefix.size(), prefix) != 0 || path.size() == prefix.size() ||
      path.size() > prefix.size() + 4) {
    return -1;
  }
  int number = 0;
  for (size_t i = prefix.size(); i < path.size(); ++i) {
    if (path[i] < '0' || path[i] > '9') {
      return -1;
    }
    number = number * 10 + (path[i] - '0');
  }
  return number;
}

bool findDisk(int number, Disk* out) {
  std::vector<Disk> disks;
  if (ListDisks(&disks) != ERR_OK) {
    return false;
  }
  for (const Disk& disk : disks) {
    if (disk.index == number) {
      *out = disk;
      return true;
    }
  }
  return false;
}

// The copy of the registered snapshot whose device path is `path`, or "". A copy of the
// registry folder is one by its name, whether or not the folder can be listed: it is never read
// without being held.
std::string shadowCopyFile(const std::string& path) {
  const SnapshotRegistry registry(SnapshotRegistry::DefaultFolder());
  const size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find('.');
  if (dot != std::string::npos && IsSnapshotIdText(name.substr(0, dot)) &&
      path == registry.volumePath(name.substr(0, dot))) {
    return path;
  }
  std::vector<SnapshotRecord> records;
  if (registry.list(&records) != ERR_OK) {
    return "";
  }
  for (const SnapshotRecord& record : records) {
    if (!record.devicePath.empty() && record.devicePath == path) {
      return registry.volumePath(record.id);
    }
  }
  return "";
}

}  // namespace

std::string PhysicalDrivePath(int diskNumber) {
  return kPhysicalDrivePrefix + std::to_string(diskNumber);
}

int OpenDevice(const std::string& path, std::unique_ptr<DeviceReader>* out) {
  const int diskNumber = physicalDriveNumber(path);
  if (diskNumber >= 0) {
    Disk disk;
    if (!findDisk(diskNumber, &disk)) {
      return ENOENT;
    }
    return openFile(disk.path, out);
  }
  const std::string copy = shadowCopyFile(path);
  return copy.empty() ? openFile(path, out) : openFile(copy, out, /*holdSnapshot=*/true);
}

int DiskLength(int diskNumber, uint64_t* length) {
  Disk disk;
  if (!findDisk(diskNumber, &disk) || !disk.readable) {
    return ENOENT;
  }
  if (disk.length > 0) {
    *length = disk.length;
    return 0;
  }
  // A disk without a partition table has no length in the table's view: measure it.
  std::unique_ptr<DeviceReader> reader;
  const int error = openFile(disk.path, &reader);
  if (error != 0) {
    return error;
  }
  *length = reader->length();
  return 0;
}

}  // namespace platform
