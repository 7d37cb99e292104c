/*
 * On each read of the watched file, the ReadHold callback pwrites writes_+1 at the fixed offset,
 * and writes_ grows only on a full 8-byte write. Each read therefore sees a new value. The
 * destructor drops the hold before it closes fd_.
 */
#include "tests/support/writer_on_every_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace testsupport {

WriterOnEveryRead::WriterOnEveryRead(const std::string& path, off_t offset)
    : fd_(::open(path.c_str(), O_WRONLY | O_CLOEXEC)), offset_(offset) {
  if (fd_ < 0) {
    why_ = std::string("cannot open ") + path + ": " + std::strerror(errno);
    return;
  }
  hold_ = ReadHold::Make(path, false, [this](pid_t) { write(); }, &why_);
}

WriterOnEveryRead::~WriterOnEveryRead() {
  // The hold's thread writes through fd_: it ends first.
  hold_.reset();
  if (fd_ >= 0) ::close(fd_);
}

void WriterOnEveryRead::write() {
  const uint64_t counter = writes_ + 1;
  if (pwrite(fd_, &counter, sizeof(counter), offset_) == static_cast<ssize_t>(sizeof(counter))) ++writes_;
}

}  // namespace testsupport
