#include "common/kov/mmap_handler.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

namespace kov {

namespace {

bool fitsOffset(uint64_t value) { return value <= static_cast<uint64_t>(std::numeric_limits<off_t>::max()); }

}  // namespace

MmapHandler::MmapHandler() : m_pagesize(static_cast<uint64_t>(::sysconf(_SC_PAGESIZE))) {}

MmapHandler::~MmapHandler() { uninit(); }

int MmapHandler::init(IOBase::file_type file, uint64_t filesize, uint64_t offset, Mode mode) {
  uninit();
  if (offset >= filesize || !fitsOffset(filesize) || mode == MODE_NONE) {
    errno = EINVAL;
    return -1;
  }
  if (mode & MODE_WRITE) {
    // A store into a mapped page that the file system cannot back raises SIGBUS; reserving
    // the blocks up front turns a full disk or a size limit into an ordinary error here.
    int rc;
    do {
      rc = ::posix_fallocate(file, static_cast<off_t>(offset), static_cast<off_t>(filesize - offset));
    } while (rc == EINTR);
    if (rc != 0) {
      errno = rc;
      return -1;
    }
  }
  m_fd = file;
  m_filesize = filesize;
  m_offset = offset;
  m_mode = mode;
  if (load() != 0) {
    const int saved = errno;
    uninit();
    errno = saved;
    return -1;
  }
  return 0;
}

void MmapHandler::uninit() {
  unload();
  m_fd = kInvalidFile;
  m_filesize = 0;
  m_offset = 0;
  m_mode = MODE_NONE;
}

int MmapHandler::load() {
  if (m_head != nullptr || m_mode == MODE_NONE || m_offset >= m_filesize) {
    errno = EINVAL;
    return -1;
  }
  const uint64_t start = m_offset - m_offset % m_pagesize;
  const uint64_t length = (m_offset - start) + std::min(m_filesize - m_offset, kViewBytes);
  void* view = ::mmap(nullptr, length, get_perm(), MAP_SHARED, m_fd, static_cast<off_t>(start));
  if (view == MAP_FAILED) return -1;
  m_head = static_cast<char*>(view);
  m_capacity = length;
  m_size = m_offset - start;
  m_current = m_head + m_size;
  m_populated = m_head;
  return 0;
}

int MmapHandler::unload() {
  if (m_head == nullptr) return 0;
  int rc = 0;
  // The pages are already the file's page cache; this only starts their write-back.
  // Durability is the receiver's sync at the end.
  if ((m_mode & MODE_WRITE) && ::msync(m_head, m_capacity, MS_ASYNC) != 0) rc = -1;
  if (::munmap(m_head, m_capacity) != 0) rc = -1;
  m_head = nullptr;
  m_current = nullptr;
  m_populated = nullptr;
  m_size = 0;
  m_capacity = 0;
  return rc;
}

int64_t MmapHandler::mmap_recv(socket_type s, uint64_t n) {
  if (!(m_mode & MODE_WRITE) || m_head == nullptr) {
    errno = EINVAL;
    return -1;
  }
  if (m_size == m_capacity) {
    const uint64_t next = m_offset + kViewBytes;
    unload();
    m_offset = next;
    if (load() != 0) return -1;
  }
  const uint64_t want = std::min(n, m_capacity - m_size);
  prefault(want);
  const ssize_t got = ::recv(s, m_current, want, 0);
  if (got < 0) return -1;
  m_size += static_cast<uint64_t>(got);
  m_current += got;
  return got;
}

void MmapHandler::prefault(uint64_t n) {
  // One call that makes the next pages present and writable costs far less than a page
  // fault per page in the middle of the copy. Only a hint: where it fails, the copy faults
  // the pages in itself.
  const uintptr_t page_mask = ~static_cast<uintptr_t>(m_pagesize - 1);
  const uintptr_t view_end = reinterpret_cast<uintptr_t>(m_head) + m_capacity;
  const uintptr_t start =
      std::max(reinterpret_cast<uintptr_t>(m_current) & page_mask, reinterpret_cast<uintptr_t>(m_populated));
  const uintptr_t end = std::min((reinterpret_cast<uintptr_t>(m_current) + n + m_pagesize - 1) & page_mask, view_end);
  if (start >= end) return;
  ::madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
  m_populated = reinterpret_cast<char*>(end);
}

int MmapHandler::get_perm() const {
  switch (m_mode) {
    case MODE_WRITE:
    case MODE_READ_WRITE:
      return PROT_READ | PROT_WRITE;
    case MODE_READ:
      return PROT_READ;
    default:
      return PROT_NONE;
  }
}

}  // namespace kov
