/*
 * Turns the device description text into image names and lengths, all or nothing: `out` is
 * replaced only when every image reads correctly.
 */
#include "testserver/core/image_spec.h"

#include <json/json.h>

#include <cerrno>
#include <cstdlib>

#include "common/json/json_reader.h"
#include "testserver/core/pobject_json.h"

namespace testserver {
namespace {

// A JSON integer counts only if it fits uint64 (a negative one fails). A string must be 1 to 20
// decimal digits. strtoull reports ERANGE past UINT64_MAX, so "18446744073709551616" fails despite
// being 20 digits.
bool readLength(const Json::Value& value, uint64_t& out) {
  if ((value.type() == Json::uintValue || value.type() == Json::intValue) && value.isUInt64()) {
    out = value.asUInt64();
    return true;
  }
  if (!value.isString()) return false;
  const std::string text = value.asString();
  if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  const unsigned long long number = std::strtoull(text.c_str(), nullptr, 10);
  if (errno != 0) return false;
  out = number;
  return true;
}

}  // namespace

bool imagesFromSnapshotInfo(const std::string& snapshot_info, std::vector<ImageSpec>& out, std::string& error) {
  json_reader::Options options;
  // The reader's depth limit is one above kMaxJsonDepth.
  options.max_depth = static_cast<int>(kMaxJsonDepth) + 1;
  Json::Value json;
  std::string errors;
  if (!json_reader::parse(snapshot_info, options, &json, &errors)) {
    error = "\"snapshot_info\" is not JSON: " + errors;
    return false;
  }
  const Json::Value& root = json;
  // Missing or non-object layers turn into null, so every malformed shape ends in the single "no
  // array" error below.
  const Json::Value& device_spec = root.isObject() ? root["device_spec"] : Json::Value::nullSingleton();
  const Json::Value& images = device_spec.isObject() ? device_spec["images"] : Json::Value::nullSingleton();
  if (!images.isArray()) {
    error = "\"snapshot_info\" has no device_spec.images array";
    return false;
  }
  std::vector<ImageSpec> specs;
  for (const Json::Value& image : images) {
    ImageSpec spec;
    if (!image.isObject() || !image["image_name"].isString() || !readLength(image["length"], spec.length)) {
      error = "an image of device_spec.images lacks \"image_name\" or a numeric \"length\"";
      return false;
    }
    spec.image_name = image["image_name"].asString();
    specs.push_back(std::move(spec));
  }
  // Replaced only here, so a failure leaves the caller's vector as it was.
  out = std::move(specs);
  return true;
}

}  // namespace testserver
