#pragma once

// The I/O code relies on failed calls instead of signals: a write to a closed connection must
// fail with EPIPE and a write past the file-size limit with EFBIG, not end the process.
// Ignores SIGPIPE and SIGXFSZ for the whole process; call once at program start, before any
// thread is started.

namespace WS {

void ignoreIoSignals();

}  // namespace WS
