/*
 * Converts connection settings between ConnectionInfo and the protocol's key-value PObject,
 * encoding text as UTF-8 in both directions. fillConnectionInfo writes one flat object, proxy keys
 * included, which requests carry as their content. connectionFromAnswer reads the "connection" and
 * "proxy" sub-objects of an answer. The two directions use different names for some proxy keys.
 */
#include "lantern/ui-agent/client-manager/connection_keys.h"

namespace {

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

QString FromUtf8(const PObject& value) { return QString::fromStdString(value.asString()); }

}  // namespace

// Every key is written, even when its text is empty, including password and otp.
PObject fillConnectionInfo(const ConnectionInfo& info) {
  const ProxyInfo& proxy = info.proxy_info;
  PObject keys;
  keys["port"] = info.port;
  keys["address"] = Utf8(info.address);
  keys["username"] = Utf8(info.username);
  keys["password"] = Utf8(info.password);
  keys["otp"] = Utf8(info.otp);
  keys["use_sys_proxy"] = proxy.use_sys_proxy;
  keys["use_proxy"] = proxy.use_proxy;
  keys["active_auth"] = proxy.active_auth;
  keys["proxy_ip"] = Utf8(proxy.proxy_ip);
  keys["proxy_port"] = proxy.proxy_port;
  keys["proxy_username"] = Utf8(proxy.proxy_username);
  keys["proxy_password"] = Utf8(proxy.proxy_password);
  keys["proxy_host"] = Utf8(proxy.host);
  keys["proxy_domain"] = Utf8(proxy.domain);
  return keys;
}

// Password and otp are not read from the answer and keep ConnectionInfo's defaults; the proxy host
// and domain come from "host" and "domain".
ConnectionInfo connectionFromAnswer(const PObject& answer) {
  const PObject& connection = answer["connection"];
  const PObject& proxy = answer["proxy"];
  ConnectionInfo info;
  info.address = FromUtf8(connection["address"]);
  info.username = FromUtf8(connection["username"]);
  info.port = connection["port"].asInt32();
  info.proxy_info.use_proxy = proxy["use_proxy"].asBool();
  info.proxy_info.use_sys_proxy = proxy["use_sys_proxy"].asBool();
  info.proxy_info.active_auth = proxy["active_auth"].asBool();
  info.proxy_info.domain = FromUtf8(proxy["domain"]);
  info.proxy_info.host = FromUtf8(proxy["host"]);
  info.proxy_info.proxy_ip = FromUtf8(proxy["proxy_ip"]);
  info.proxy_info.proxy_port = proxy["proxy_port"].asInt32();
  info.proxy_info.proxy_username = FromUtf8(proxy["proxy_username"]);
  info.proxy_info.proxy_password = FromUtf8(proxy["proxy_password"]);
  return info;
}
