#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/service/service_manager.h"

namespace platform {

// The service manager backed by systemd. A service is the unit "<escaped name>.service" in
// the unit folder, of type notify, started with the system (enabled for the multi-user
// target). Install, start, stop and delete go through `systemctl`, run by argument list;
// the state comes from `systemctl show`. Inside the service, RunDispatcher accepts only a
// process that systemd started with a notify socket, and ReportStatus sends the state there.
class SystemdServiceManager : public ServiceManager {
 public:
  struct Options {
    std::string unit_dir = "/etc/systemd/system";
    std::string systemctl = "/usr/bin/systemctl";
  };

  SystemdServiceManager() = default;
  explicit SystemdServiceManager(Options options) : m_options(std::move(options)) {}
  SystemdServiceManager(const SystemdServiceManager&) = delete;
  SystemdServiceManager& operator=(const SystemdServiceManager&) = delete;

  int Open() override;
  int Install(const std::string& name, const std::string& program) override;
  int Exists(const std::string& name) override;
  int Start(const std::string& name) override;
  int Stop(const std::string& name) override;
  int Uninstall(const std::string& name) override;
  int Query(const std::string& name, ServiceStatus* status) override;
  // The journal command for the service's unit.
  std::string OutputPlace(const std::string& name) const override;
  // From the unit's ExecMainCode and ExecMainStatus, as systemd kept them.
  std::string StartedProcessKill() override;

  int RunDispatcher(ServiceMainFn main) override;
  int RegisterControlHandler(ServiceControlHandler handler) override;
  int ReportStatus(const ServiceStatus& status) override;

  // The unit file of a service name; "" when the name cannot be a unit.
  std::string UnitPath(const std::string& name) const;

 private:
  // Runs systemctl with `args`; -EIO when it ran and failed.
  int Systemctl(const std::vector<std::string>& args, std::string* output);

  Options m_options;
  std::string m_started_unit;   // the unit the last Start started
  std::string m_notify_socket;  // taken from the environment by RunDispatcher
  std::atomic<ServiceControlHandler> m_handler{nullptr};
};

// The environment variable through which systemd passes the notify socket.
constexpr const char kNotifySocketVariable[] = "NOTIFY_SOCKET";

}  // namespace platform
