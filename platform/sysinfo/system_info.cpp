/*
 * Reads machine facts from the operating system: the online processor count from sysconf, total
 * memory from sysinfo scaled by its memory unit, and the host name from gethostname. A
 * process-wide root prefix, guarded by a mutex, is stored by SetSystemFileRoot and prepended by
 * SystemFilePath to absolute paths, so reads of system files can be pointed at another folder.
 */
#include "platform/sysinfo/system_info.h"

#include <errno.h>
#include <limits.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <mutex>
#include <vector>

namespace platform {
namespace {

constexpr int kMebibyteShift = 20;

std::mutex g_root_mutex;
std::string g_root;  // guarded by g_root_mutex

}  // namespace

void SetSystemFileRoot(const std::string& root) {
  std::lock_guard<std::mutex> lock(g_root_mutex);
  // Trailing slashes are stripped next so that joining keeps a single slash: root "/x/" with
  // "/etc/machine-id" gives "/x/etc/machine-id", and "/" alone becomes "", the real root.
  g_root = root;
  while (!g_root.empty() && g_root.back() == '/') g_root.pop_back();
}

std::string SystemFilePath(const std::string& absolute_path) {
  std::lock_guard<std::mutex> lock(g_root_mutex);
  return g_root + absolute_path;
}

uint32_t ProcessorCount() {
  long n = ::sysconf(_SC_NPROCESSORS_ONLN);
  // sysconf returns -1 on failure, and any result below 1 is reported as one processor.
  if (n < 1) return 1;
  return n > static_cast<long>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(n);
}

int TotalMemoryBytes(uint64_t* bytes) {
  if (bytes == nullptr) return -EINVAL;
  struct sysinfo info;
  if (::sysinfo(&info) != 0) return -errno;
  // A memory unit of 0 is treated as 1; for example, totalram 2097152 with mem_unit 4096 gives
  // 8589934592 bytes.
  const uint64_t unit = info.mem_unit != 0 ? info.mem_unit : 1;
  *bytes = static_cast<uint64_t>(info.totalram) * unit;
  return 0;
}

uint32_t BytesToMebibytes(uint64_t bytes) {
  // Shifting by 20 divides by 1048576 and rounds down, so 1572864 bytes give 1.
  const uint64_t mib = bytes >> kMebibyteShift;
  return mib > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(mib);
}

std::string ComputerName() {
  std::vector<char> buffer(HOST_NAME_MAX + 1, '\0');
  // Passing one byte less than the buffer keeps its last byte '\0', so the name stays terminated
  // even if gethostname truncates it.
  if (::gethostname(buffer.data(), buffer.size() - 1) != 0) return std::string();
  return std::string(buffer.data());
}

}  // namespace platform
