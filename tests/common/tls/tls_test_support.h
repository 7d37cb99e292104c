#pragma once

// Helpers shared by the TLS and channel tests: certificates made with the openssl command, child
// processes with pipes, and loopback listeners.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/run_cache.h"
#include "tests/support/temp_dir.h"

namespace tls_test {

// Still named here for the test folders that take it from this header.
using testsupport::TempDir;

// A child process with its standard input and output on pipes (standard error discarded).
// The destructor kills it if it still runs and reaps it.
class Child {
 public:
  explicit Child(const std::vector<std::string>& argv) {
    // A child that exits early must not take the test down with a write to its pipe.
    ::signal(SIGPIPE, SIG_IGN);
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) return;
    if (::pipe2(out, O_CLOEXEC) != 0) {
      ::close(in[0]);
      ::close(in[1]);
      return;
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      const int null = ::open("/dev/null", O_WRONLY);
      if (null >= 0) ::dup2(null, STDERR_FILENO);
      ::execvp(args[0], args.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    m_in = in[1];
    m_out = out[0];
  }
  ~Child() {
    closeInput();
    if (m_out >= 0) ::close(m_out);
    if (m_pid > 0) {
      ::kill(m_pid, SIGKILL);
      ::waitpid(m_pid, nullptr, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return m_pid > 0; }
  bool send(const std::string& text) {
    return m_in >= 0 && ::write(m_in, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  void closeInput() {
    if (m_in >= 0) ::close(m_in);
    m_in = -1;
  }
  // One line of standard output without its line feed; false at the end or after `seconds`.
  bool readLine(std::string& line, int seconds = 20) {
    line.clear();
    for (;;) {
      pollfd p{m_out, POLLIN, 0};
      if (::poll(&p, 1, seconds * 1000) <= 0) return false;
      char c;
      if (::read(m_out, &c, 1) != 1) return false;
      if (c == '\n') return true;
      line.push_back(c);
    }
  }
  // Everything up to the end of its output (at most `seconds`).
  std::string readAll(int seconds = 20) {
    std::string all;
    std::string line;
    while (readLine(line, seconds)) all += line + "\n";
    return all + line;
  }
  // Waits for the exit: the exit status, or -1.
  int wait() {
    int status = 0;
    if (m_pid <= 0 || ::waitpid(m_pid, &status, 0) != m_pid) return -1;
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t m_pid = -1;
  int m_in = -1;
  int m_out = -1;
};

struct CertFiles {
  std::string cert;
  std::string key;
};

// Makes a self-signed RSA 2048 certificate and its key at the two paths; false when openssl fails.
inline bool makeCertificate(const std::string& cert, const std::string& key, const std::string& common_name,
                            const std::string& alt_names) {
  std::vector<std::string> argv = {"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                                   "-keyout", key, "-out", cert, "-subj", "/CN=" + common_name};
  if (!alt_names.empty()) {
    argv.push_back("-addext");
    argv.push_back("subjectAltName=" + alt_names);
  }
  return testsupport::runProgram(argv) == 0;
}

// A self-signed RSA 2048 certificate for `common_name` with the given subject alternative
// names ("DNS:x" or "IP:x"; none when empty), as files in `dir`. Making the key is the dearest
// step of many test programs, so the programs of one run share one certificate per name, common
// name and alternative names (see run_cache.h); each gets its own copy.
inline CertFiles makeSelfSigned(const testsupport::TempDir& dir, const std::string& name,
                                const std::string& common_name, const std::string& alt_names) {
  CertFiles files{dir.file(name + ".crt"), dir.file(name + ".key")};
  // The peers in these tests close connections while the other side still writes; like the
  // programs that serve these certificates, the test process ignores SIGPIPE from here on.
  ::signal(SIGPIPE, SIG_IGN);
  uint64_t hash = 1469598103934665603ull;  // FNV-1a: the same in every program of the run
  for (const char c : name + '\n' + common_name + '\n' + alt_names) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  char key[40];
  std::snprintf(key, sizeof(key), "certificate-%016llx", static_cast<unsigned long long>(hash));
  const std::string shared = testsupport::runCacheEntry(key, [&](const std::string& folder) {
    return makeCertificate(folder + "/cert.pem", folder + "/key.pem", common_name, alt_names);
  });
  if (!shared.empty()) {
    const bool copied = testsupport::writeFile(files.cert, testsupport::readFile(shared + "/cert.pem")) &&
                        testsupport::writeFile(files.key, testsupport::readFile(shared + "/key.pem")) &&
                        ::chmod(files.key.c_str(), 0600) == 0;
    return copied ? files : CertFiles{};
  }
  if (!makeCertificate(files.cert, files.key, common_name, alt_names)) return CertFiles{};
  return files;
}

// The certificate's signature value as hex pairs joined by ':', read with the OpenSSL API.
inline std::string signatureOf(const std::string& cert_path) {
  FILE* f = std::fopen(cert_path.c_str(), "r");
  if (f == nullptr) return std::string();
  X509* cert = PEM_read_X509(f, nullptr, nullptr, nullptr);
  std::fclose(f);
  if (cert == nullptr) return std::string();
  const ASN1_BIT_STRING* signature = nullptr;
  X509_get0_signature(&signature, nullptr, cert);
  std::string text;
  char pair[4];
  for (int i = 0; signature != nullptr && i < signature->length; ++i) {
    std::snprintf(pair, sizeof(pair), "%02x", signature->data[i]);
    if (!text.empty()) text += ':';
    text += pair;
  }
  X509_free(cert);
  return text;
}

// A TCP listener on 127.0.0.1 with a port the system chose.
class Listener {
 public:
  Listener() {
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(a);
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 || ::listen(m_fd, 8) != 0 ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
      return;
    }
    m_port = ntohs(a.sin_port);
  }
  ~Listener() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  int port() const { return m_port; }
  // The next connection, or -1 after `seconds`.
  int accept(int seconds = 20) {
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, seconds * 1000) <= 0) return -1;
    return ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
  }

 private:
  int m_fd = -1;
  int m_port = -1;
};

// "ACCEPT host:port" as openssl s_server prints it: the port, or -1.
inline int acceptedPort(const std::string& line) {
  const size_t colon = line.rfind(':');
  if (line.rfind("ACCEPT", 0) != 0 || colon == std::string::npos) return -1;
  return std::atoi(line.c_str() + colon + 1);
}

}  // namespace tls_test
