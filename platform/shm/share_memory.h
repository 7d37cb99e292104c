#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The small named memory block in which the service publishes its loopback port, so that
// the GUI of any user can find it. A POSIX shared-memory object stands in for the Windows
// file mapping.
//
// Layout: kDefaultSize bytes; the port as an unsigned 32-bit little-endian value at
// kPortOffset; the rest stays zero.
//
// The service (the one writer) calls Create(), which replaces a stale object of the same
// name and makes a fresh one readable by everyone and writable only by itself, and Close()
// at stop, which removes the name again. Readers call Connect(), which accepts the object
// only when it is owned by root or by the reader's own user and nobody else may write it,
// so another user cannot point the GUI at a port of their choosing.
//
// Every operation returns 0 or -1 (errno tells why). Not copyable; one thread at a time.
class ShareMemory {
 public:
  static constexpr const char kDefaultName[] = "/WindowsBackupMappingObject";
  // Environment variable that replaces the default name, so tests can run side by side.
  static constexpr const char kNameVariable[] = "HARBRIX_SHM_NAME";
  static constexpr size_t kDefaultSize = 32;
  static constexpr unsigned kCreateMode = 0644;
  static constexpr size_t kPortOffset = 0;
  static constexpr size_t kPortBytes = 4;

  // The process-wide instance, created on first use.
  static ShareMemory& GetInstance();

  ShareMemory() = default;
  ~ShareMemory();
  ShareMemory(const ShareMemory&) = delete;
  ShareMemory& operator=(const ShareMemory&) = delete;

  // An explicit name wins over kNameVariable and kDefaultName. A name is one '/' followed
  // by 1 to 254 bytes without '/'; others are refused (-1) here and at Create/Connect.
  int SetMappedName(const std::string& name);
  // The name Create and Connect use now.
  std::string MappedName() const;
  // Sizes below kPortOffset + kPortBytes are refused.
  int SetBuffSize(size_t size);
  size_t BuffSize() const { return m_buff_size; }

  // Writer side: closes a handle already held, removes a stale object of the name, creates
  // the object exclusively with kCreateMode (whatever the umask) and the block size, zeroed.
  int Create();
  // Reader side: opens the existing object read-only after checking owner, write
  // permissions and size. -1 when there is none or it is not trusted (errno EPERM).
  int Connect();
  // Copies n bytes to / from the start of the block. -1 when n exceeds the block size, no
  // object is open, or the view cannot be mapped (a reader cannot map it for writing).
  int Write(const void* bytes, size_t n);
  int Read(void* bytes, size_t n) const;
  // The port in its published byte order.
  int WritePort(uint32_t port);
  int ReadPort(uint32_t* port) const;
  // Closes the handle; the creator also removes the name. Always 0.
  int Close();

 private:
  std::string m_mapped_name;  // empty: from kNameVariable or kDefaultName
  int m_handle = -1;
  size_t m_buff_size = kDefaultSize;
  bool m_created = false;  // this object made the block and removes its name at Close
  std::string m_open_name;  // the name the handle was opened under
};
