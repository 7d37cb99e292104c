#include "warden/db/service_status_file.h"

#include "platform/files/durable_write.h"

namespace {
constexpr unsigned kStatusFileMode = 0644;
}  // namespace

void writeServiceStatus(const std::string& data_dir, const std::string& text) {
  // Replaced whole, so that the desktop program never reads a status cut short.
  platform::ReplaceFile(data_dir + "/" + kServiceStatusFileName, text, kStatusFileMode);
}
