#pragma once

#include <sys/types.h>

#include <string>

#include "platform/service/process_identity.h"
#include "platform/service/service_manager.h"

// The files of the directory-backed service manager, per service name N in its folder:
//   "N.service"  registration, "program=<absolute path>" and "start=auto" lines, mode 0600
//   "N.status"   last reported status, "key=value" lines (state, controls, exit_code,
//                check_point, wait_hint, pid, start_time, boot_id), replaced atomically
//   "N.pid"      the process the manager started: its id, decimal, on the first line, then
//                "start_time=" and "boot_id=" lines
// start_time and boot_id prove which process the id names (process_identity.h); files written
// before they were kept lack them, and then prove no process.
//   "N.log"      the service's standard output and error
// Files are at most kMaxFileBytes; longer or malformed ones are refused (-EINVAL).

namespace platform {
namespace dir_service_files {

constexpr size_t kMaxFileBytes = 4096;

constexpr const char kRegistrationSuffix[] = ".service";
constexpr const char kStatusSuffix[] = ".status";
constexpr const char kPidSuffix[] = ".pid";
constexpr const char kLogSuffix[] = ".log";

struct StatusRecord {
  ServiceStatus status;
  // The process that wrote it; pid 0 when the manager wrote it before a start.
  ProcessIdentity process;
};

// Creates the registration; -EEXIST when there is one.
int WriteRegistration(const std::string& path, const std::string& program);
// The program of a registration.
int ReadRegistration(const std::string& path, std::string* program);

// Replaces the status file through a temporary file and a rename.
int WriteStatus(const std::string& path, const StatusRecord& record);
int ReadStatus(const std::string& path, StatusRecord* record);

int WritePid(const std::string& path, const ProcessIdentity& process);
int ReadPid(const std::string& path, ProcessIdentity* process);

}  // namespace dir_service_files
}  // namespace platform
