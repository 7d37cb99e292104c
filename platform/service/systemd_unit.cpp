/*
 * Builds and reads the texts that the systemd backend exchanges with systemd: unit names escaped
 * byte by byte, unit files whose ExecStart quotes the program, the notify message a service sends,
 * and the properties that systemctl show prints. NotifyMessage and StatusFromProperties work as a
 * pair. The state word and the "check-point=" and "wait-hint=" numbers go into STATUS, and systemd
 * shows that line back as StatusText. StatusFromProperties takes those numbers from it only when
 * the line begins with the current state's word.
 */
#include "platform/service/systemd_unit.h"

#include <errno.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace platform {
namespace systemd_unit {
namespace {

constexpr const char kSuffix[] = ".service";
constexpr const char kHexDigits[] = "0123456789abcdef";
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;
// Keys of the status line; systemd keeps the line and shows it as StatusText.
constexpr const char kCheckPointKey[] = "check-point=";
constexpr const char kWaitHintKey[] = "wait-hint=";
constexpr const char kExitCodeKey[] = "exit-code=";
constexpr uint64_t kUsecPerMs = 1000;

bool KeptInUnitName(char c, bool first) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  if (c == ':' || c == '_') return true;
  // A '.' is kept only after the first byte, so ".x" becomes "\x2ex.service".
  return c == '.' && !first;
}

bool HasControlCharacter(const std::string& s) {
  for (unsigned char c : s) {
    if (c < kFirstPrintable || c == kDelete) return true;
  }
  return false;
}

// A word that systemd's command-line parser gives back unchanged: inside double quotes,
// C escapes for '\' and '"', and the specifier and variable characters doubled.
std::string QuotedCommandWord(const std::string& word) {
  std::string out = "\"";
  for (char c : word) {
    // The program /opt/50%/run is written as "/opt/50%%/run" inside the quotes, and each backslash
    // or double quote gets a backslash before it.
    if (c == '\\' || c == '"') out += '\\';
    if (c == '%' || c == '$') out += c;
    out += c;
  }
  return out + "\"";
}

// Only '%' is doubled in the description, so "a%b" becomes "a%%b" and no specifier is expanded.
std::string DoubledPercent(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '%') out += '%';
    out += c;
  }
  return out;
}

const char* StateWord(ServiceState state) {
  switch (state) {
    case ServiceState::kStartPending:
      return "start-pending";
    case ServiceState::kRunning:
      return "running";
    case ServiceState::kStopPending:
      return "stop-pending";
    case ServiceState::kStopped:
      break;
  }
  return "stopped";
}

// The unsigned number after `key` in `text`, or `fallback`.
uint32_t NumberAfter(const std::string& text, const char* key, uint32_t fallback) {
  size_t at = text.find(key);
  if (at == std::string::npos) return fallback;
  const char* start = text.c_str() + at + std::char_traits<char>::length(key);
  char* end = nullptr;
  // errno is cleared first, so an overflow reported by this strtoul call is not confused with an
  // older error.
  errno = 0;
  unsigned long value = std::strtoul(start, &end, 10);
  // No digits, an overflow, or a value above UINT32_MAX all give the fallback, for example
  // "wait-hint=x".
  if (end == start || errno != 0 || value > UINT32_MAX) return fallback;
  return static_cast<uint32_t>(value);
}

}  // namespace

std::string UnitName(const std::string& service_name) {
  std::string out;
  for (size_t i = 0; i < service_name.size(); ++i) {
    char c = service_name[i];
    if (KeptInUnitName(c, i == 0)) {
      out += c;
    } else {
      unsigned char b = static_cast<unsigned char>(c);
      out += "\\x";
      // Two lowercase hex digits per escaped byte, so "my svc" becomes "my\x20svc.service".
      out += kHexDigits[b >> 4];
      out += kHexDigits[b & 0xf];
    }
  }
  out += kSuffix;
  // Each escaped byte costs four bytes, so 62 spaces give 248 + 8 = 256 bytes and an empty result.
  return out.size() <= kMaxUnitNameBytes ? out : std::string();
}

