#include "testserver/core/pobject_json.h"

namespace testserver {
namespace {

constexpr const char* kMaskLong = "********";
constexpr const char* kMaskShort = "******";
constexpr const char* kCutOff = "...";

// The mask for a member of this name, or null when the member is no secret.
const char* maskFor(const std::string& key) {
  if (key == "password" || key == "proxy_password" || key == "token") return kMaskLong;
  if (key == "otp") return kMaskShort;
  return nullptr;
}

// The converted value is already cut off at kMaxJsonDepth, so this walk ends as soon.
void maskSecrets(Json::Value& json) {
  if (json.isArray()) {
    for (Json::Value& item : json) maskSecrets(item);
  } else if (json.isObject()) {
    for (const std::string& key : json.getMemberNames()) {
      const char* mask = maskFor(key);
      if (mask != nullptr) {
        json[key] = mask;
      } else {
        maskSecrets(json[key]);
      }
    }
  }
}

pobject_json::WriteOptions logOptions() {
  pobject_json::WriteOptions options;
  options.signed_integers = false;
  options.digest_algorithm = true;
  options.too_deep = kCutOff;
  return options;
}

}  // namespace

Json::Value pobjectToLogJson(const PObject& value) {
  Json::Value json = pobject_json::toJson(value, logOptions());
  maskSecrets(json);
  return json;
}

std::string jsonLine(const Json::Value& json) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return Json::writeString(builder, json);
}

}  // namespace testserver
