#pragma once

#include <cstdint>
#include <string>

#include "tests/warden/proxy/support/child_process.h"

// Real proxies and a real NTLM verifier, each started in a folder of the test's own with its own
// configuration, listening on 127.0.0.1 only, and stopped on destruction. A failed Start leaves
// the reason (with the program's log) in failure().

// A standalone Samba account database with one user, and winbindd over it, so that Samba's
// ntlm_auth can check NTLM responses against the user's password.
class SambaNtlm {
 public:
  static constexpr char kDomain[] = "HXHOST";

  bool Start(const std::string& dir, const std::string& user, const std::string& password);
  const std::string& smb_conf() const { return smb_conf_; }
  // The folder that helpers must see as /run to reach this winbindd.
  const std::string& run_dir() const { return run_dir_; }
  const std::string& failure() const { return failure_; }

 private:
  ChildProcess winbindd_;
  std::string smb_conf_;
  std::string run_dir_;
  std::string failure_;
};

// squid 5 as an HTTP proxy that allows CONNECT to any port for authenticated clients (or for all
// when no scheme is configured). It runs as the system's "proxy" account, as squid refuses root.
class SquidProxy {
 public:
  struct Options {
    std::string htpasswd;   // Basic through basic_ncsa_auth when set
    std::string smb_conf;   // NTLM through Samba's ntlm_auth when set
    std::string run_dir;    // with smb_conf: the /run that the NTLM helper sees
  };

  ~SquidProxy() { Stop(); }
  bool Start(const std::string& dir, const Options& options);
  void Stop();
  uint16_t port() const { return port_; }
  const std::string& failure() const { return failure_; }

 private:
  ChildProcess squid_;
  std::string dir_;
  std::string service_;
  uint16_t port_ = 0;
  std::string failure_;
};

// tinyproxy (HTTP/1.0 answers; its 407 has a body without Content-Length), optionally with Basic.
class Tinyproxy {
 public:
  bool Start(const std::string& dir, uint16_t connect_port, const std::string& user, const std::string& password);
  uint16_t port() const { return port_; }
  const std::string& failure() const { return failure_; }

 private:
  ChildProcess tinyproxy_;
  uint16_t port_ = 0;
  std::string failure_;
};

// The proxy client's log lines, written to a file at every level while the object lives.
class LogCapture {
 public:
  explicit LogCapture(const std::string& dir);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::string Text() const;

 private:
  std::string path_;
};
