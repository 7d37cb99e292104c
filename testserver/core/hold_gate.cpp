/*
 * Parks request threads until a release of their action or of all, a stop, or the peer's
 * departure, and runs scripted sleeps that a stop cuts short. Releases are counters: a hold notes
 * them when it starts and ends once either has moved, so a release frees only holds already
 * waiting. The shared condition variable is notified on every change, including the held count
 * that waitForHeld watches.
 */
#include "testserver/core/hold_gate.h"

namespace testserver {
namespace {

uint64_t generationOf(const std::map<std::string, uint64_t>& released, const std::string& action) {
  auto it = released.find(action);
  return it == released.end() ? 0 : it->second;
}

}  // namespace

HoldGate::Outcome HoldGate::hold(const std::string& action, const std::function<bool()>& peer_gone) {
  std::unique_lock<std::mutex> guard(m_lock);
  // Example: release("x") moves the counter of "x" from 0 to 1, ending holds that noted 0.
  const uint64_t own_start = generationOf(m_released, action);
  const uint64_t all_start = m_released_all;
  ++m_held;
  m_changed.notify_all();
  Outcome outcome = Outcome::kReleased;
  for (;;) {
    // Stop is checked before release, so a hold that is both stopped and released reports
    // kStopped.
    if (m_stopped) {
      outcome = Outcome::kStopped;
      break;
    }
    if (generationOf(m_released, action) != own_start || m_released_all != all_start) break;
    // Wakes on any notify or after kPeerCheck; peer_gone is then asked with the lock dropped, so
    // it may block without stalling the gate.
    m_changed.wait_for(guard, kPeerCheck);
    guard.unlock();
    const bool gone = peer_gone && peer_gone();
    guard.lock();
    if (gone) {
      outcome = Outcome::kPeerGone;
      break;
    }
  }
  --m_held;
  m_changed.notify_all();
  return outcome;
}

bool HoldGate::sleep(uint32_t ms) {
  std::unique_lock<std::mutex> guard(m_lock);
  // The predicate makes a stop end the sleep early; the result is negated so a sleep that ran its
  // full time returns true.
  return !m_changed.wait_for(guard, std::chrono::milliseconds(ms), [&] { return m_stopped; });
}

void HoldGate::release(const std::string& action) {
  std::lock_guard<std::mutex> guard(m_lock);
  ++m_released[action];
  m_changed.notify_all();
}

void HoldGate::releaseAll() {
  std::lock_guard<std::mutex> guard(m_lock);
  ++m_released_all;
  m_changed.notify_all();
}

void HoldGate::stop() {
  std::lock_guard<std::mutex> guard(m_lock);
  m_stopped = true;
  m_changed.notify_all();
}

bool HoldGate::stopped() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_stopped;
}

size_t HoldGate::heldCount() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_held;
}

bool HoldGate::waitForHeld(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> guard(m_lock);
  return m_changed.wait_for(guard, timeout, [&] { return m_held >= count; });
}

}  // namespace testserver
