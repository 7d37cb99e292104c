#include "platform/volume/loop_backing.h"

#include <fcntl.h>
#include <linux/loop.h>
#include <linux/major.h>
#include <sys/ioctl.h>
#include <sys/sysmacros.h>

#include "platform/files/unique_fd.h"

namespace platform {

bool LoopBackingOf(const std::string& path, dev_t rdev, LoopBacking* out) {
  if (major(rdev) != LOOP_MAJOR) return false;
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) return false;
  loop_info64 info{};
  if (::ioctl(fd.get(), LOOP_GET_STATUS64, &info) != 0) return false;  // ENXIO: not bound
  // A device over part of its file (an offset, a size limit) is a partition's worth of the
  // disk, not the disk.
  if (info.lo_offset != 0 || info.lo_sizelimit != 0) return false;
  // The kernel encodes these numbers as it encodes st_dev and st_rdev.
  out->device = static_cast<dev_t>(info.lo_device);
  out->inode = static_cast<ino_t>(info.lo_inode);
  out->rdevice = static_cast<dev_t>(info.lo_rdevice);
  return true;
}

}  // namespace platform
