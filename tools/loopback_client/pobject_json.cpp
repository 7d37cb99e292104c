/*
 * Converts between JSON values and PObject message values in both directions, recursing once per
 * nesting level with a depth counter that starts at 0. toPObject builds into a scratch PObject and
 * moves it into `out` only on success, so a refused input leaves `out` unchanged. toJson never
 * fails: values nested too deep or of a type with no case become JSON null, and buffers and file
 * regions are described by their sizes and places instead of being copied.
 */
#include "tools/loopback_client/pobject_json.h"

#include <cstdint>

namespace loopback_json {
namespace {

// The top bit of a 64-bit integer, which marks a value that is to be read as negative.
constexpr uint64_t kSignBit = 1ull << 63;

bool convertIn(const Json::Value& json, PObject& out, std::string& error, unsigned depth) {
  // Depth counts from 0 at the top, so kMaxDepth + 1 levels are accepted before this refuses.
  if (depth > kMaxDepth) {
    error = "nested deeper than " + std::to_string(kMaxDepth);
    return false;
  }
  switch (json.type()) {
    case Json::nullValue:
      out.clear();
      return true;
    case Json::intValue:
      // A negative int64 converted to unsigned wraps modulo 2^64, so -1 travels as
      // 0xFFFFFFFFFFFFFFFF; convertOut reads it back as -1 through kSignBit.
      out = static_cast<unsigned long long>(json.asInt64());
      return true;
    case Json::uintValue:
      out = static_cast<unsigned long long>(json.asUInt64());
      return true;
    case Json::realValue:
      error = "fractions have no message form: " + json.toStyledString();
      return false;
    case Json::stringValue:
      out = json.asString();
      return true;
    case Json::booleanValue:
      out = json.asBool();
      return true;
    case Json::arrayValue: {
      PObject::array_type& array = out.asArray();
      // Cleared before filling so elements from an earlier value of `out` do not remain.
      array.clear();
      for (const Json::Value& element : json) {
        array.emplace_back();
        if (!convertIn(element, array.back(), error, depth + 1)) return false;
      }
      return true;
    }
    case Json::objectValue: {
      out.asMap().clear();
      for (const std::string& key : json.getMemberNames()) {
        // Each member is created in place; the first failing member stops the walk, and its error
        // is the one reported.
        if (!convertIn(json[key], out[key], error, depth + 1)) return false;
      }
      return true;
    }
  }
  error = "unknown JSON kind";
  return false;
}

Json::Value fileRegion(const std::string& path, uint64_t offset, uint64_t length) {
  Json::Value region(Json::objectValue);
  region["file"] = path;
  region["offset"] = Json::UInt64(offset);
  region["length"] = Json::UInt64(length);
  return region;
}

Json::Value convertOut(const PObject& value, unsigned depth) {
  // Too deep to follow: cut off as null instead of refused.
  if (depth > kMaxDepth) return Json::Value();
  switch (value.type()) {
    case PObject::TYPE_INTEGER: {
      const uint64_t number = value.asInteger();
      // 0x8000000000000000 has the bit set and comes out as -9223372036854775808, while 2^63-1
      // stays an unsigned number.
      if ((number & kSignBit) != 0) return Json::Int64(static_cast<int64_t>(number));
      return Json::UInt64(number);
    }
    case PObject::TYPE_STRING:
      return value.asString();
    case PObject::TYPE_ARRAY: {
      Json::Value array(Json::arrayValue);
      for (const PObject& element : value.asArray()) array.append(convertOut(element, depth + 1));
      return array;
    }
    case PObject::TYPE_MAP: {
      Json::Value object(Json::objectValue);
      for (const auto& member : value.asMap()) object[member.first] = convertOut(member.second, depth + 1);
      return object;
    }
    case PObject::TYPE_BUFFER: {
      Json::Value bytes(Json::objectValue);
      // Only the byte count is reported, never the contents.
      bytes["bytes"] = Json::UInt64(value.asBuffer().data_length);
      return bytes;
    }
    case PObject::TYPE_BINARY: {
      const PObject::binary_type& region = value.asBinary();
      return fileRegion(region.path, region.offset, region.length);
    }
    case PObject::TYPE_BINARY_EX: {
      const PObject::binary_ex_type& region = value.asBinaryEx();
      return fileRegion(region.path, region.offset, region.length);
    }
    default:
      return Json::Value();
  }
}

}  // namespace

bool toPObject(const Json::Value& json, PObject& out, std::string& error) {
  PObject converted;
  if (!convertIn(json, converted, error, 0)) return false;
  out = std::move(converted);
  return true;
}

Json::Value toJson(const PObject& value) { return convertOut(value, 0); }

}  // namespace loopback_json
