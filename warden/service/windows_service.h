#pragma once

#include "common/value/pobject.h"

namespace WS {

// What the service host needs of a service object: bring it up, answer the desktop program's
// requests, bring it down. The host calls start once on the service thread before it listens,
// handle for one request at a time on that thread, and stop once when it ends (also after a
// failed start).
class WindowsService {
 public:
  WindowsService() = default;
  WindowsService(const WindowsService&) = delete;
  WindowsService& operator=(const WindowsService&) = delete;
  virtual ~WindowsService() = default;

  // Fills `response` (null on entry) for one request; the host sends it whatever this returns.
  virtual int handle(const PObject& request, PObject& response) = 0;
  // 0 when the service is up, -1 when a step failed (it has logged why).
  virtual int start() = 0;
  // Always 0.
  virtual int stop() = 0;
};

}  // namespace WS
