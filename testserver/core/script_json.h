#pragma once

#include <json/json.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "common/value/pobject.h"

namespace testserver {

// Readers of one optional member of a script object. Each returns true when the member is
// absent (leaving `out` alone) or has the right kind; false with `error` naming the key.

bool readUInt(const Json::Value& json, const char* key, uint32_t cap, std::optional<uint32_t>& out,
              std::string& error);
bool readUInt64(const Json::Value& json, const char* key, std::optional<uint64_t>& out, std::string& error);
bool readBool(const Json::Value& json, const char* key, std::optional<bool>& out, std::string& error);
// Any JSON value without fractions, as the agent's value type holds it.
bool readValue(const Json::Value& json, const char* key, std::optional<PObject>& out, std::string& error);
// A text, or a non-negative integer taken as its decimal text.
bool readText(const Json::Value& json, const char* key, std::string& out, std::string& error);
// A text that must be present and not empty.
bool readRequiredText(const Json::Value& json, const char* key, std::string& out, std::string& error);
// False with `error` set when `json` has a key outside `allowed`.
bool onlyKeys(const Json::Value& json, std::initializer_list<const char*> allowed, std::string& error);

}  // namespace testserver
