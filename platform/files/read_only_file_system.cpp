/*
 * Reports a read-only mount from statvfs's ST_RDONLY flag, treating a failed call as writable.
 */
#include "platform/files/read_only_file_system.h"

#include <sys/statvfs.h>

namespace platform {

bool OnReadOnlyFileSystem(const std::string& path) {
  struct statvfs vfs {};
  return statvfs(path.c_str(), &vfs) == 0 && (vfs.f_flag & ST_RDONLY) != 0;
}

}  // namespace platform
