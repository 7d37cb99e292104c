#include "tests/support/private_mounts.h"

#include <sched.h>
#include <sys/mount.h>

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

}  // namespace testsupport
