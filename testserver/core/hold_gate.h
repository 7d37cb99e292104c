#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace testserver {

// Where requests wait: scripted delays and holds. A hold lasts until a release of its
// action (or of all), the server's stop, or the peer's departure; a delay until its time is
// up or the server stops. Thread-safe.
class HoldGate {
 public:
  enum class Outcome { kReleased, kStopped, kPeerGone };

  // How often a held request looks whether its peer is still there.
  static constexpr std::chrono::milliseconds kPeerCheck{50};

  // Blocks; `peer_gone` is asked every kPeerCheck.
  Outcome hold(const std::string& action, const std::function<bool()>& peer_gone);
  // Sleeps `ms`: false when the server stopped meanwhile.
  bool sleep(uint32_t ms);

  // Releases the requests of `action` held at this moment.
  void release(const std::string& action);
  void releaseAll();
  // Ends every wait, now and later.
  void stop();
  bool stopped() const;

  size_t heldCount() const;
  // Waits until at least `count` requests are held: false after `timeout`.
  bool waitForHeld(size_t count, std::chrono::milliseconds timeout) const;

 private:
  mutable std::mutex m_lock;
  mutable std::condition_variable m_changed;
  std::map<std::string, uint64_t> m_released;  // release generation per action
  uint64_t m_released_all = 0;
  size_t m_held = 0;
  bool m_stopped = false;
};

}  // namespace testserver
