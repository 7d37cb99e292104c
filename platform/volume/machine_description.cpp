#include "platform/volume/machine_description.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "common/base/error_code.h"
#include "platform/files/parsed_file_cache.h"
#include "platform/paths/data_directory.h"

namespace platform {
namespace {
constexpr const char* kMachineVariable = "WARDEN_MACHINE";
constexpr const char* kMachineFile = "machine.json";
// A description lists a handful of disks; anything larger is not one.
constexpr size_t kMaxDescriptionBytes = 1 << 20;
}  // namespace

std::string MachineDescriptionPath() {
  const char* path = std::getenv(kMachineVariable);
  if (path != nullptr && *path != '\0') {
    return path;
  }
  return DataDirectory() + "/" + kMachineFile;
}

std::string NormalizeMountPath(const std::string& text) {
  auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
  if (text.size() < 2 || !std::isalpha(static_cast<unsigned char>(text[0])) || text[1] != ':' ||
      (text.size() > 2 && !isSeparator(text[2]))) {
    return std::string();
  }
  std::string out;
  out += static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  out += ":\\";
  std::string name;
  for (size_t i = 3; i <= text.size(); ++i) {
    if (i < text.size() && !isSeparator(text[i])) {
      name += text[i];
      continue;
    }
    if (name.empty() ? i < text.size() : (name == "." || name == "..")) {
      return std::string();  // a doubled separator, or a "." or ".." folder
    }
    if (!name.empty()) {
      out += name + "\\";
      name.clear();
    }
  }
  return out;
}

int LoadMachineDescription(MachineDescription* out, std::string* fault) {
  // Every volume lookup loads the description: the one this thread parsed last is given again
  // while its file has not been written since, and only the file's status is read.
  thread_local ParsedFileCache<MachineDescription> kept(1);
  std::string why;
  const auto parse = [&why](const std::string& text, MachineDescription* value) {
    return ParseMachineDescription(text, value, &why);
  };
  const int rc = kept.load(MachineDescriptionPath(), kMaxDescriptionBytes, parse, out);
  if (rc == ERR_INVAL && why.empty()) {
    why = "larger than " + std::to_string(kMaxDescriptionBytes) + " bytes";
  }
  if (rc != ERR_OK && fault != nullptr) *fault = why;
  return rc;
}

}  // namespace platform
