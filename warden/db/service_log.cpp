#include "warden/db/service_log.h"

#include <cerrno>

#include "common/log/logger.h"
#include "platform/files/own_file_refusal.h"
#include "warden/log/log.h"

namespace {
constexpr int kRotatedLogCopies = 50;
}  // namespace

int initializeServiceLog(const std::string& log_file, const std::string& level_file) {
  if (Logger::Initialize(Logger::FILE_LOGGER, log_file, level_file, kRotatedLogCopies, Logger::ThreadSafe) == 0) {
    return 0;
  }
  const int error = errno;
  // The errors the open gives for what stands at the name (logger.h), which moving it away mends.
  const bool planted = error == ELOOP || error == ENXIO || error == EINVAL || error == EPERM;
  wlog::debugPrint("warden(%d)initialize log failed: the log file '%s' is refused: %s%s\n", __LINE__, log_file.c_str(),
                   platform::OwnFileRefusal(log_file, error).c_str(), planted ? "; move it away and start again" : "");
  return -1;
}
