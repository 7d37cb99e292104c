#pragma once

#include <cstdint>
#include <mutex>
#include <string>

class SystemDB;

// What the agent tells the server about the machine: processor count, physical memory, the
// operating system's display name and the product UUID (the device's identity towards the
// server), gathered once by init() at start-up; the computer name is read fresh on every call.
//
// One process-wide object; every getter copies under the object's mutex and may be called
// from any thread. Strings are empty and numbers 0 until init().

class DeviceInfo {
 public:
  static DeviceInfo& getInstance();

  DeviceInfo(const DeviceInfo&) = delete;
  DeviceInfo& operator=(const DeviceInfo&) = delete;

  // Fills every field; 0, or -1 when the memory size or the product UUID cannot be had
  // (processors, memory and the OS name stay filled when only the UUID is missing). The UUID is
  // the identity kept in the data directory and in `db` (open), which on the first start is the
  // machine's own (firmware, else machine id) or a new random one (device_identity.h).
  int init(SystemDB& db);

  // The OS name followed directly by "(64-bit)" or, before init(), "(32-bit)".
  std::string getOsFullName();
  std::string getUuid();
  uint32_t getProcessorCount();
  uint32_t getMemoryMb();

 private:
  DeviceInfo() = default;
  // Determines m_os_name and m_is_64bit; m_mutex held.
  void osName();

  std::mutex m_mutex;
  uint32_t m_processors = 0;
  uint32_t m_memory_mb = 0;
  std::string m_os_name;
  bool m_is_64bit = false;
  std::string m_uuid;
};

// The computer's host name as UTF-8; "" when it cannot be read.
std::string getComputerName();

// True when the system names itself a server edition.
bool isServerEdition();
