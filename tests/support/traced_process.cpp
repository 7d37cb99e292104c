#include "tests/support/traced_process.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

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
  const std::vector<std::string> names = folderNames(tasks);
  return !names.empty() && std::all_of(names.begin(), names.end(), [&](const std::string& task) {
    return taskTraced(tasks + "/" + task + "/status");
  });
}

}  // namespace testsupport
