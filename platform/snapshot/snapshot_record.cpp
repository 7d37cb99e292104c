#include "platform/snapshot/snapshot_record.h"

#include <json/json.h>

#include <cctype>
#include <memory>

#include "common/base/error_code.h"
#include "platform/volume/volume_name.h"

namespace platform {
namespace {
constexpr int kMaxJsonDepth = 8;
constexpr const char* kId = "id";
constexpr const char* kSetId = "set_id";
constexpr const char* kSourceVolume = "source_volume";
constexpr const char* kDevicePath = "device_path";
constexpr const char* kCreationTime = "creation_time";
}  // namespace

bool IsSnapshotIdText(const std::string& text) {
  if (!IsGuidText(text)) {
    return false;
  }
  for (char c : text) {
    if (std::isupper(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return true;
}

std::string SnapshotRecordToJson(const SnapshotRecord& record) {
  Json::Value root(Json::objectValue);
  root[kId] = record.id;
  root[kSetId] = record.setId;
  root[kSourceVolume] = record.sourceVolume;
  root[kDevicePath] = record.devicePath;
  root[kCreationTime] = Json::Int64(record.creationTime);
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "  ";
  return Json::writeString(builder, root) + "\n";
}

int SnapshotRecordFromJson(const std::string& text, SnapshotRecord* out) {
  Json::CharReaderBuilder builder;
  builder["stackLimit"] = kMaxJsonDepth;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) ||
      !root.isObject()) {
    return ERR_INVAL;
  }
  for (const char* key : {kId, kSetId, kSourceVolume, kDevicePath}) {
    if (!root[key].isString()) {
      return ERR_INVAL;
    }
  }
  if (!root[kCreationTime].isInt64()) {
    return ERR_INVAL;
  }
  SnapshotRecord record;
  record.id = root[kId].asString();
  record.setId = root[kSetId].asString();
  record.sourceVolume = root[kSourceVolume].asString();
  record.devicePath = root[kDevicePath].asString();
  record.creationTime = root[kCreationTime].asInt64();
  if (!IsSnapshotIdText(record.id) || !IsSnapshotIdText(record.setId)) {
    return ERR_INVAL;
  }
  *out = std::move(record);
  return ERR_OK;
}

}  // namespace platform
