#include "tests/lantern/support/x_window_tree.h"

#include <strings.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <vector>

#include "tests/support/process.h"

namespace lanterntest {

std::optional<ScreenRect> dockedWindow(const std::string& instance) {
  std::string tree;
  if (testsupport::runProgram({"xwininfo", "-root", "-tree"}, &tree) != 0) return std::nullopt;
  // One window a line, indented by depth:
  //   0x400006 "name": ("instance" "class")  22x22+0+0  +1001+1
  // (id, name, WM_CLASS, size and place in the parent, place on the screen).
  static const std::regex line(
      R"re(^( *)0x([0-9a-fA-F]+) .*: \(("([^"]*)" "([^"]*)")?\)\s+(\d+)x(\d+)[-+]-?\d+[-+]-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$)re");
  std::vector<size_t> tray_host_indents;  // indents of the enclosing tray host windows
  std::istringstream lines(tree);
  std::string text;
  std::smatch m;
  while (std::getline(lines, text)) {
    if (!std::regex_match(text, m, line)) continue;
    const size_t indent = m[1].length();
    while (!tray_host_indents.empty() && tray_host_indents.back() >= indent) tray_host_indents.pop_back();
    if (::strcasecmp(m[5].str().c_str(), kTrayHost) == 0) {
      tray_host_indents.push_back(indent);
      continue;
    }
    const ScreenRect rect{std::stoul(m[2], nullptr, 16), std::stoi(m[8]), std::stoi(m[9]), std::stoi(m[6]),
                          std::stoi(m[7])};
    if (!tray_host_indents.empty() && m[4] == instance && rect.width > 1 && rect.height > 1) return rect;
  }
  return std::nullopt;
}

bool windowViewable(unsigned long id) {
  char hex[32];
  std::snprintf(hex, sizeof hex, "0x%lx", id);
  std::string info;
  return testsupport::runProgram({"xwininfo", "-id", hex}, &info) == 0 &&
         info.find("Map State: IsViewable") != std::string::npos;
}

}  // namespace lanterntest
