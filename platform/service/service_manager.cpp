/*
 * Chooses the service manager from an environment variable. When the variable is unset, it uses
 * systemd where systemd runs the machine, and otherwise a directory-backed manager in a default
 * folder under the common data folder. The file also checks service names and supplies a manager
 * that refuses every call.
 */
#include "platform/service/service_manager.h"

#include <errno.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "platform/paths/data_directory.h"
#include "platform/service/dir_service_manager.h"
#include "platform/service/systemd_service_manager.h"

namespace platform {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;
constexpr const char kSystemdValue[] = "systemd";
// Exists while systemd runs the machine.
constexpr const char kSystemdRunFolder[] = "/run/systemd/system";
constexpr const char kDefaultFolderName[] = "HarbrixServices";

// Stands in for a manager that the environment names wrongly: nothing works, and every
// failure says why.
class UnusableServiceManager : public ServiceManager {
 public:
  // Every call, Open included, fails with -EINVAL, so a caller stops at its first step.
  int Open() override { return -EINVAL; }
  int Install(const std::string&, const std::string&) override { return -EINVAL; }
  int Exists(const std::string&) override { return -EINVAL; }
  int Start(const std::string&) override { return -EINVAL; }
  int Stop(const std::string&) override { return -EINVAL; }
  int Uninstall(const std::string&) override { return -EINVAL; }
  int Query(const std::string&, ServiceStatus*) override { return -EINVAL; }
  int RunDispatcher(ServiceMainFn) override { return -EINVAL; }
  int RegisterControlHandler(ServiceControlHandler) override { return -EINVAL; }
  int ReportStatus(const ServiceStatus&) override { return -EINVAL; }
};

std::string DefaultFolder() { return CommonDataFolder() + "/" + kDefaultFolderName; }

}  // namespace

bool ValidServiceName(const std::string& name) {
  // Besides the length limit, "." and ".." are refused, so a name stays a single path component.
  if (name.empty() || name.size() > kMaxServiceNameBytes || name == "." || name == "..") {
    return false;
  }
  for (unsigned char c : name) {
    // Control bytes, DEL and both slash kinds are refused; bytes from 0x80 up pass, so UTF-8 names
    // are kept.
    if (c < kFirstPrintable || c == kDelete || c == '/' || c == '\\') return false;
  }
  return true;
}

std::unique_ptr<ServiceManager> MakeServiceManager() {
  const char* choice = std::getenv(kServiceManagerVariable);
  // An unset or empty variable lets the machine choose: systemd only when its run folder exists
  // and is a directory.
  if (choice == nullptr || *choice == '\0') {
    struct stat st;
    if (::stat(kSystemdRunFolder, &st) == 0 && S_ISDIR(st.st_mode)) {
      return std::make_unique<SystemdServiceManager>();
    }
    return std::make_unique<DirServiceManager>(DefaultFolder());
  }
  if (std::strcmp(choice, kSystemdValue) == 0) return std::make_unique<SystemdServiceManager>();
  const size_t prefix = std::strlen(kDirManagerPrefix);
  // The prefix must be followed by a folder, which is used as given; the prefix alone, like any
  // other unknown value, gives the unusable manager.
  if (std::strncmp(choice, kDirManagerPrefix, prefix) == 0 && choice[prefix] != '\0') {
    return std::make_unique<DirServiceManager>(choice + prefix);
  }
  return MakeUnusableServiceManager();
}

std::unique_ptr<ServiceManager> MakeUnusableServiceManager() {
  return std::make_unique<UnusableServiceManager>();
}

}  // namespace platform
