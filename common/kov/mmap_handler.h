#pragma once

#include <cstddef>
#include <cstdint>

#include "common/kov/file.h"
#include "common/kov/io_base.h"
#include "common/kov/socket.h"

namespace kov {

// Receives a file region straight from a socket into shared mappings of the file, one view
// of at most kViewBytes of data at a time. The file must be open for reading and writing.
//
// init() in a write mode first reserves the whole region on disk (posix_fallocate), which
// also extends the file to `filesize`: a full disk or a file-size limit then fails init()
// with ENOSPC / EFBIG instead of faulting on a mapped page later. Shrinking the file again
// after a short receive is the caller's business. Not copyable; one thread at a time.
class MmapHandler {
 public:
  enum Mode {
    MODE_WRITE = 1,
    MODE_READ = 2,
    MODE_READ_WRITE = 3,
    MODE_NONE = 4,
  };

  // 128 MiB of data per view at most.
  static constexpr uint64_t kViewBytes = 128ull * 1024 * 1024;

  MmapHandler();
  ~MmapHandler();
  MmapHandler(const MmapHandler&) = delete;
  MmapHandler& operator=(const MmapHandler&) = delete;

  // Prepares to fill `file` from `offset` up to `filesize` (not owned) and maps the first
  // view. 0, or -1 with errno set (nothing stays mapped).
  int init(IOBase::file_type file, uint64_t filesize, uint64_t offset, Mode mode);
  // Unmaps any view and forgets the file.
  void uninit();
  // Maps the view whose first data byte is at the current offset: 0 or -1.
  int load();
  // Flushes and unmaps the current view: 0, or -1 when the flush or the unmap failed.
  int unload();
  // One recv(2) of at most n bytes into the view, moving to the next view when this one is
  // full. The bytes received (0 = peer closed), or -1 with errno set.
  int64_t mmap_recv(socket_type s, uint64_t n);
  // The page protection of the mode.
  int get_perm() const;

 private:
  // Makes the pages of the next n bytes of the view present and writable.
  void prefault(uint64_t n);

  uint64_t m_pagesize;
  uint64_t m_size = 0;          // bytes of the view in use, counted from the view's start
  uint64_t m_capacity = 0;      // length of the view
  char* m_head = nullptr;       // start of the view
  char* m_current = nullptr;    // next byte to fill
  char* m_populated = nullptr;  // end of the pages made present ahead of the copy
  IOBase::file_type m_fd = kInvalidFile;
  uint64_t m_filesize = 0;  // the size the views must cover
  uint64_t m_offset = 0;    // file offset of the first byte to receive in this view
  Mode m_mode = MODE_NONE;
};

}  // namespace kov
