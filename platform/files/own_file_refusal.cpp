/*
 * Builds a reason an administrator can act on by looking at what stands at the path with lstat:
 * kind first, then owner.
 */
#include "platform/files/own_file_refusal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace platform {

std::string OwnFileRefusal(const std::string& path, int error) {
  struct stat st;
  // When even lstat fails, the caller's `error` is reported, not lstat's own.
  if (::lstat(path.c_str(), &st) != 0) return std::string("it cannot be opened (") + std::strerror(error) + ")";
  if (S_ISLNK(st.st_mode)) return "a link stands at its name";
  if (S_ISFIFO(st.st_mode)) return "a FIFO stands at its name";
  if (!S_ISREG(st.st_mode)) return "something that is no regular file stands at its name";
  // A regular file of this user falls through to the errno text.
  if (st.st_uid != ::geteuid()) {
    return "it belongs to user " + std::to_string(st.st_uid) + ", not to this user (" + std::to_string(::geteuid()) +
           ")";
  }
  return std::string("it cannot be opened (") + std::strerror(error) + ")";
}

}  // namespace platform
