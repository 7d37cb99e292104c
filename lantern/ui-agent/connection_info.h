#pragma once

#include <QMetaType>
#include <QString>

// The proxy part of a connection, as the user entered it or warden reported it.
struct ProxyInfo {
  bool use_proxy = false;      // a manually given proxy is used
  bool use_sys_proxy = false;  // the system's proxy settings are used
  QString proxy_ip;
  int proxy_port = 0;
  QString proxy_username;
  QString proxy_password;
  QString host;    // host name for proxy authentication
  QString domain;  // domain for proxy authentication
  bool active_auth = false;  // proxy authentication is on
};

// A connection to a backup server. Strings cross to warden as UTF-8.
struct ConnectionInfo {
  QString address;  // as the user typed it
  int port = 0;
  QString username;
  QString password;
  ProxyInfo proxy_info;
  QString otp;  // two-step verification code, when one is needed
};

Q_DECLARE_METATYPE(ConnectionInfo)
