#include "platform/volume/machine_description.h"

#include <json/json.h>

#include <cctype>
#include <cstdlib>
#include <memory>

#include "common/base/error_code.h"
#include "platform/files/parsed_file_cache.h"
#include "platform/paths/data_directory.h"

namespace platform {
namespace {
constexpr const char* kMachineVariable = "WARDEN_MACHINE";
constexpr const char* kMachineFile = "machine.json";
// A description lists a handful of disks; anything larger is not one.
constexpr size_t kMaxDescriptionBytes = 1 << 20;
constexpr size_t kMaxDisks = 256;
constexpr size_t kMaxPartitions = 256;
constexpr size_t kMaxMountPaths = 32;
constexpr int kMaxJsonDepth = 16;
constexpr const char* kShadowStorageMax = "shadow_storage_max_bytes";

bool parseMountPaths(const Json::Value& json, std::vector<std::string>* out) {
  if (!json.isArray() || json.size() > kMaxMountPaths) {
    return false;
  }
  for (const Json::Value& path : json) {
    const std::string normal = path.isString() ? NormalizeMountPath(path.asString()) : "";
    if (normal.empty()) {
      return false;
    }
    out->push_back(normal);
  }
  return true;
}

bool parseDisk(const Json::Value& json, DiskDescription* out) {
  if (!json.isObject() || !json["path"].isString() || json["path"].asString().empty()) {
    return false;
  }
  out->path = json["path"].asString();
  if (json.isMember("removable")) {
    if (!json["removable"].isBool()) {
      return false;
    }
    out->removable = json["removable"].asBool();
  }
  if (!json.isMember("partitions")) {
    return true;
  }
  const Json::Value& partitions = json["partitions"];
  if (!partitions.isArray() || partitions.size() > kMaxPartitions) {
    return false;
  }
  for (const Json::Value& partition : partitions) {
    if (!partition.isObject() || !partition["number"].isInt() ||
        partition["number"].asInt() < 1) {
      return false;
    }
    std::vector<std::string>& paths = out->mountPaths[partition["number"].asInt()];
    if (partition.isMember("mount_paths") && !parseMountPaths(partition["mount_paths"], &paths)) {
      return false;
    }
  }
  return true;
}

bool parseDrives(const Json::Value& json, std::map<char, std::string>* out) {
  if (!json.isObject()) {
    return false;
  }
  for (const std::string& key : json.getMemberNames()) {
    const Json::Value& folder = json[key];
    if (key.size() != 1 || !std::isalpha(static_cast<unsigned char>(key[0])) ||
        !folder.isString() || folder.asString().empty() || folder.asString()[0] != '/') {
      return false;
    }
    (*out)[static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])))] = folder.asString();
  }
  return true;
}

// "C", "c:" or "C:\" -> 'C'.
bool parseSystemDrive(const Json::Value& json, char* out) {
  if (!json.isString()) return false;
  const std::string text = json.asString();
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])) ||
      (text.size() > 1 && text.substr(1) != ":" && text.substr(1) != ":\\")) {
    return false;
  }
  *out = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return true;
}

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
  for (const Json::Value& json : disks) {
    DiskDescription disk;
    if (!parseDisk(json, &disk)) {
      return ERR_INVAL;
    }
    parsed.disks.push_back(disk);
  }
  if (root.isMember("drives") && !parseDrives(root["drives"], &parsed.driveFolders)) {
    return ERR_INVAL;
  }
  if (root.isMember(kShadowStorageMax)) {
    const Json::Value& max = root[kShadowStorageMax];
    if (!max.isUInt64() || max.asUInt64() == 0) {
      return ERR_INVAL;
    }
    parsed.shadowStorageMaxBytes = max.asUInt64();
  }
  if (root.isMember("system_drive") && !parseSystemDrive(root["system_drive"], &parsed.systemDrive)) {
    return ERR_INVAL;
  }
  *out = std::move(parsed);
  return ERR_OK;
}

int LoadMachineDescription(MachineDescription* out) {
  // Every volume lookup loads the description: the one this thread parsed last is given again
  // while its file has not been written since, and only the file's status is read.
  thread_local ParsedFileCache<MachineDescription> kept(1);
  return kept.load(MachineDescriptionPath(), kMaxDescriptionBytes, ParseMachineDescription, out);
}

}  // namespace platform
