#pragma once

#include <string>

namespace platform {

// Sends `message` as one datagram to the notify socket at `socket_path` (a file path, or an
// abstract name written with a leading '@'), as systemd expects from a Type=notify service.
// 0, or a negative errno.
int SendNotify(const std::string& socket_path, const std::string& message);

}  // namespace platform
