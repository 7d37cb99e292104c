#pragma once

#include <cstddef>

#include "platform/service/manual_event.h"
#include "warden/service/windows_service.h"

// The service thread's loop over the loopback listener: accepts the desktop program's
// connections and reads all of them side by side (poll), each within its own time-out, and
// hands each request to the service once it has arrived whole, one at a time in the order they
// became whole. A handled request holds the loop, as the service expects; waiting for a slow
// peer's bytes never does. At most kMaxOpenConnections wait for their request: a new one
// beyond that drops the one that has been idle longest.
//
// Returns once `stop` is set: at once when idle, after the request in hand otherwise; every
// connection still open is closed then. Runs on the service thread; `listener` stays the
// caller's.

namespace WS {

constexpr size_t kMaxOpenConnections = 64;

void serveLoopback(int listener, const platform::ManualEvent& stop, WindowsService& service);

}  // namespace WS
