#include "tests/support/mount_table.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace testsupport {
namespace {

constexpr int kOctalEscapeDigits = 3;
constexpr int kOctalBase = 8;

// A mount point as /proc/self/mountinfo writes it: space, tab, newline and backslash as \ooo.
std::string unescaped(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + kOctalEscapeDigits < field.size()) {
      out += static_cast<char>(std::stoi(field.substr(i + 1, kOctalEscapeDigits), nullptr, kOctalBase));
      i += kOctalEscapeDigits;
    } else {
      out += field[i];
    }
  }
  return out;
}

// Calls `each(id, mount point)` for every line of /proc/self/mountinfo, in order.
template <typename Each>
void forEachMount(Each each) {
  std::ifstream info("/proc/self/mountinfo");
  for (std::string line; std::getline(info, line);) {
    std::istringstream fields(line);
    int id = kNoMount;
    std::string parent, numbers, root, point;
    if (fields >> id >> parent >> numbers >> root >> point) each(id, unescaped(point));
  }
}

}  // namespace

int topMountOn(const std::string& folder) {
  std::error_code ec;
  const std::string wanted = std::filesystem::canonical(folder, ec).string();
  int found = kNoMount;
  forEachMount([&](int id, const std::string& point) {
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
  return stat(path.c_str(), &st) == 0 ? static_cast<unsigned long>(st.st_dev) : 0;
}

}  // namespace testsupport
