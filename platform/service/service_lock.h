#pragma once

#include <string>

#include "platform/files/unique_fd.h"
#include "platform/service/process_identity.h"

// The lock a service holds on a file of its data folder for its whole life, so that a second
// copy on that folder ends at once whatever a service manager's files say. It is an open file
// description lock, released only when the process has ended (or the holder is destroyed), and
// the file says who holds it (dir_service_files::IdentityText) so a manager can find the holder.

namespace platform {

// The lock file's name in the data folder.
constexpr const char kServiceLockFileName[] = "service.lock";

// The lock file of the data directory (platform/paths/data_directory.h).
std::string DataFolderLockPath();

class ServiceLock {
 public:
  ServiceLock() = default;
  ServiceLock(const ServiceLock&) = delete;
  ServiceLock& operator=(const ServiceLock&) = delete;

  // Takes the lock on `path` (a regular file, made 0600 when missing, a link not followed)
  // without waiting and writes the caller's identity into it. -EALREADY when another holds it,
  // and then the file is left as it was; -EPERM when the file belongs to another user, whose
  // lock would say nothing of this user's services.
  int Take(const std::string& path);
  // The same for the file `name` of the open folder `folder`.
  int Take(int folder, const std::string& name);

 private:
  UniqueFd m_fd;
};

// Whether a process holds the lock on `path`, tested without taking it: 0 and the holder as it
// wrote itself (pid 0 when it has not yet, the id alone without /proc), -ESRCH when none holds it
// or there is no file, another negative errno when it cannot be told.
int ReadLockHolder(const std::string& path, ProcessIdentity* holder);

// The holder of the lock on `path` proven to be the process it wrote itself as: the file is
// believed as by ReadLockHolder, the identity in it runs now (process_identity.h), and that process
// is among those the system lists holding a lock on the file. 0 and the holder; -ESRCH when none
// holds the lock; -EPERM when the holder is not proven (the file's identity is stale, incomplete,
// or names a process that holds no lock on it); another negative errno when it cannot be told.
int ProvenLockHolder(const std::string& path, ProcessIdentity* holder);

}  // namespace platform
