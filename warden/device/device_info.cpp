#include "warden/device/device_info.h"

#include "platform/paths/data_directory.h"
#include "platform/sysinfo/os_release.h"
#include "platform/sysinfo/product_uuid.h"
#include "platform/sysinfo/system_info.h"
#include "warden/device/device_identity.h"
#include "warden/log/log.h"

namespace {

constexpr const char kComponent[] = "default_component";
constexpr bool kBuiltFor64Bit = sizeof(void*) == 8;

}  // namespace

DeviceInfo& DeviceInfo::getInstance() {
  static DeviceInfo instance;
  return instance;
}

int DeviceInfo::init(SystemDB& db) {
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
  // service to set up. What the machine gives is only where the identity starts: once used,
  // the kept one stays, and a machine that gives none gets one made once.
  MachineIdentity machine;
  if (platform::ProductUuid(&machine.uuid, &machine.search) != 0) machine.uuid.clear();
  rc = keepDeviceIdentity(db, platform::DataDirectory(), machine, &m_uuid);
  if (rc != 0) {
    m_uuid.clear();
    WLOG_ERROR(kComponent, "Get UUID failed");
    return -1;
  }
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
