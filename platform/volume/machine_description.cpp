#include "platform/volume/machine_description.h"

#include <json/json.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

// The value as one line of JSON, for the record of a refusal.
std::string jsonText(const Json::Value& value) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, value);
}

void refuse(const std::string& key, const Json::Value& value, std::vector<RefusedKey>* refused) {
  refused->push_back(RefusedKey{key, jsonText(value)});
}

bool parseMountPaths(const Json::Value& json, std::vector<std::string>* out) {
  if (!json.isArray() || json.size() > kMaxMountPaths) {
    return false;
  }
  std::vector<std::string> paths;
  for (const Json::Value& path : json) {
    const std::string normal = path.isString() ? NormalizeMountPath(path.asString()) : "";
    if (normal.empty()) {
      return false;
    }
    paths.push_back(normal);
  }
  *out = std::move(paths);
  return true;
}

bool parsePartitions(const Json::Value& partitions, const std::string& where, DiskDescription* out,
                     std::vector<RefusedKey>* refused) {
  if (!partitions.isArray() || partitions.size() > kMaxPartitions) {
    return false;
  }
  for (Json::ArrayIndex i = 0; i < partitions.size(); ++i) {
    const Json::Value& partition = partitions[i];
    // Without its number a partition cannot be told from the others.
    if (!partition.isObject() || !partition["number"].isInt() || partition["number"].asInt() < 1) {
      return false;
    }
    std::vector<std::string>& paths = out->mountPaths[partition["number"].asInt()];
    if (partition.isMember("mount_paths") && !parseMountPaths(partition["mount_paths"], &paths)) {
      refuse(where + ".partitions[" + std::to_string(i) + "].mount_paths", partition["mount_paths"], refused);
    }
  }
  return true;
}

bool parseDisk(const Json::Value& json, const std::string& where, DiskDescription* out,
               std::vector<RefusedKey>* refused) {
  if (!json.isObject() || !json["path"].isString() || json["path"].asString().empty()) {
    return false;
  }
  out->path = json["path"].asString();
  if (json.isMember("removable")) {
    if (json["removable"].isBool()) {
      out->removable = json["removable"].asBool();
    } else {
      refuse(where + ".removable", json["removable"], refused);
    }
  }
  return !json.isMember("partitions") || parsePartitions(json["partitions"], where, out, refused);
}

bool parseDrives(const Json::Value& json, std::map<char, std::string>* out) {
  if (!json.isObject()) {
    return false;
  }
  std::map<char, std::string> drives;
  for (const std::string& key : json.getMemberNames()) {
    const Json::Value& folder = json[key];
    if (key.size() != 1 || !std::isalpha(static_cast<unsigned char>(key[0])) ||
        !folder.isString() || folder.asString().empty() || folder.asString()[0] != '/') {
      return false;
    }
    drives[static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])))] = folder.asString();
  }
  *out = std::move(drives);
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

// A count of bytes: a positive whole number that fits in 64 bits.
bool parseByteCount(const Json::Value& json, uint64_t* out) {
  if (!json.isUInt64() || json.asUInt64() == 0) return false;
  *out = json.asUInt64();
  return true;
}

// The optional top-level keys, each refused alone.
void parseOptions(const Json::Value& root, MachineDescription* out) {
  if (root.isMember("drives") && !parseDrives(root["drives"], &out->driveFolders)) {
    refuse("drives", root["drives"], &out->refused);
  }
  if (root.isMember(kShadowStorageMax) &&
      !parseByteCount(root[kShadowStorageMax], &out->shadowStorageMaxBytes)) {
    refuse(kShadowStorageMax, root[kShadowStorageMax], &out->refused);
  }
  if (root.isMember("system_drive") && !parseSystemDrive(root["system_drive"], &out->systemDrive)) {
    refuse("system_drive", root["system_drive"], &out->refused);
  }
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
  for (Json::ArrayIndex i = 0; i < disks.size(); ++i) {
    DiskDescription disk;
    if (!parseDisk(disks[i], "disks[" + std::to_string(i) + "]", &disk, &parsed.refused)) {
      return ERR_INVAL;
    }
    parsed.disks.push_back(disk);
  }
  parseOptions(root, &parsed);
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
