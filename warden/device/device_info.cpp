#include "warden/device/device_info.h"

#include <errno.h>

#include <cstring>

#include "platform/paths/data_directory.h"
#include "platform/sysinfo/kept_identity.h"
#include "platform/sysinfo/os_release.h"
#include "platform/sysinfo/product_uuid.h"
#include "platform/sysinfo/system_info.h"
#include "warden/log/log.h"

namespace {

constexpr const char kComponent[] = "default_component";
constexpr bool kBuiltFor64Bit = sizeof(void*) == 8;

// " (tried A: why; B: why)" for the sources that gave nothing; "" when none was passed over.
std::string passedOver(const platform::ProductUuidSearch& search) {
  std::string text;
  for (const std::string& one : search.passed_over) text += (text.empty() ? " (tried " : "; ") + one;
  return text.empty() ? text : text + ")";
}

}  // namespace

DeviceInfo& DeviceInfo::getInstance() {
  static DeviceInfo instance;
  return instance;
}

int DeviceInfo::init() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_uuid.clear();
  m_processors = platform::ProcessorCount();
  uint64_t bytes = 0;
  int rc = platform::TotalMemoryBytes(&bytes);
  if (rc != 0) {
    WLOG_ERROR(kComponent, "GlobalMemoryStatusEx failed %d", -rc);
    return -1;
  }
  m_memory_mb = platform::BytesToMebibytes(bytes);
  osName();

  // The product UUID comes from the firmware or the machine id; there is no management
  // service to set up, so the query is the only step that can fail. A machine that gives
  // neither (a container, a minimal system) gets an identity made once and kept.
  platform::ProductUuidSearch search;
  rc = platform::ProductUuid(&m_uuid, &search);
  if (rc == 0) {
    WLOG_INFO(kComponent, "Device UUID from %s%s", search.used.c_str(), passedOver(search).c_str());
    return 0;
  }
  m_uuid.clear();
  rc = keptUuid(search);
  if (rc != 0) WLOG_ERROR(kComponent, "Failed to get IWbemClassObject (%d)", -rc);
  if (m_uuid.empty()) {
    WLOG_ERROR(kComponent, "Get UUID failed");
    return -1;
  }
  return 0;
}

int DeviceInfo::keptUuid(const platform::ProductUuidSearch& search) {
  const std::string path = platform::DataDirectory() + "/" + platform::kKeptIdentityFileName;
  bool made = false;
  const int rc = platform::KeptIdentity(path, &m_uuid, &made);
  if (rc != 0) {
    m_uuid.clear();
    WLOG_ERROR(kComponent, "No device UUID: the machine gives none%s, and %s cannot be %s: %s",
               passedOver(search).c_str(), path.c_str(), rc == -EINVAL ? "used (it holds no UUID)" : "read or made",
               std::strerror(-rc));
    return rc;
  }
  WLOG_WARNING(kComponent, "Device UUID from %s, %s%s", path.c_str(),
               made ? "made now since the machine gives none" : "made earlier since the machine gives none",
               passedOver(search).c_str());
  return 0;
}

void DeviceInfo::osName() {
  const platform::OsRelease release = platform::ReadOsRelease();
  WLOG_INFO(kComponent, "DeviceVersion: %u %u %d", release.major, release.minor,
            release.server ? 1 : 0);
  m_os_name = release.name;
  m_is_64bit = kBuiltFor64Bit;
}

std::string DeviceInfo::getOsFullName() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_os_name + (m_is_64bit ? "(64-bit)" : "(32-bit)");
}

std::string DeviceInfo::getUuid() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_uuid;
}

uint32_t DeviceInfo::getProcessorCount() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_processors;
}

uint32_t DeviceInfo::getMemoryMb() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_memory_mb;
}

std::string getComputerName() { return platform::ComputerName(); }

bool isServerEdition() { return platform::ReadOsRelease().server; }
