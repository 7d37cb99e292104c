/*
 * Answers questions about the mount table by re-reading /proc/self/mountinfo line by line in
 * forEachMount, which hands each line's mount id and unescaped mount point to a callback.
 */
#include "tests/support/mount_table.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/files/mount_info.h"

namespace testsupport {
namespace {

// Calls `each(id, mount point)` for every line of /proc/self/mountinfo, in order.
template <typename Each>
void forEachMount(Each each) {
  std::ifstream info("/proc/self/mountinfo");
  for (std::string line; std::getline(info, line);) {
    std::istringstream fields(line);
    int id = kNoMount;
    std::string parent, numbers, root, point;
    // The fields are the id, parent id, major:minor, root and mount point; a line that cannot be
    // split that far is skipped.
    if (fields >> id >> parent >> numbers >> root >> point) each(id, platform::UnescapedMountField(point));
  }
}

}  // namespace

int topMountOn(const std::string& folder) {
  std::error_code ec;
  // canonical resolves links and relative parts so the string compares with the absolute points in
  // the table; on failure it yields an empty string, which matches no point.
  const std::string wanted = std::filesystem::canonical(folder, ec).string();
  int found = kNoMount;
  forEachMount([&](int id, const std::string& point) {
    // No early exit: the last matching line is kept, not the first.
    if (point == wanted) found = id;
  });
  return found;
}

std::string mountPointOf(int id) {
  std::string found;
  forEachMount([&](int each, const std::string& point) {
    if (each == id) found = point;
  });
  return found;
}

unsigned long deviceOf(const std::string& path) {
  struct stat st;
  // 0 doubles as the failure value.
  return stat(path.c_str(), &st) == 0 ? static_cast<unsigned long>(st.st_dev) : 0;
}

}  // namespace testsupport
