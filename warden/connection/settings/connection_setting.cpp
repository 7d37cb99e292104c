/*
 * Converts a ConnectionSetting to and from its PObject map form and compares two records field by
 * field. fromPObject reads each member through PObject accessors that fall back to defaults, so a
 * partial map gives a partly default record. toPObject writes the server version as a nested map
 * under "version".
 */
#include "warden/connection/settings/connection_setting.h"

namespace {

// The low 32 bits of an integer member; 0 for any other kind.
int32_t int32Member(const PObject& source, const char* key) { return source[key].asInt32(); }

}  // namespace

bool ConnectionSetting::Version::operator==(const Version& other) const {
  return major == other.major && minor == other.minor && mini == other.mini &&
         build_number == other.build_number;
}

// Assigning a fresh default-built record resets every field, version included, without naming
// them, so a field added later is cleared too.
void ConnectionSetting::clear() { *this = ConnectionSetting(); }

PObject ConnectionSetting::toPObject() const {
  PObject out;
  out["server_name"] = server_name;
  out["server_ip"] = server_ip;
  out["server_port"] = server_port;
  out["username"] = username;
  out["password"] = password;
  out["cb_id"] = cb_id;
  out["token"] = token;
  out["status"] = status;
  out["error"] = error;
  PObject& v = out["version"];
  v["mini"] = version.mini;
  v["minor"] = version.minor;
  v["major"] = version.major;
  v["build_number"] = version.build_number;
  return out;
}

ConnectionSetting ConnectionSetting::fromPObject(const PObject& source) {
  ConnectionSetting s;
  // A source that is not a map, such as a null or a number, gives the all-default record and no
  // member is read.
  if (!source.isMap()) return s;
  s.server_name = source["server_name"].asString();
  s.server_ip = source["server_ip"].asString();
  s.server_port = int32Member(source, "server_port");
  s.username = source["username"].asString();
  s.password = source["password"].asString();
  s.cb_id = source["cb_id"].asString();
  s.token = source["token"].asString();
  s.status = int32Member(source, "status");
  s.error = int32Member(source, "error");
  // The version is a nested map, and each of its four fields is read through int32Member like the
  // top-level numbers.
  const PObject& v = source["version"];
  s.version.mini = int32Member(v, "mini");
  s.version.minor = int32Member(v, "minor");
  s.version.major = int32Member(v, "major");
  s.version.build_number = int32Member(v, "build_number");
  return s;
}

bool ConnectionSetting::operator==(const ConnectionSetting& other) const {
  return server_name == other.server_name && server_ip == other.server_ip &&
         server_port == other.server_port && username == other.username &&
         password == other.password && cb_id == other.cb_id && token == other.token &&
         status == other.status && error == other.error && version == other.version;
}
