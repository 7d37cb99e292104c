#include "platform/files/file_signature.h"

#include <sys/stat.h>

#include <cerrno>
#include <ctime>

namespace platform {
namespace {

int64_t nanoseconds(const timespec& t) {
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

bool ReadFileSignature(const std::string& path, FileSignature* out) {
  // The clock is read before the status: a write after the status is stamped no earlier than
  // this (less one tick of the coarse clock both use), so a change time this far before it
  // cannot be stamped again by a later write.
  timespec now{};
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return false;
  }
  FileSignature signature;
  signature.device = static_cast<uint64_t>(st.st_dev);
  signature.inode = static_cast<uint64_t>(st.st_ino);
  signature.size = static_cast<uint64_t>(st.st_size);
  signature.modifiedNs = nanoseconds(st.st_mtim);
  signature.changedNs = nanoseconds(st.st_ctim);
  signature.settled = nanoseconds(now) - signature.changedNs >= kSignatureSettleNs &&
                      nanoseconds(now) - signature.modifiedNs >= kSignatureSettleNs;
  *out = signature;
  return true;
}

}  // namespace platform
