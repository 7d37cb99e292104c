/*
 * Starts real proxy programs and an NTLM verifier for the tests, each in a folder it creates, with
 * a configuration written there and a ChildProcess that runs it. SambaNtlm creates a one-user
 * account database and runs winbindd; SquidProxy can then point its NTLM helper at that
 * configuration and, through ChildProcess's run_dir option, at that winbindd's /run. squid and
 * tinyproxy are started on a port from FreePort, retried up to three times in case the port was
 * taken meanwhile, and count as started only once they listen. LogCapture sends the proxy client's
 * log to a file while it lives.
 */
#include "tests/warden/proxy/support/real_proxies.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "common/log/logger.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/warden/proxy/support/net_helpers.h"

using testsupport::RunOptions;
using testsupport::readFile;
using testsupport::runProgram;
using testsupport::writeFile;

namespace {

// The limit on each wait for a program to come up, 30 s.
constexpr int kStartTimeoutMs = 30000;
// Each connect probe lasts up to 200 ms before the child is checked for an exit; also the pause
// between reads of squid's log.
constexpr int kPortProbeMs = 200;
constexpr int kStartAttempts = 3;
constexpr char kSquid[] = "/usr/sbin/squid";
constexpr char kBasicHelper[] = "/usr/lib/squid/basic_ncsa_auth";
constexpr char kNtlmHelper[] = "/usr/bin/ntlm_auth";
constexpr char kSmbpasswd[] = "/usr/bin/smbpasswd";
constexpr char kWinbindd[] = "/usr/sbin/winbindd";
constexpr char kTinyproxy[] = "/usr/bin/tinyproxy";
// squid will not run as root; it switches to this account.
constexpr char kSquidAccount[] = "proxy";

// Waits until the program listens on port, or has ended, or the time is up.
bool WaitReady(ChildProcess& child, uint16_t port) {
  // Ends early when the child has exited, so a program that fails at once does not cost the full
  // 30 s.
  for (auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
       std::chrono::steady_clock::now() < end;) {
    if (WaitForPort(port, kPortProbeMs)) return true;
    if (!child.Running()) return false;
  }
  return false;
}

// Whether squid itself took the port: the free port was picked before squid started, and
// another program may have taken it meanwhile, so a listener there alone proves nothing.
bool SquidListens(const std::string& cache_log, uint16_t port) {
  const std::string line = "Accepting HTTP Socket connections at ";
  // The port is matched with spaces on both sides, so port 31 does not match a line for port 3128.
  const std::string local = " local=127.0.0.1:" + std::to_string(port) + " ";
  for (auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
       std::chrono::steady_clock::now() < end;) {
    const std::string text = readFile(cache_log);
    // The whole log is read again in each round, so lines written since the last round are found.
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
      // When the line has no newline yet, eol is npos and substr takes the rest of the text.
      const size_t eol = text.find('\n', at);
      if (text.substr(at, eol - at).find(local) != std::string::npos) return true;
    }
    // A fatal error in the log ends the wait at once instead of after 30 s.
    if (text.find("FATAL") != std::string::npos) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kPortProbeMs));
  }
  return false;
}

// Creates each name's folders from the top down: "run/samba/winbindd" makes run, run/samba, then
// run/samba/winbindd. Folders that already exist are accepted.
bool MakeDirs(const std::string& base, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    std::string path = base;
    std::string rest = name;
    size_t pos = 0;
    while (pos != std::string::npos) {
      size_t next = rest.find('/', pos);
      path = base + "/" + rest.substr(0, next);
      if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return false;
      pos = next == std::string::npos ? next : next + 1;
    }
  }
  return true;
}

}  // namespace

