/*
 * Describes processes from what /proc shows: which ones hold a path, what state a stuck one is in,
 * and one memory figure from its status file. holdersOf visits each /proc entry that starts with a
 * digit. For each one it resolves the working folder, the root and each open descriptor link, and
 * keeps those whose target lies at or below the canonical path. processReport and processMemoryKiB
 * each read the status file of a single process.
 */
#include "tests/support/process_report.h"

#include <limits.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <vector>

#include "tests/support/file_text.h"

namespace testsupport {
namespace {

// Returns the rest of the first line that begins with `key`, so "State:\tS (sleeping)" gives "\tS
// (sleeping)"; "" when no line matches.
std::string lineStarting(const std::string& text, const std::string& key) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.compare(0, key.size(), key) == 0) return line.substr(key.size());
  }
  return "";
}

std::string linkTarget(const std::string& link) {
  // readlink writes no terminator, so the string is cut to the length it returns; a failed read
  // gives "".
  std::vector<char> target(PATH_MAX + 1);
  const ssize_t length = readlink(link.c_str(), target.data(), target.size() - 1);
  return length < 0 ? "" : std::string(target.data(), static_cast<size_t>(length));
}

// The '/' test keeps "/mnt/ab" from counting as below "/mnt/a".
bool isBelow(const std::string& path, const std::string& folder) {
  return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                            path[folder.size()] == '/');
}

}  // namespace

std::string holdersOf(const std::string& path) {
  // As the kernel shows them: a folder reached through a link would match nothing.
  std::error_code ignored;
  const std::string folder = std::filesystem::weakly_canonical(path, ignored).string();
  std::string report;
  for (const std::string& pid : folderNames("/proc")) {
    // Skips /proc entries such as "self" that are not processes.
    if (!std::isdigit(static_cast<unsigned char>(pid[0]))) continue;
    const std::string proc = "/proc/" + pid;
    std::vector<std::string> links = {proc + "/cwd", proc + "/root"};
    for (const std::string& fd : folderNames(proc + "/fd")) links.push_back(proc + "/fd/" + fd);
    for (const std::string& link : links) {
      const std::string target = linkTarget(link);
      if (!isBelow(target, folder)) continue;
      std::string name = readFile(proc + "/comm");
      // comm ends in a newline, dropped so each holder stays on one line.
      if (!name.empty() && name.back() == '\n') name.pop_back();
      // For "/proc/42/fd/3" the part after the pid is "fd/3"; each matching link adds a line, so
      // one process may appear several times.
      report += pid + " (" + name + "): " + link.substr(proc.size() + 1) + " " + target + "\n";
    }
  }
  return report;
}

std::string processReport(pid_t pid) {
  const std::string folder = "/proc/" + std::to_string(pid);
  const std::string status = readFile(folder + "/status");
  if (status.empty()) return "process " + std::to_string(pid) + " is gone";
  // lineStarting keeps the tab after "State:", giving "state\tD (disk sleep)".
  std::string report = "process " + std::to_string(pid) + " state" + lineStarting(status, "State:");
  report += ", waiting in " + readFile(folder + "/wchan");
  const std::string stack = readFile(folder + "/stack");
  if (!stack.empty()) report += ", kernel stack:\n" + stack;
  return report;
}

long processMemoryKiB(pid_t pid, const std::string& figure) {
  const std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
  // The newline and colon make the figure match only as a whole label at a line start, so "Vm"
  // would not match "VmPeak".
  const std::string label = "\n" + figure + ":";
  const size_t at = status.find(label);
  // stol skips the blanks before the number and stops at " kB", so "VmHWM:\t  1234 kB" gives 1234.
  return at == std::string::npos ? -1 : std::stol(status.substr(at + label.size()));
}

}  // namespace testsupport
