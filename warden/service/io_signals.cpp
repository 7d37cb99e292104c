/*
 * Ignored dispositions are process-wide and stay ignored across fork and exec.
 */
#include "warden/service/io_signals.h"

#include <signal.h>

namespace WS {

void ignoreIoSignals() {
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace WS