bool SambaNtlm::Start(const std::string& dir, const std::string& user, const std::string& password) {
  const passwd* account = getpwnam(kSquidAccount);
  // dir itself must not exist yet, because mkdir fails on an existing folder, so each Start needs
  // a new folder.
  if (account == nullptr || mkdir(dir.c_str(), 0755) != 0 ||
      !MakeDirs(dir, {"private", "lock", "state", "cache", "pid", "logs", "ncalrpc", "run/samba/winbindd"})) {
    failure_ = "cannot prepare the Samba folder";
    return false;
  }
  // winbindd keeps its privileged socket here; the NTLM helper runs as the proxy's account and
  // reaches it through the folder's group.
  std::string privileged = dir + "/state/winbindd_privileged";
  // Owned by root with the proxy account's group; chmod follows mkdir because the umask can reduce
  // the mode that mkdir sets.
  if (mkdir(privileged.c_str(), 0750) != 0 || chown(privileged.c_str(), 0, account->pw_gid) != 0 ||
      chmod(privileged.c_str(), 0750) != 0) {
    failure_ = "cannot prepare the privileged folder";
    return false;
  }
  // Holds samba/winbindd, the folder that the configuration below names for winbindd's socket.
  run_dir_ = dir + "/run";
  smb_conf_ = dir + "/smb.conf";
  writeFile(smb_conf_, "[global]\n"
                       "  workgroup = HXTEST\n"
                       "  netbios name = " + std::string(kDomain) + "\n"
                       "  server role = standalone server\n"
                       "  security = user\n"
                       "  passdb backend = tdbsam:" + dir + "/private/passdb.tdb\n"
                       "  private dir = " + dir + "/private\n"
                       "  lock directory = " + dir + "/lock\n"
                       "  state directory = " + dir + "/state\n"
                       "  cache directory = " + dir + "/cache\n"
                       "  pid directory = " + dir + "/pid\n"
                       "  ncalrpc dir = " + dir + "/ncalrpc\n"
                       "  winbindd socket directory = " + run_dir_ + "/samba/winbindd\n"
                       "  log file = " + dir + "/logs/log.%m\n"
                       "  ntlm auth = yes\n"
                       "  load printers = no\n"
                       "  disable spoolss = yes\n");
  std::string out;
  RunOptions setup;
  // smbpasswd -s reads the new password and its confirmation from standard input, so it is given
  // twice.
  setup.input = password + "\n" + password + "\n";
  setup.output = &out;
  setup.errorsToOutput = true;
  // Any nonzero result counts as failure, and the combined output goes into failure_.
  if (runProgram({kSmbpasswd, "-c", smb_conf_, "-a", "-s", user}, setup) != 0) {
    failure_ = "smbpasswd failed: " + out;
    return false;
  }
  std::string log = dir + "/logs/winbindd.out";
  ChildProcess::Options options;
  options.log_path = log;
  // winbindd starts samba-dcerpcd and its RPC servers on demand, detached from its process
  // group; in a PID namespace of winbindd's own they end when it is stopped.
  options.own_pids = true;
  // -F keeps winbindd in the foreground, so it stays the process that ChildProcess waits for.
  if (!winbindd_.Start({kWinbindd, "-F", "--no-process-group", "-s", smb_conf_, "--debug-stdout", "-d", "1"},
                       options) ||
      !WaitForUnixSocket(run_dir_ + "/samba/winbindd/pipe", kStartTimeoutMs)) {
    failure_ = "winbindd did not start: " + readFile(log);
    return false;
  }
  return true;
}

