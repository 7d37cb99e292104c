/*
 * Converts ProxySetting between the in-memory record, the PObject map form and the stored JSON
 * text. Only the JSON form enciphers the password: encryptProxyPassword on write and
 * decryptProxyPassword on read. The JSON readers fall back to defaults on mistyped members instead
 * of letting jsoncpp throw.
 */
#include "warden/connection/settings/proxy_setting.h"

#include <json/json.h>

#include "common/json/json_reader.h"
#include "warden/connection/settings/proxy_password.h"

namespace {

// Lenient readers of the stored JSON: a member of an unexpected kind reads as its default
// instead of making jsoncpp throw.
bool jsonBool(const Json::Value& v) {
  return v.isConvertibleTo(Json::booleanValue) ? v.asBool() : false;
}

std::string jsonText(const Json::Value& v) { return v.isString() ? v.asString() : std::string(); }

int64_t jsonInteger(const Json::Value& v) {
  if (v.isInt64()) return v.asInt64();
  if (v.isUInt64()) return static_cast<int64_t>(v.asUInt64());
  // Covers the remaining kinds that jsoncpp can convert to int, such as whole-number doubles,
  // booleans and null (0).
  if (v.isConvertibleTo(Json::intValue)) return v.asInt();
  return 0;
}

}  // namespace

void ProxySetting::clear() { *this = ProxySetting(); }

PObject ProxySetting::toPObject() const {
  PObject out;
  out["use_proxy"] = use_proxy;
  out["use_sys_proxy"] = use_sys_proxy;
  out["active_auth"] = active_auth;
  out["proxy_ip"] = proxy_ip;
  out["proxy_port"] = static_cast<unsigned int>(proxy_port);
  out["user_name"] = user_name;
  out["password"] = password;
  out["domain"] = domain;
  out["host"] = host;
  out["auth_type"] = auth_type;
  return out;
}

ProxySetting ProxySetting::fromPObject(const PObject& source) {
  ProxySetting s;
  if (!source.isMap()) return s;
  s.use_proxy = source["use_proxy"].asBool();
  s.use_sys_proxy = source["use_sys_proxy"].asBool();
  s.active_auth = source["active_auth"].asBool();
  s.proxy_ip = source["proxy_ip"].asString();
  s.proxy_port = source["proxy_port"].asUInt16();
  s.user_name = source["user_name"].asString();
  s.password = source["password"].asString();
  s.domain = source["domain"].asString();
  s.host = source["host"].asString();
  s.auth_type = source["auth_type"].asInt32();
  return s;
}

std::string ProxySetting::toJsonText() const {
  Json::Value root(Json::objectValue);
  root["use_proxy"] = use_proxy;
  root["use_sys_proxy"] = use_sys_proxy;
  root["user_name"] = user_name;
  // An empty password is written as "" without calling the cipher, and fromJsonText maps "" back
  // to an empty password, so the pair round-trips.
  root["password"] = password.empty() ? std::string() : encryptProxyPassword(password);
  root["active_auth"] = active_auth;
  root["domain"] = domain;
  root["host"] = host;
  root["auth_type"] = auth_type;
  root["proxy_ip"] = use_sys_proxy ? std::string() : proxy_ip;
  root["proxy_port"] = use_sys_proxy ? 0u : static_cast<unsigned int>(proxy_port);
  // StyledWriter produces indented, multi-line JSON.
  Json::StyledWriter writer;
  return writer.write(root);
}

int ProxySetting::fromJsonText(const std::string& text) {
  Json::Value parsed;
  // A parse failure returns before any field is assigned, so the record keeps its previous values.
  if (!json_reader::parse(text, json_reader::Options(), &parsed)) return -1;
  // A text that is JSON but not an object has none of the members.
  static const Json::Value kNoMembers;
  // Indexing a const null Json::Value yields null members, which the lenient readers turn into
  // false, "" or 0.
  const Json::Value& root = parsed.isObject() ? parsed : kNoMembers;
  use_proxy = jsonBool(root["use_proxy"]);
  use_sys_proxy = jsonBool(root["use_sys_proxy"]);
  proxy_ip = jsonText(root["proxy_ip"]);
  // The cast keeps the low 16 bits: 65616 reads as 80.
  proxy_port = static_cast<uint16_t>(jsonInteger(root["proxy_port"]));
  domain = jsonText(root["domain"]);
  host = jsonText(root["host"]);
  auth_type = static_cast<int32_t>(jsonInteger(root["auth_type"]));
  active_auth = jsonBool(root["active_auth"]);
  user_name = jsonText(root["user_name"]);
  std::string stored = jsonText(root["password"]);
  // A stored text that is not strict Base64, or cannot be deciphered, gives an empty password
  // while the other members are still taken.
  password = stored.empty() ? std::string() : decryptProxyPassword(stored);
  return 0;
}

bool ProxySetting::operator==(const ProxySetting& other) const {
  return use_proxy == other.use_proxy && use_sys_proxy == other.use_sys_proxy &&
         active_auth == other.active_auth && proxy_ip == other.proxy_ip &&
         proxy_port == other.proxy_port && user_name == other.user_name &&
         password == other.password && domain == other.domain && host == other.host &&
         auth_type == other.auth_type;
}
