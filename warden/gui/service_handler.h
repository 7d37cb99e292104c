#pragma once

#include <memory>

#include "common/value/pobject.h"

// Base of the handlers of the desktop program's loopback requests, one subclass per action.
// The registry keeps one instance of each class only to make fresh ones: every request gets a
// new handler from create, which handles it once and is then destroyed. Handlers keep no state
// between requests (the agent state, the queues and the databases hold it). They run on the
// service thread only.
class ServiceHandler {
 public:
  ServiceHandler() = default;
  ServiceHandler(const ServiceHandler&) = delete;
  ServiceHandler& operator=(const ServiceHandler&) = delete;
  virtual ~ServiceHandler() = default;

  // A new handler of the object's own class.
  virtual std::unique_ptr<ServiceHandler> create() const = 0;

  // Reads the request and writes members into the response (null on entry). 0 or more on
  // success, negative on failure; what was written before a failure is still sent.
  virtual int handle(const PObject& request, PObject& response) = 0;
};
