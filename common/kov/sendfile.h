#pragma once

#include <cstdint>

#include "common/kov/io_base.h"
#include "common/kov/socket.h"

namespace kov {

// Sends up to `length` bytes of `file` from `offset` on the socket without copying them
// through user space; the file position is not used or moved. One sendfile(2): on a
// non-blocking socket it may send fewer bytes than asked. The bytes sent (0 at the end of
// the file or for length 0), or -1 with errno set (EAGAIN when the socket is full).
// A peer that closed gives EPIPE; the process must ignore SIGPIPE, as sendfile(2) cannot
// be told not to raise it.
int64_t sys_sendfile(socket_type s, IOBase::file_type file, uint64_t offset, uint64_t length);

}  // namespace kov
