#include "tests/support/process_report.h"

#include <fstream>
#include <sstream>

namespace testsupport {
namespace {

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string lineStarting(const std::string& text, const std::string& key) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.compare(0, key.size(), key) == 0) return line.substr(key.size());
  }
  return "";
}

}  // namespace

std::string processReport(pid_t pid) {
  const std::string folder = "/proc/" + std::to_string(pid);
  const std::string status = fileText(folder + "/status");
  if (status.empty()) return "process " + std::to_string(pid) + " is gone";
  std::string report = "process " + std::to_string(pid) + " state" + lineStarting(status, "State:");
  report += ", waiting in " + fileText(folder + "/wchan");
  const std::string stack = fileText(folder + "/stack");
  if (!stack.empty()) report += ", kernel stack:\n" + stack;
  return report;
}

}  // namespace testsupport
