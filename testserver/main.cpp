// testserver: a backup server that speaks the agent's protocol, for tests and the demo.
#include <getopt.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/log/logger.h"
#include "testserver/core/script.h"
#include "testserver/core/test_server.h"

namespace {

// Exit statuses: 2 for bad arguments, 1 when the server cannot run.
constexpr int kExitUsage = 2;
constexpr int kExitFailure = 1;
constexpr int kMaxPort = 65535;

// options go straight to TestServer; the other three fields are used by main before or after the
// server starts.
struct Arguments {
  testserver::TestServer::Options options;
  std::string script_file;
  std::string port_file;
  std::string log_levels;
};

void usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s [--listen ADDRESS] [--port N] [--port-file PATH] [--cert PEM --key PEM]\n"
               "          [--script JSON] [--request-log PATH] [--max-connections N] [--idle-timeout SECONDS]\n"
               "          [--log-levels FILE] [--store DIR]\n"
               "Listens on ADDRESS (default 127.0.0.1) and PORT (default 0: any free port), prints\n"
               "\"listening on ADDRESS port N\" and, with --port-file, writes the port there.\n"
               "SIGTERM or SIGINT stops it. FILE holds \"component = level\" lines (testserver, stream,\n"
               "channel_debug; syslog levels, 7 for everything). DIR keeps the uploaded backup images as\n"
               "DIR/<task uuid>/<version>/<N>.img.\n",
               program);
}

// All of text must be decimal digits within [0, max]. strtoul negates a minus sign instead of
// refusing it, so "-1" would wrap to ULONG_MAX; the text[0] check catches that. errno is cleared
// first so an ERANGE seen here comes from this call.
bool parseNumber(const char* text, unsigned long max, unsigned long& out) {
  char* end = nullptr;
  errno = 0;
  const unsigned long value = std::strtoul(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || text[0] == '-' || value > max) return false;
  out = value;
  return true;
}

// 0 to run, or the exit status.
int parseArguments(int argc, char** argv, Arguments& args) {
  // Values start at 1, so none equals 0 (what getopt_long returns for flag options) or '?' (what
  // it returns for an unknown option, which falls to default).
  enum { kListen = 1, kPort, kPortFile, kCert, kKey, kScript, kRequestLog, kMaxConnections, kIdle, kLogLevels, kStore, kHelp };
  static const option kOptions[] = {
      {"listen", required_argument, nullptr, kListen},
      {"port", required_argument, nullptr, kPort},
      {"port-file", required_argument, nullptr, kPortFile},
      {"cert", required_argument, nullptr, kCert},
      {"key", required_argument, nullptr, kKey},
      {"script", required_argument, nullptr, kScript},
      {"request-log", required_argument, nullptr, kRequestLog},
      {"max-connections", required_argument, nullptr, kMaxConnections},
      {"idle-timeout", required_argument, nullptr, kIdle},
      {"log-levels", required_argument, nullptr, kLogLevels},
      {"store", required_argument, nullptr, kStore},
      {"help", no_argument, nullptr, kHelp},
      {nullptr, 0, nullptr, 0},
  };
  unsigned long number = 0;
  for (;;) {
    // The empty short-option string means only the long options below are accepted.
    const int c = getopt_long(argc, argv, "", kOptions, nullptr);
    if (c == -1) break;
    switch (c) {
      case kListen: args.options.address = optarg; break;
      case kPort:
        // Port 0 is allowed: the system then picks one and port() reports it.
        if (!parseNumber(optarg, kMaxPort, number)) return kExitUsage;
        args.options.port = static_cast<uint16_t>(number);
        break;
      case kPortFile: args.port_file = optarg; break;
      case kCert: args.options.cert_file = optarg; break;
      case kKey: args.options.key_file = optarg; break;
      case kScript: args.script_file = optarg; break;
      case kRequestLog: args.options.request_log_file = optarg; break;
      case kMaxConnections:
        // At least one connection and at most 100000.
        if (!parseNumber(optarg, 100000, number) || number == 0) return kExitUsage;
        args.options.max_connections = number;
        break;
      case kIdle:
        // From 1 second up to one day.
        if (!parseNumber(optarg, 86400, number) || number == 0) return kExitUsage;
        args.options.idle_timeout_seconds = static_cast<uint32_t>(number);
        break;
      case kLogLevels: args.log_levels = optarg; break;
      case kStore: args.options.store_dir = optarg; break;
      case kHelp: usage(argv[0]); std::exit(0);
      default: return kExitUsage;
    }
  }
  // Any word left after the options is an error; GNU getopt_long moves non-options to the end, so
  // a stray word anywhere is caught here.
  return optind == argc ? 0 : kExitUsage;
}

// Written to a new file and renamed into place, so a reader never sees half a number.
bool writePortFile(const std::string& path, uint16_t port) {
  const std::string temporary = path + ".tmp";
  // 'e' is the glibc mode letter for close-on-exec.
  FILE* f = std::fopen(temporary.c_str(), "we");
  if (f == nullptr) return false;
  const bool written = std::fprintf(f, "%u\n", static_cast<unsigned>(port)) > 0;
  // fclose is checked too, because the buffered number is only written out when the file closes;
  // on any failure the target path is left as it was.
  if (std::fclose(f) != 0 || !written) return false;
  // rename replaces the target in one step, so a reader sees either the old file or the whole new
  // number.
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (const int rc = parseArguments(argc, argv, args); rc != 0) {
    usage(argv[0]);
    return rc;
  }
  // Set up first, so messages from start() go to stderr under the levels read from --log-levels.
  Logger::Initialize(Logger::STDERR_LOGGER, "", args.log_levels, 0, Logger::ThreadSafe);

  testserver::Script script;
  std::string error;
  // Without --script the server runs with a default-constructed Script.
  if (!args.script_file.empty() && !testserver::Script::fromFile(args.script_file, script, error)) {
    std::fprintf(stderr, "testserver: script: %s\n", error.c_str());
    return kExitFailure;
  }

  // Stop signals go to sigwait below only; every thread started later inherits the mask.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  // A write to a peer that has gone away then returns an error to the session instead of ending
  // the process.
  signal(SIGPIPE, SIG_IGN);

  testserver::TestServer server(args.options);
  // Installed before start(), so the first request already gets this script.
  server.setScript(script);
  if (server.start() != 0) {
    std::fprintf(stderr, "testserver: %s\n", server.lastError().c_str());
    return kExitFailure;
  }
  // The port file is written before the listening line is printed, so a caller that waits for the
  // line also finds the file in place.
  if (!args.port_file.empty() && !writePortFile(args.port_file, server.port())) {
    std::fprintf(stderr, "testserver: cannot write %s: %s\n", args.port_file.c_str(), std::strerror(errno));
    server.stop();
    return kExitFailure;
  }
  std::printf("listening on %s port %u\n", args.options.address.c_str(), static_cast<unsigned>(server.port()));
  // Flushed because stdout to a pipe is fully buffered; without this a parent reading the line
  // would wait.
  std::fflush(stdout);

  int received = 0;
  // sigwait returns 0 once a stop signal arrives; any other result is retried.
  while (sigwait(&stop_signals, &received) != 0) {
  }
  std::fprintf(stderr, "testserver: stopping on signal %d\n", received);
  // The server is stopped before the logger is destroyed, because its threads may log until they
  // are joined.
  server.stop();
  Logger::Destroy();
  return 0;
}
