#pragma once

#include <sys/types.h>

#include <string>
#include <thread>

namespace platform {

// The machine-wide lock that lets one copy of the desktop program run at a time, whoever
// starts it. An abstract-namespace Unix socket stands in for the global named mutex: binding
// the name takes the lock, the kernel drops it with the socket when the owner ends, however it
// ends, and a later copy that finds the name taken connects to it and learns from the peer's
// credentials (SO_PEERCRED) which user owns it.
//
// Not copyable; acquire and release on one thread. While owned, a thread of the lock accepts
// and closes the probes of later copies so that its queue never fills.
class InstanceLock {
 public:
  // The name of the running GUI's global mutex.
  static constexpr const char kDefaultName[] = "Global\\velmarin-harbrix-agent";
  // Environment variable that replaces the default name, so tests can run side by side.
  static constexpr const char kNameVariable[] = "HARBRIX_INSTANCE_LOCK";
  // Longest name: the abstract socket address holds 107 bytes after its leading zero byte.
  static constexpr size_t kMaxNameBytes = 107;

  enum class State {
    kOwned,              // this object holds the lock now
    kHeldByThisUser,     // another process of this user holds it
    kHeldByAnotherUser,  // a process of another user holds it
    kFailed,             // it could be neither taken nor probed (errno tells why)
  };

  // kNameVariable when set and non-empty, else kDefaultName.
  static std::string DefaultName();

  explicit InstanceLock(std::string name);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock, or finds out who holds it. Calling it while owned returns kOwned.
  State Acquire();
  // Gives the lock up; nothing when not owned.
  void Release();
  bool owned() const { return socket_ >= 0; }
  // After kHeldByThisUser or kHeldByAnotherUser: the holder's user id.
  uid_t holder_uid() const { return holder_uid_; }

 private:
  State Probe();
  void AcceptProbes();

  std::string name_;
  int socket_ = -1;    // the bound, listening socket while owned
  int wake_fd_ = -1;   // eventfd that ends the accepting thread
  uid_t holder_uid_ = static_cast<uid_t>(-1);
  std::thread acceptor_;
};

}  // namespace platform
