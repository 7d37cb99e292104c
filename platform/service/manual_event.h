#pragma once

// A manual-reset event over an eventfd: once set it stays set, so every waiter and every later
// look sees it. Its descriptor can join a poll() set (readable while set).
// Create() before use; Set, IsSet and Wait may then be called from any thread.
// Not copyable.

namespace platform {

class ManualEvent {
 public:
  ManualEvent() = default;
  ~ManualEvent();
  ManualEvent(const ManualEvent&) = delete;
  ManualEvent& operator=(const ManualEvent&) = delete;

  // 0, or a negative errno. An event created before is closed first (not set).
  int Create();
  bool IsCreated() const { return m_fd >= 0; }
  void Set();
  bool IsSet() const;
  // 1 when set, 0 when timeout_ms passed first, a negative errno on failure. A negative
  // timeout waits without limit.
  int Wait(int timeout_ms) const;
  // -1 before Create.
  int Fd() const { return m_fd; }
  void Close();

 private:
  int m_fd = -1;
};

}  // namespace platform