std::string UnitText(const std::string& service_name, const std::string& program) {
  // A relative program or one with control characters gives "", which Install reports as -EINVAL.
  if (program.empty() || program[0] != '/' || HasControlCharacter(program)) return std::string();
  std::ostringstream text;
  text << "[Unit]\n"
       << "Description=" << DoubledPercent(service_name) << "\n"
       << "\n"
       << "[Service]\n"
       << "Type=notify\n"
       << "ExecStart=" << QuotedCommandWord(program) << "\n"
       << "\n"
       << "[Install]\n"
       << "WantedBy=multi-user.target\n";
  return text.str();
}

std::string NotifyMessage(const ServiceStatus& status) {
  std::ostringstream text;
  switch (status.state) {
    case ServiceState::kRunning:
      // READY=1 is sent only for running and STOPPING=1 only for stop-pending; other states send
      // only the STATUS line.
      text << "READY=1\n";
      break;
    case ServiceState::kStopPending:
      text << "STOPPING=1\n";
      break;
    default:
      break;
  }
  text << "STATUS=" << StateWord(status.state);
  if (status.state == ServiceState::kStartPending || status.state == ServiceState::kStopPending) {
    // Start-pending with check point 3 and a hint of 5000 ms sends "STATUS=start-pending
    // check-point=3 wait-hint=5000" and EXTEND_TIMEOUT_USEC=5000000; the 64-bit cast keeps the
    // product from wrapping.
    text << " " << kCheckPointKey << status.check_point << " " << kWaitHintKey
         << status.wait_hint_ms << "\n"
         << "EXTEND_TIMEOUT_USEC=" << static_cast<uint64_t>(status.wait_hint_ms) * kUsecPerMs;
  } else if (status.state == ServiceState::kStopped) {
    text << " " << kExitCodeKey << status.exit_code;
  }
  text << "\n";
  return text.str();
}

std::map<std::string, std::string> ParseProperties(const std::string& text) {
  std::map<std::string, std::string> out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    size_t eq = line.find('=');
    // Lines without '=' or with an empty key are skipped; a repeated key keeps its last value, and
    // a value keeps any '=' after the first.
    if (eq == std::string::npos || eq == 0) continue;
    out[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return out;
}

int StatusFromProperties(const std::map<std::string, std::string>& properties,
                         ServiceStatus* status) {
  auto value = [&](const char* key) {
    auto it = properties.find(key);
    return it == properties.end() ? std::string() : it->second;
  };
  const std::string load = value("LoadState");
  const std::string active = value("ActiveState");
  // not-found is tested before the empty check, so a unit that systemd does not know reads as not
  // registered rather than as -EPROTO.
  if (load == "not-found") return -ENOENT;
  if (load.empty() || active.empty()) return -EPROTO;

  ServiceStatus out;
  // A reloading unit counts as running; any ActiveState not listed gives -EPROTO and leaves
  // *status unchanged.
  if (active == "active" || active == "reloading") {
    out.state = ServiceState::kRunning;
  } else if (active == "activating") {
    out.state = ServiceState::kStartPending;
  } else if (active == "deactivating") {
    out.state = ServiceState::kStopPending;
  } else if (active == "inactive" || active == "failed") {
    out.state = ServiceState::kStopped;
  } else {
    return -EPROTO;
  }
  if (out.state == ServiceState::kRunning || out.state == ServiceState::kStopPending) {
    // Only running and stop-pending accept stop and shutdown; start-pending and stopped accept
    // neither.
    out.controls_accepted = kServiceAcceptStop | kServiceAcceptShutdown;
  }
  if (out.state == ServiceState::kStartPending || out.state == ServiceState::kStopPending) {
    // A line left from another state (an earlier run's) says nothing about this one.
    std::string text = value("StatusText");
    // rfind at 0 is a prefix test: with StatusText "running" while deactivating, the text is
    // cleared, giving check point 0 and kDefaultWaitHintMs.
    if (text.rfind(StateWord(out.state), 0) != 0) text.clear();
    out.check_point = NumberAfter(text, kCheckPointKey, 0);
    out.wait_hint_ms = NumberAfter(text, kWaitHintKey, kDefaultWaitHintMs);
  }
  const std::string exit_status = value("ExecMainStatus");
  // An empty or non-numeric ExecMainStatus gives exit code 0; *status is written only after every
  // check has passed.
  out.exit_code = static_cast<int32_t>(std::strtol(exit_status.c_str(), nullptr, 10));
  *status = out;
  return 0;
}

}  // namespace systemd_unit
}  // namespace platform
