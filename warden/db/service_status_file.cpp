#include "warden/db/service_status_file.h"

#include <cerrno>
#include <cstring>

#include "platform/files/durable_write.h"
#include "platform/files/move_file.h"
#include "warden/log/log.h"

namespace {
constexpr const char* kComponent = "updater";
constexpr unsigned kStatusFileMode = 0644;
}  // namespace

int writeServiceStatus(const std::string& data_dir, const std::string& text) {
  const std::string path = data_dir + "/" + kServiceStatusFileName;
  // Replaced whole, so that the desktop program never reads a status cut short.
  const int error = platform::ReplaceFile(path, text, kStatusFileMode);
  // Before the first start there is no data directory, and nothing to say the status to.
  const bool no_data_dir = error == ENOENT && !platform::PathExists(data_dir);
  if (error != 0 && !no_data_dir) {
    WLOG_ERROR(kComponent, "The service status file '%s' cannot be set to \"%s\": %s (errno %d)\n", path.c_str(),
               text.c_str(), std::strerror(error), error);
  }
  return error;
}
