#pragma once

#include <sys/types.h>

#include <string>

#include "platform/service/service_manager.h"

// The files of the directory-backed service manager, per service name N in its folder:
//   "N.service"  registration, "program=<absolute path>" and "start=auto" lines, mode 0600
//   "N.status"   last reported status, "key=value" lines (state, controls, exit_code,
//                check_point, wait_hint, pid), replaced atomically
//   "N.pid"      the process id the manager started, decimal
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
  pid_t pid = 0;  // the process that wrote it; 0 when the manager wrote it before a start
};

// Creates the registration; -EEXIST when there is one.
int WriteRegistration(const std::string& path, const std::string& program);
// The program of a registration.
int ReadRegistration(const std::string& path, std::string* program);

// Replaces the status file through a temporary file and a rename.
int WriteStatus(const std::string& path, const StatusRecord& record);
int ReadStatus(const std::string& path, StatusRecord* record);

int WritePid(const std::string& path, pid_t pid);
int ReadPid(const std::string& path, pid_t* pid);

}  // namespace dir_service_files
}  // namespace platform