bool SquidProxy::Start(const std::string& dir, const Options& options) {
  dir_ = dir;
  const passwd* account = getpwnam(kSquidAccount);
  // The folder is given to the proxy account, because squid runs as that account and writes its
  // pid file and logs here.
  if (account == nullptr || mkdir(dir.c_str(), 0755) != 0 || chown(dir.c_str(), account->pw_uid, account->pw_gid) != 0) {
    failure_ = "cannot prepare the squid folder for the proxy account";
    return false;
  }
  std::string conf = dir + "/squid.conf";
  std::string auth;
  if (!options.htpasswd.empty()) {
    auth += "auth_param basic program " + std::string(kBasicHelper) + " " + options.htpasswd + "\n" +
            "auth_param basic children 4\nauth_param basic realm harbrix-test\n";
  }
  if (!options.smb_conf.empty()) {
    auth += "auth_param ntlm program " + std::string(kNtlmHelper) +
            " --helper-protocol=squid-2.5-ntlmssp --configfile=" + options.smb_conf + "\n" +
            "auth_param ntlm children 4\n";
  }
  // With a scheme set, only authenticated clients are let through; the "http_access deny all"
  // added to the configuration refuses everyone else.
  std::string access = auth.empty() ? "http_access allow all\n"
                                    : "acl authed proxy_auth REQUIRED\nhttp_access allow authed\n";
  for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
    port_ = FreePort();
    // The name holds this process's id and the port, so parallel runs and retries use different
    // shared memory names, which Stop removes.
    service_ = "hx" + std::to_string(getpid()) + "p" + std::to_string(port_);
    writeFile(conf, "http_port 127.0.0.1:" + std::to_string(port_) + "\n" +
                        "pid_filename " + dir + "/squid.pid\n" +
                        "cache_log " + dir + "/cache.log\n" +
                        "access_log stdio:" + dir + "/access.log\n" +
                        "cache_store_log none\ncache deny all\n" +
                        "coredump_dir " + dir + "\n" +
                        "cache_effective_user " + kSquidAccount + "\n" +
                        "netdb_filename none\nshutdown_lifetime 0 seconds\ndns_nameservers 127.0.0.1\n" + auth +
                        access + "http_access deny all\n");
    ChildProcess::Options child;
    child.log_path = dir + "/squid.out";
    // Only the NTLM helper needs the replaced /run, so a run with only Basic skips the private
    // mount namespace.
    if (!options.smb_conf.empty()) child.run_dir = options.run_dir;
    // -N keeps squid in the foreground, so Running and Stop act on squid itself.
    if (squid_.Start({kSquid, "-N", "-n", service_, "-f", conf}, child) && WaitReady(squid_, port_) &&
        SquidListens(dir + "/cache.log", port_)) {
      return true;
    }
    // Also removes shared memory named after this attempt's service before the next attempt picks
    // a new port and name.
    Stop();
  }
  failure_ = "squid did not start: " + readFile(dir + "/squid.out") + readFile(dir + "/cache.log");
  return false;
}

void SquidProxy::Stop() {
  squid_.Stop();
  // squid removes its shared memory segments when it ends cleanly; these are ours if left.
  if (!service_.empty()) {
    for (const char* segment : {"-cf__metadata.shm", "-cf__queues.shm", "-cf__readers.shm"}) {
      unlink(("/dev/shm/" + service_ + segment).c_str());
    }
  }
}

bool Tinyproxy::Start(const std::string& dir, uint16_t connect_port, const std::string& user,
                      const std::string& password) {
  // As with the other programs, the folder must not exist yet.
  if (mkdir(dir.c_str(), 0755) != 0) {
    failure_ = "cannot prepare the tinyproxy folder";
    return false;
  }
  std::string conf = dir + "/tinyproxy.conf";
  std::string log = dir + "/tinyproxy.out";
  for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
    port_ = FreePort();
    // ConnectPort limits CONNECT to connect_port; the BasicAuth line is written only when a user
    // is given.
    writeFile(conf, "Port " + std::to_string(port_) + "\nListen 127.0.0.1\nTimeout 30\n" +
                        "PidFile \"" + dir + "/tinyproxy.pid\"\n" +
                        "LogFile \"" + dir + "/tinyproxy.log\"\nLogLevel Info\nMaxClients 20\n" +
                        "ConnectPort " + std::to_string(connect_port) + "\n" +
                        (user.empty() ? std::string() : "BasicAuth " + user + " " + password + "\n"));
    ChildProcess::Options options;
    options.log_path = log;
    // -d keeps tinyproxy in the foreground, so the ChildProcess holds tinyproxy itself.
    if (tinyproxy_.Start({kTinyproxy, "-d", "-c", conf}, options) && WaitReady(tinyproxy_, port_)) return true;
    // Stopped before the next attempt, which picks another port.
    tinyproxy_.Stop();
  }
  failure_ = "tinyproxy did not start: " + readFile(log);
  return false;
}

LogCapture::LogCapture(const std::string& dir) : path_(dir + "/proxy.log") {
  std::string levels = dir + "/levels.debug";
  writeFile(levels, "proxy_debug = 7\n");
  // Logging goes to path_ from here until the destructor calls Logger::Destroy.
  Logger::Initialize(Logger::FILE_LOGGER, path_, levels, 0, Logger::ThreadSafe);
}

LogCapture::~LogCapture() { Logger::Destroy(); }

// Reads the whole file again on each call.
std::string LogCapture::Text() const { return readFile(path_); }
