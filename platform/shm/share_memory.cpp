/*
 * Publishes and reads the service's port through a POSIX shared-memory object. Create and Connect
 * each first close whatever the instance holds, then open the object under MappedName and keep the
 * descriptor. Write, Read and the port calls map the whole block for each copy and unmap it again,
 * so no mapping outlives a call. Only an instance that created the object unlinks its name, on
 * Close or on destruction. A failing Create or Connect leaves the instance closed, with errno set.
 */
#include "platform/shm/share_memory.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kMaxNameBytes = 255;  // NAME_MAX of the shm file system, leading '/' included
constexpr mode_t kForeignWriteBits = S_IWGRP | S_IWOTH;
constexpr uid_t kRootUid = 0;

bool ValidName(const std::string& name) {
  // "/svc" passes; "svc", "/" and "/a/b" are refused.
  return name.size() >= 2 && name.size() <= kMaxNameBytes && name[0] == '/' &&
         name.find('/', 1) == std::string::npos;
}

// Maps the whole block, copies, unmaps.
int CopyThroughView(int handle, size_t size, int prot, void* to, const void* from, size_t n,
                    bool into_block) {
  if (handle < 0) {
    errno = EBADF;
    return -1;
  }
  // n is checked against the block size before mapping, so the copy never runs past the mapped
  // view.
  if (n > size) {
    errno = EINVAL;
    return -1;
  }
  void* view = ::mmap(nullptr, size, prot, MAP_SHARED, handle, 0);
  if (view == MAP_FAILED) {
    return -1;
  }
  if (into_block) {
    std::memcpy(view, from, n);
  } else {
    std::memcpy(to, view, n);
  }
  ::munmap(view, size);
  return 0;
}

}  // namespace

ShareMemory& ShareMemory::GetInstance() {
  static ShareMemory instance;
  return instance;
}

ShareMemory::~ShareMemory() { Close(); }

int ShareMemory::SetMappedName(const std::string& name) {
  if (!ValidName(name)) {
    errno = EINVAL;
    return -1;
  }
  m_mapped_name = name;
  return 0;
}

std::string ShareMemory::MappedName() const {
  if (!m_mapped_name.empty()) {
    return m_mapped_name;
  }
  // The variable is read on every call, so a change takes effect at the next Create or Connect
  // while no explicit name is set.
  const char* from_env = std::getenv(kNameVariable);
  if (from_env != nullptr && from_env[0] != '\0') {
    return from_env;
  }
  return kDefaultName;
}

int ShareMemory::SetBuffSize(size_t size) {
  // The block must at least hold the port: 0 + 4 = 4 bytes.
  if (size < kPortOffset + kPortBytes) {
    errno = EINVAL;
    return -1;
  }
  m_buff_size = size;
  return 0;
}

int ShareMemory::Create() {
  Close();
  const std::string name = MappedName();
  if (!ValidName(name)) {
    errno = EINVAL;
    return -1;
  }
  // A block left behind by a service that did not stop cleanly would make the exclusive
  // create fail; the name is ours, so the old block goes.
  if (::shm_unlink(name.c_str()) != 0 && errno != ENOENT) {
    return -1;
  }
  // Because the unlink came first, O_EXCL makes this call create a fresh object rather than reopen
  // an existing one.
  const int fd = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, kCreateMode);
  if (fd < 0) {
    return -1;
  }
  // The umask may have taken read bits away; readers of every user need them.
  if (::fchmod(fd, kCreateMode) != 0 || ::ftruncate(fd, static_cast<off_t>(m_buff_size)) != 0) {
    // errno is saved because close and shm_unlink may overwrite it before the caller reads it.
    const int saved = errno;
    ::close(fd);
    ::shm_unlink(name.c_str());
    errno = saved;
    return -1;
  }
  m_handle = fd;
  m_created = true;
  m_open_name = name;
  return 0;
}

int ShareMemory::Connect() {
  Close();
  const std::string name = MappedName();
  if (!ValidName(name)) {
    errno = EINVAL;
    return -1;
  }
  const int fd = ::shm_open(name.c_str(), O_RDONLY, 0);
  if (fd < 0) {
    return -1;
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return -1;
  }
  // An object owned by another user, or writable by group or others, is refused with EPERM even
  // when it is readable.
  const bool trusted_owner = st.st_uid == kRootUid || st.st_uid == ::geteuid();
  const bool others_may_write = (st.st_mode & kForeignWriteBits) != 0;
  if (!trusted_owner || others_may_write) {
    ::close(fd);
    errno = EPERM;
    return -1;
  }
  // A shorter object would fault on the first read past its end.
  if (!S_ISREG(st.st_mode) || st.st_size < static_cast<off_t>(m_buff_size)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  m_handle = fd;
  m_created = false;
  m_open_name = name;
  return 0;
}

int ShareMemory::Write(const void* bytes, size_t n) {
  return CopyThroughView(m_handle, m_buff_size, PROT_READ | PROT_WRITE, nullptr, bytes, n, true);
}

int ShareMemory::Read(void* bytes, size_t n) const {
  return CopyThroughView(m_handle, m_buff_size, PROT_READ, bytes, nullptr, n, false);
}

int ShareMemory::WritePort(uint32_t port) {
  uint8_t block[kPortOffset + kPortBytes] = {};
  for (size_t i = 0; i < kPortBytes; ++i) {
    // Byte i holds bits 8i to 8i+7, so port 8080 (0x1F90) is stored as 0x90, 0x1F, 0, 0.
    block[kPortOffset + i] = static_cast<uint8_t>(port >> (8 * i));
  }
  // Only the first kPortOffset + kPortBytes bytes are written; the rest of the block keeps its
  // contents.
  return Write(block, sizeof(block));
}

int ShareMemory::ReadPort(uint32_t* port) const {
  uint8_t block[kPortOffset + kPortBytes] = {};
  if (port == nullptr || Read(block, sizeof(block)) != 0) {
    return -1;
  }
  uint32_t value = 0;
  for (size_t i = 0; i < kPortBytes; ++i) {
    // The reverse of WritePort: bytes 0x90, 0x1F, 0, 0 give back 8080.
    value |= static_cast<uint32_t>(block[kPortOffset + i]) << (8 * i);
  }
  *port = value;
  return 0;
}

int ShareMemory::Close() {
  if (m_handle >= 0) {
    ::close(m_handle);
    // Only the creator unlinks, so a reader that closes does not remove the writer's name.
    if (m_created) {
      ::shm_unlink(m_open_name.c_str());
    }
  }
  // The fields are reset even when nothing was open, so Close can run again from Create, Connect
  // and the destructor.
  m_handle = -1;
  m_created = false;
  m_open_name.clear();
  return 0;
}
