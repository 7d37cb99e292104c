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
  wlog::debugPrint("warden(%d)initialize log failed: the log file '%s' is refused: %s; move it away and start "
                   "again\n", __LINE__, log_file.c_str(), platform::OwnFileRefusal(log_file, error).c_str());
  return -1;
}
