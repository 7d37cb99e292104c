/*
 * Copies one descriptor's remaining bytes to another in 1 MiB chunks, restarting reads and writes
 * that a signal interrupted.
 */
#include "platform/files/file_copy.h"

#include <errno.h>
#include <unistd.h>

#include <vector>

namespace platform {
namespace {

constexpr size_t kCopyChunk = 1 << 20;

}  // namespace

int CopyFileData(int in, int out) {
  std::vector<char> buffer(kCopyChunk);
  for (;;) {
    const ssize_t got = read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    // A read of 0 is end of input, so the copy is complete.
    if (got == 0) return 0;
    // A write may take fewer bytes than asked, so the rest of this chunk is written from `done`
    // before the next read.
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = write(out, buffer.data() + done, static_cast<size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return -1;
      done += put;
    }
  }
}

}  // namespace platform
