#pragma once

#include "common/kov/abort_flag.h"

// The stop question that long searches ask between their steps.
class Aborter {
 public:
  virtual ~Aborter() = default;
  virtual bool shouldAbort() = 0;
};

// Answers from a 32-bit flag that another thread raises (in the service, the agent's stop
// flag); a null pointer never aborts. The flag must outlive the aborter.
class FlagAborter : public Aborter {
 public:
  explicit FlagAborter(const int* flag) : flag_(flag) {}
  bool shouldAbort() override { return kov::abortRequested(flag_); }

 private:
  const int* flag_;
};
