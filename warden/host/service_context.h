#pragma once

#include <string>

#include "platform/service/service_manager.h"

// Process-wide settings of the service host: the service's name and the service manager that
// the command-line actions, the dispatcher and the status reports use. Both are set by
// wardenMain before anything else runs and read from any thread afterwards.

namespace WS {

constexpr const char kDefaultServiceName[] = "Windows Warden";

std::string serviceName();
void setServiceName(const std::string& name);

// Null until set; the manager must outlive every use.
platform::ServiceManager* serviceManager();
void setServiceManager(platform::ServiceManager* manager);

}  // namespace WS
