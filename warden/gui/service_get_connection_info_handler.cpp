/*
 * Reports the stored connection and proxy settings to the desktop program, reading them from the
 * connection holder without contacting the server; the proxy password goes out only as its display
 * form.
 */
#include "warden/gui/service_get_connection_info_handler.h"

#include "warden/connection/connection_holder.h"
#include "warden/control/proxy_password_placeholder.h"

int ServiceGetConnectionInfoHandler::handle(const PObject& /*request*/, PObject& response) {
  ConnectionSetting connection;
  ProxySetting proxy;
  TunnelSetting tunnel;
  // A failed read leaves the response as it came in, yet still reports success.
  if (ConnectionHolder::getInstance().getSettings(connection, proxy, tunnel) != 0) return 0;

  PObject& answer_connection = response["connection"];
  answer_connection["address"] = connection.server_name;
  answer_connection["username"] = connection.username;
  // The port is widened to int and the proxy port to unsigned int so the value objects receive
  // plain integer types.
  answer_connection["port"] = static_cast<int>(connection.server_port);

  PObject& answer_proxy = response["proxy"];
  answer_proxy["use_proxy"] = proxy.use_proxy;
  answer_proxy["use_sys_proxy"] = proxy.use_sys_proxy;
  answer_proxy["active_auth"] = proxy.active_auth;
  answer_proxy["proxy_ip"] = proxy.proxy_ip;
  answer_proxy["proxy_port"] = static_cast<unsigned int>(proxy.proxy_port);
  answer_proxy["proxy_username"] = proxy.user_name;
  answer_proxy["proxy_password"] = proxyPasswordForDisplay(proxy.password);
  answer_proxy["host"] = proxy.host;
  answer_proxy["domain"] = proxy.domain;
  return 0;
}
