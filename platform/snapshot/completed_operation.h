#pragma once

#include "platform/snapshot/snapshot_backend.h"

namespace platform {
namespace vss {

// An asynchronous step that was over before it was handed back: the Linux provider does its
// work inside the call and reports the outcome through the status.
class CompletedOperation : public AsyncOperation {
 public:
  explicit CompletedOperation(HResult status) : status_(status) {}
  HResult Wait(uint32_t) override { return kOk; }
  HResult QueryStatus(HResult* status) override {
    *status = status_;
    return kOk;
  }

 private:
  HResult status_;
};

}  // namespace vss
}  // namespace platform
