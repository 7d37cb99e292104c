#pragma once

#include <sys/types.h>

#include <string>

#include "platform/service/process_identity.h"
#include "platform/service/service_manager.h"

// The files of the directory-backed service manager, per service name N in its folder:
//   "N.service"  registration, "program=<absolute path>" and "start=auto" lines, mode 0600
//   "N.status"   last reported status, "key=value" lines (state, controls, exit_code,
//                check_point, wait_hint, pid, start_time, boot_id), padded with line ends to
//                kStatusFileBytes so that a report of progress can overwrite it in place
//   "N.pid"      the process the manager started, as IdentityText
//   "N.lock"     "path=" the service's lock file (service_lock.h), written by the service
//   "N.log"      the service's standard output and error
// start_time and boot_id prove which process an id names (process_identity.h); files written
// before they were kept lack them, and then prove no process.
// Every file is reached relative to the manager's open folder `folder` and written whole or not
// at all (durable_write.h). A file is at most kMaxFileBytes; a longer or malformed one, a link or
// anything but a regular file at its name is refused (-EINVAL, -ELOOP); a missing one is -ENOENT.

namespace platform {
namespace dir_service_files {

constexpr size_t kMaxFileBytes = 4096;
constexpr size_t kStatusFileBytes = 512;

constexpr const char kRegistrationSuffix[] = ".service";
constexpr const char kStatusSuffix[] = ".status";
constexpr const char kPidSuffix[] = ".pid";
constexpr const char kLockPathSuffix[] = ".lock";
constexpr const char kLogSuffix[] = ".log";

struct StatusRecord {
  ServiceStatus status;
  // The process that wrote it; pid 0 when the manager wrote it before a start.
  ProcessIdentity process;
};

// "<pid>\n" then "start_time=" and "boot_id=" lines when the identity is complete.
std::string IdentityText(const ProcessIdentity& process);
int ParseIdentityText(const std::string& text, ProcessIdentity* process);

// The whole of a small regular file of the folder, opened without following a link or waiting.
int ReadSmallFile(int folder, const std::string& file, std::string* text);

// Creates the registration; -EEXIST when there is one.
int WriteRegistration(int folder, const std::string& file, const std::string& program);
// The program of a registration.
int ReadRegistration(int folder, const std::string& file, std::string* program);

// Replaces the status file (durable_write.h), through a temporary name of this process's own.
int WriteStatus(int folder, const std::string& file, const StatusRecord& record);
// Overwrites the status file open at `fd` in place, its size unchanged: for reports that only
// count progress, which need not outlive a crash.
int OverwriteStatus(int fd, const StatusRecord& record);
int ReadStatus(int folder, const std::string& file, StatusRecord* record);

int WritePid(int folder, const std::string& file, const ProcessIdentity& process);
int ReadPid(int folder, const std::string& file, ProcessIdentity* process);

// The absolute path of the service's lock file.
int WriteLockPath(int folder, const std::string& file, const std::string& lock_path);
int ReadLockPath(int folder, const std::string& file, std::string* lock_path);

// The same reads by path, for tools and tests that hold no open folder.
int ReadRegistration(const std::string& path, std::string* program);
int ReadStatus(const std::string& path, StatusRecord* record);
int ReadPid(const std::string& path, ProcessIdentity* process);

}  // namespace dir_service_files
}  // namespace platform
