#include "testserver/core/pobject_json.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace testserver {
namespace {

constexpr const char* kMaskLong = "********";
constexpr const char* kMaskShort = "******";

// The mask for a member of this name, or null when the member is no secret.
const char* maskFor(const std::string& key) {
  if (key == "password" || key == "proxy_password" || key == "token") return kMaskLong;
  if (key == "otp") return kMaskShort;
  return nullptr;
}

bool convertIn(const Json::Value& json, PObject& out, unsigned depth, std::string& error) {
  if (depth > kMaxJsonDepth) {
    error = "nested too deeply";
    return false;
  }
  switch (json.type()) {
    case Json::nullValue:
      out.clear();
      return true;
    case Json::booleanValue:
      out = json.asBool();
      return true;
    case Json::intValue:
      out = static_cast<unsigned long long>(json.asInt64());
      return true;
    case Json::uintValue:
      out = static_cast<unsigned long long>(json.asUInt64());
      return true;
    case Json::realValue:
      error = "fractional numbers have no message form";
      return false;
    case Json::stringValue:
      out = json.asString();
      return true;
    case Json::arrayValue: {
      PObject::array_type items(json.size());
      for (Json::ArrayIndex i = 0; i < json.size(); ++i) {
        if (!convertIn(json[i], items[i], depth + 1, error)) return false;
      }
      out = items;
      return true;
    }
    case Json::objectValue: {
      PObject::map_type members;
      for (const std::string& key : json.getMemberNames()) {
        if (!convertIn(json[key], members[key], depth + 1, error)) return false;
      }
      out = members;
      return true;
    }
  }
  error = "unknown JSON value";
  return false;
}

Json::Value convertOut(const PObject& value, unsigned depth) {
  if (depth > kMaxJsonDepth) return Json::Value("...");
  switch (value.type()) {
    case PObject::TYPE_INTEGER:
      return Json::Value(static_cast<Json::UInt64>(value.asInteger()));
    case PObject::TYPE_STRING:
      return Json::Value(value.asString());
    case PObject::TYPE_ARRAY: {
      Json::Value items(Json::arrayValue);
      for (const PObject& item : value.asArray()) items.append(convertOut(item, depth + 1));
      return items;
    }
    case PObject::TYPE_MAP: {
      Json::Value members(Json::objectValue);
      for (const auto& [key, member] : value.asMap()) {
        const char* mask = maskFor(key);
        members[key] = mask != nullptr ? Json::Value(mask) : convertOut(member, depth + 1);
      }
      return members;
    }
    case PObject::TYPE_BINARY: {
      const PObject::binary_type& region = value.asBinary();
      Json::Value file(Json::objectValue);
      file["file"] = region.path;
      file["offset"] = static_cast<Json::UInt64>(region.offset);
      file["length"] = static_cast<Json::UInt64>(region.length);
      return file;
    }
    case PObject::TYPE_BINARY_EX: {
      const PObject::binary_ex_type& region = value.asBinaryEx();
      Json::Value file(Json::objectValue);
      file["file"] = region.path;
      file["offset"] = static_cast<Json::UInt64>(region.offset);
      file["length"] = static_cast<Json::UInt64>(region.length);
      file["hash_algorithm"] = region.hash_algorithm;
      return file;
    }
    case PObject::TYPE_BUFFER: {
      Json::Value bytes(Json::objectValue);
      bytes["bytes"] = value.asBuffer().data_length;
      return bytes;
    }
    default:
      return Json::Value();
  }
}

}  // namespace

bool jsonToPObject(const Json::Value& json, PObject& out, std::string& error) {
  PObject converted;
  if (!convertIn(json, converted, 0, error)) return false;
  out = std::move(converted);
  return true;
}

Json::Value pobjectToLogJson(const PObject& value) { return convertOut(value, 0); }

std::string jsonLine(const Json::Value& json) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return Json::writeString(builder, json);
}

}  // namespace testserver
