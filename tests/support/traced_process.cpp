#include "tests/support/traced_process.h"

#include <dirent.h>

#include <cstdlib>
#include <string>

#include "tests/support/file_text.h"

namespace testsupport {
namespace {

constexpr char kTracerField[] = "TracerPid:";

bool taskTraced(const std::string& status_path) {
  const std::string status = readFile(status_path);
  const size_t at = status.find(kTracerField);
  return at != std::string::npos && std::atoi(status.c_str() + at + sizeof(kTracerField) - 1) != 0;
}

}  // namespace

bool everyThreadTraced(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (dir == nullptr) return false;
  bool any = false;
  bool all = true;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    any = true;
    if (!taskTraced(tasks + "/" + name + "/status")) all = false;
  }
  closedir(dir);
  return any && all;
}

}  // namespace testsupport
