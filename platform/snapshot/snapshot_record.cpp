/*
 * Converts a SnapshotRecord to indented JSON text and back, and checks identifier text. Writing
 * always emits the four strings and the creation time, but adds attributes only when nonzero and
 * the method only when it has a name. Reading demands those five fields with the right JSON types,
 * takes the optional two through readOptional, and refuses an id or set id that is not lower-case
 * GUID text. The caller's record is written only after every check passes.
 */
#include "platform/snapshot/snapshot_record.h"

#include <json/json.h>

#include <cctype>

#include "common/base/error_code.h"
#include "common/json/json_reader.h"
#include "platform/volume/volume_name.h"

namespace platform {
namespace {
// Handed to the reader as its nesting limit; a record is one flat object.
constexpr int kMaxJsonDepth = 8;
constexpr const char* kId = "id";
constexpr const char* kSetId = "set_id";
constexpr const char* kSourceVolume = "source_volume";
constexpr const char* kDevicePath = "device_path";
constexpr const char* kCreationTime = "creation_time";
constexpr const char* kAttributes = "attributes";
constexpr const char* kMethod = "method";
constexpr const char* kMethodClone = "clone";
constexpr const char* kMethodCopy = "copy";

// kUnknown has no text, so writing omits the key, and reading an absent key keeps the default
// kUnknown.
const char* methodText(SnapshotRecord::Method method) {
  switch (method) {
    case SnapshotRecord::kClone:
      return kMethodClone;
    case SnapshotRecord::kCopy:
      return kMethodCopy;
    default:
      return nullptr;
  }
}

// Optional fields: absent is the default; present but of another shape is a damaged record.
bool readOptional(const Json::Value& root, SnapshotRecord* record) {
  if (root.isMember(kAttributes)) {
    if (!root[kAttributes].isInt()) {
      return false;
    }
    record->attributes = root[kAttributes].asInt();
  }
  if (root.isMember(kMethod)) {
    const Json::Value& method = root[kMethod];
    if (!method.isString()) {
      return false;
    }
    const std::string text = method.asString();
    // An unrecognised method string is kept as kUnknown instead of refusing the record.
    record->method = text == kMethodClone  ? SnapshotRecord::kClone
                     : text == kMethodCopy ? SnapshotRecord::kCopy
                                           : SnapshotRecord::kUnknown;
  }
  return true;
}
}  // namespace

bool IsSnapshotIdText(const std::string& text) {
  if (!IsGuidText(text)) {
    return false;
  }
  for (char c : text) {
    // Cast first, since std::isupper on a negative char is undefined; one upper-case letter
    // rejects the whole text.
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
  // Zero is left out; a record without the key reads back as zero.
  if (record.attributes != 0) {
    root[kAttributes] = record.attributes;
  }
  if (const char* method = methodText(record.method)) {
    root[kMethod] = method;
  }
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "  ";
  return Json::writeString(builder, root) + "\n";
}

int SnapshotRecordFromJson(const std::string& text, SnapshotRecord* out) {
  json_reader::Options options;
  options.max_depth = kMaxJsonDepth;
  Json::Value root;
  if (!json_reader::parse(text, options, &root) || !root.isObject()) {
    return ERR_INVAL;
  }
  for (const char* key : {kId, kSetId, kSourceVolume, kDevicePath}) {
    // A missing key reads as a null value, so absence and a wrong type both give ERR_INVAL.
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
  // The record is local, so a failure here leaves *out as it was.
  if (!readOptional(root, &record) || !IsSnapshotIdText(record.id) || !IsSnapshotIdText(record.setId)) {
    return ERR_INVAL;
  }
  *out = std::move(record);
  return ERR_OK;
}

}  // namespace platform
