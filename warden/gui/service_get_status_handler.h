#pragma once

#include <memory>

#include "warden/gui/service_handler.h"

// "get_status", polled by the desktop program about once a second: the agent's status and its
// content, with the last backup result, the transfer progress during a backup or restore, the
// activity entries newer than the request's "log_id" (when it has one) and the next scheduled
// backup added to the content. Answered from local state alone; always returns 0.
class ServiceGetStatusHandler : public ServiceHandler {
 public:
  // The most activity entries one answer carries (the log database keeps no more).
  static constexpr int kMaxLogs = 100;

  std::unique_ptr<ServiceHandler> create() const override {
    return std::make_unique<ServiceGetStatusHandler>();
  }
  int handle(const PObject& request, PObject& response) override;
};
