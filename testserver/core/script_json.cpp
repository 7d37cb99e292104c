/*
 * Reads single members of a script's JSON objects. Each reader checks the member's kind, and for
 * integers a cap, before storing it, leaves the output unchanged when the member is absent, and
 * names the key in its error.
 */
#include "testserver/core/script_json.h"

#include "testserver/core/pobject_json.h"

namespace testserver {

bool readUInt(const Json::Value& json, const char* key, uint32_t cap, std::optional<uint32_t>& out,
              std::string& error) {
  if (!json.isMember(key)) return true;
  const Json::Value& v = json[key];
  // The negative test comes first, so asLargestUInt is reached only for non-negative values; with
  // cap 600000, 600000 passes, while 600001 and -1 are refused.
  if (!v.isIntegral() || v.isBool() || v.asLargestInt() < 0 || v.asLargestUInt() > cap) {
    error = std::string("\"") + key + "\" must be an integer from 0 to " + std::to_string(cap);
    return false;
  }
  // The value is at most the uint32_t cap, so the cast cannot lose bits.
  out = static_cast<uint32_t>(v.asLargestUInt());
  return true;
}

bool readBool(const Json::Value& json, const char* key, std::optional<bool>& out, std::string& error) {
  if (!json.isMember(key)) return true;
  const Json::Value& v = json[key];
  if (!v.isBool()) {
    error = std::string("\"") + key + "\" must be true or false";
    return false;
  }
  out = v.asBool();
  return true;
}

bool readValue(const Json::Value& json, const char* key, std::optional<PObject>& out, std::string& error) {
  if (!json.isMember(key)) return true;
  PObject value;
  if (!jsonToPObject(json[key], value, error)) {
    // The key is put in front of the converter's message, so the error says which member failed.
    error = std::string("\"") + key + "\": " + error;
    return false;
  }
  out = std::move(value);
  return true;
}

bool readText(const Json::Value& json, const char* key, std::string& out, std::string& error) {
  if (!json.isMember(key)) return true;
  const Json::Value& v = json[key];
  if (v.isString()) {
    out = v.asString();
  } else if (v.isUInt64() && !v.isBool()) {
    out = std::to_string(v.asUInt64());
  } else {
    error = std::string("\"") + key + "\" must be a text";
    return false;
  }
  return true;
}

bool onlyKeys(const Json::Value& json, std::initializer_list<const char*> allowed, std::string& error) {
  for (const std::string& key : json.getMemberNames()) {
    bool known = false;
    // A key is known when it equals any allowed name; the first unknown one found ends the check.
    for (const char* a : allowed) known = known || key == a;
    if (!known) {
      error = "unknown key \"" + key + "\"";
      return false;
    }
  }
  return true;
}

bool readUInt64(const Json::Value& json, const char* key, std::optional<uint64_t>& out, std::string& error) {
  if (!json.isMember(key)) return true;
  const Json::Value& v = json[key];
  if (!v.isUInt64() || v.isBool()) {
    error = std::string("\"") + key + "\" must be a non-negative integer";
    return false;
  }
  out = v.asUInt64();
  return true;
}

bool readRequiredText(const Json::Value& json, const char* key, std::string& out, std::string& error) {
  // Unlike the other readers, this one fails on a missing key, and also on an empty text.
  if (!json[key].isString() || json[key].asString().empty()) {
    error = std::string("\"") + key + "\" must be a text that is not empty";
    return false;
  }
  out = json[key].asString();
  return true;
}

}  // namespace testserver
