#pragma once

#include <signal.h>

namespace host_test {

// A dispatcher that ran leaves the stop and interrogate signals ignored for the rest of the
// process; the test program goes on, so a test that runs one in-process puts them back to their
// default on its way out, and later tests' children take a SIGTERM again. Not copyable.
class DefaultControlsAfter {
 public:
  DefaultControlsAfter() = default;
  ~DefaultControlsAfter() {
    for (int signo : {SIGTERM, SIGINT, SIGHUP}) ::signal(signo, SIG_DFL);
  }
  DefaultControlsAfter(const DefaultControlsAfter&) = delete;
  DefaultControlsAfter& operator=(const DefaultControlsAfter&) = delete;
};

}  // namespace host_test
