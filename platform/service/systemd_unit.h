#pragma once

#include <map>
#include <string>

#include "platform/service/service_manager.h"

// The texts the systemd backend writes and reads: unit names, unit files, the status line the
// service sends, and the properties `systemctl show` prints.

namespace platform {
namespace systemd_unit {

// Longest unit name systemd accepts, suffix included.
constexpr size_t kMaxUnitNameBytes = 255;

// "<escaped name>.service", the name escaped as systemd-escape does it (letters, digits, ':',
// '_' and a '.' that does not come first stay; every other byte becomes "\xhh"); "" when the
// result is too long for systemd.
std::string UnitName(const std::string& service_name);

// The unit file: a notify-type service that runs `program` (an absolute path, quoted and
// escaped so that systemd passes it unchanged and expands nothing in it) and is wanted by the
// multi-user target; "" when the program is not absolute or holds control characters.
std::string UnitText(const std::string& service_name, const std::string& program);

// The notify message that reports `status`.
std::string NotifyMessage(const ServiceStatus& status);

// "Key=Value" lines as `systemctl show` prints them.
std::map<std::string, std::string> ParseProperties(const std::string& text);

// The status from the properties LoadState, ActiveState, ExecMainStatus and StatusText (the
// check point and wait hint that NotifyMessage put there). -ENOENT when the unit is not
// loaded, -EPROTO when the properties are missing or unknown.
int StatusFromProperties(const std::map<std::string, std::string>& properties,
                         ServiceStatus* status);

// Wait hint of a pending state whose service has not said how long it needs.
constexpr uint32_t kDefaultWaitHintMs = 10000;

}  // namespace systemd_unit
}  // namespace platform
