#include "tests/support/private_mounts.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tests/support/process.h"

namespace testsupport {

bool keepMountsPrivate() {
  static const bool kPrivate = [] {
    if (::unshare(CLONE_NEWNS) != 0) return false;
    // A copy of a shared root would still send what is mounted here to the machine's namespace;
    // a slave one takes the machine's mounts and sends nothing back.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_SLAVE, nullptr) == 0;
  }();
  return kPrivate;
}

namespace {

// The errno of the first step that failed in a child that makes its own mount namespace and
// its root private, as `unshare -m` does; 0 when both worked.
int privateNamespaceProbe() {
  const pid_t child = ::fork();
  if (child < 0) return errno;
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0) ::_exit(errno & 0xff);
    ::_exit(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 ? 0 : errno & 0xff);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return errno;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : ECHILD;
}

}  // namespace

std::string whyNoPrivateMountNamespace() {
  static const std::string kWhy = []() -> std::string {
    if (::geteuid() != 0) return "a private mount namespace needs root";
    if (!haveProgram("unshare")) return "a private mount namespace needs the unshare program";
    const int error = privateNamespaceProbe();
    if (error == 0) return std::string();
    return std::string("no private mount namespace here (a root that is not a mount point, as in a chroot?): ") +
           std::strerror(error);
  }();
  return kWhy;
}

}  // namespace testsupport
