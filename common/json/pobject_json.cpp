/*
 * Converts between Json::Value trees and PObject values by two recursive walks that carry a depth
 * count starting at 0 for the root. On the way in, the first failure stops the walk with a message
 * in `error`, and toPObject builds into a local value so that its target is replaced only when
 * everything converted. On the way out nothing fails: a value past the depth cap becomes the
 * caller's placeholder, and an unrecognised kind becomes JSON null.
 */
#include "common/json/pobject_json.h"

#include <cstdint>
#include <utility>

namespace pobject_json {
namespace {

constexpr uint64_t kSignBit = 1ull << 63;

bool convertIn(const Json::Value& json, PObject& out, unsigned depth, std::string& error) {
  // The root is depth 0, so a value at depth 64 is accepted and one at depth 65 is refused.
  if (depth > kMaxDepth) {
    error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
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
      // Casting the signed value keeps its bits, so -1 becomes 0xFFFFFFFFFFFFFFFF.
      out = static_cast<unsigned long long>(json.asInt64());
      return true;
    case Json::uintValue:
      out = static_cast<unsigned long long>(json.asUInt64());
      return true;
    case Json::realValue:
      error = "fractions and numbers past 64 bits have no message form";
      return false;
    case Json::stringValue:
      out = json.asString();
      return true;
    case Json::arrayValue: {
      // The items are converted into a separate array that is swapped in only after every item
      // succeeded.
      PObject::array_type items(json.size());
      for (Json::ArrayIndex i = 0; i < json.size(); ++i) {
        if (!convertIn(json[i], items[i], depth + 1, error)) return false;
      }
      out.asArray().swap(items);
      return true;
    }
    case Json::objectValue: {
      PObject::map_type members;
      for (const std::string& key : json.getMemberNames()) {
        if (!convertIn(json[key], members[key], depth + 1, error)) return false;
      }
      out.asMap().swap(members);
      return true;
    }
  }
  error = "unknown JSON value";
  return false;
}

Json::Value fileRegion(const std::string& path, uint64_t offset, uint64_t length) {
  Json::Value region(Json::objectValue);
  region["file"] = path;
  region["offset"] = Json::UInt64(offset);
  region["length"] = Json::UInt64(length);
  return region;
}

Json::Value convertOut(const PObject& value, unsigned depth, const WriteOptions& options) {
  // The placeholder stands in for the whole subtree below this depth.
  if (depth > kMaxDepth) return options.too_deep;
  switch (value.type()) {
    case PObject::TYPE_INTEGER: {
      const uint64_t number = value.asInteger();
      // With signed_integers set, 0xFFFFFFFFFFFFFFFF is written as -1; without it, as
      // 18446744073709551615.
      if (options.signed_integers && (number & kSignBit) != 0) {
        return Json::Int64(static_cast<int64_t>(number));
      }
      return Json::UInt64(number);
    }
    case PObject::TYPE_STRING:
      return value.asString();
    case PObject::TYPE_ARRAY: {
      Json::Value items(Json::arrayValue);
      for (const PObject& item : value.asArray()) items.append(convertOut(item, depth + 1, options));
      return items;
    }
    case PObject::TYPE_MAP: {
      Json::Value members(Json::objectValue);
      for (const auto& [key, member] : value.asMap()) members[key] = convertOut(member, depth + 1, options);
      return members;
    }
    case PObject::TYPE_BINARY: {
      const PObject::binary_type& region = value.asBinary();
      return fileRegion(region.path, region.offset, region.length);
    }
    case PObject::TYPE_BINARY_EX: {
      const PObject::binary_ex_type& region = value.asBinaryEx();
      Json::Value file = fileRegion(region.path, region.offset, region.length);
      // Only the algorithm's name is added, and only when the options ask for it.
      if (options.digest_algorithm) file["hash_algorithm"] = region.hash_algorithm;
      return file;
    }
    case PObject::TYPE_BUFFER: {
      Json::Value bytes(Json::objectValue);
      // Only the length is written; the bytes themselves never appear in the JSON.
      bytes["bytes"] = Json::UInt64(value.asBuffer().data_length);
      return bytes;
    }
    default:
      return Json::Value();
  }
}

}  // namespace

bool toPObject(const Json::Value& json, PObject& out, std::string& error) {
  PObject converted;
  if (!convertIn(json, converted, 0, error)) return false;
  out = std::move(converted);
  return true;
}

Json::Value toJson(const PObject& value, const WriteOptions& options) { return convertOut(value, 0, options); }

}  // namespace pobject_json
