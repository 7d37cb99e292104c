#include "platform/volume/machine_description.h"

#include <json/json.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "common/base/error_code.h"
#include "platform/paths/data_directory.h"

namespace platform {
namespace {
constexpr const char* kMachineVariable = "WARDEN_MACHINE";
constexpr const char* kMachineFile = "machine.json";
// A description lists a handful of disks; anything larger is not one.
constexpr std::streamsize kMaxDescriptionBytes = 1 << 20;
constexpr size_t kMaxDisks = 256;
constexpr int kMaxJsonDepth = 16;
}  // namespace

std::string MachineDescriptionPath() {
  const char* path = std::getenv(kMachineVariable);
  if (path != nullptr && *path != '\0') {
    return path;
  }
  return DataDirectory() + "/" + kMachineFile;
}

int ParseMachineDescription(const std::string& text, MachineDescription* out) {
  Json::CharReaderBuilder builder;
  builder["stackLimit"] = kMaxJsonDepth;
  builder["rejectDupKeys"] = true;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) ||
      !root.isObject()) {
    return ERR_INVAL;
  }
  const Json::Value& disks = root["disks"];
  if (!disks.isArray() || disks.size() > kMaxDisks) {
    return ERR_INVAL;
  }
  MachineDescription parsed;
  for (const Json::Value& disk : disks) {
    if (!disk.isObject() || !disk["path"].isString() || disk["path"].asString().empty()) {
      return ERR_INVAL;
    }
    parsed.disks.push_back(disk["path"].asString());
  }
  *out = std::move(parsed);
  return ERR_OK;
}

int LoadMachineDescription(MachineDescription* out) {
  std::ifstream in(MachineDescriptionPath(), std::ios::binary);
  if (!in) {
    return ERR_NOENT;
  }
  // Read as far as the file goes, not into a buffer of the largest size allowed: every
  // volume lookup reads the description.
  std::string text;
  char chunk[4096];
  while (in.read(chunk, sizeof(chunk)) || in.gcount() > 0) {
    text.append(chunk, static_cast<size_t>(in.gcount()));
    if (text.size() > static_cast<size_t>(kMaxDescriptionBytes)) {
      return ERR_INVAL;
    }
  }
  return ParseMachineDescription(text, out);
}

}  // namespace platform
