#include "warden/connection/peer_certificates.h"

#include <map>
#include <mutex>

namespace peer_certificates {
namespace {

// A run meets few servers; a map grown past this is started afresh.
constexpr size_t kMaxRemembered = 16;

struct Record {
  std::mutex mutex;
  std::map<std::string, std::string> sha256_by_signature;
  bool refused = false;
  Refusal last_refusal;
};

Record& record() {
  static Record* r = new Record;
  return *r;
}

}  // namespace

void noteAccepted(const std::string& signature, const std::string& sha256) {
  Record& r = record();
  std::lock_guard<std::mutex> lock(r.mutex);
  if (!signature.empty()) {
    if (r.sha256_by_signature.size() >= kMaxRemembered) r.sha256_by_signature.clear();
    r.sha256_by_signature[signature] = sha256;
  }
  // The newest upgrade went through: a refusal before it no longer describes the connection.
  r.refused = false;
}

std::string sha256Of(const std::string& signature) {
  Record& r = record();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.sha256_by_signature.find(signature);
  return it == r.sha256_by_signature.end() ? std::string() : it->second;
}

void noteRefused(const Refusal& refusal) {
  Record& r = record();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.refused = true;
  r.last_refusal = refusal;
}

bool lastRefusal(Refusal* out) {
  Record& r = record();
  std::lock_guard<std::mutex> lock(r.mutex);
  if (r.refused) *out = r.last_refusal;
  return r.refused;
}

void clear() {
  Record& r = record();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.sha256_by_signature.clear();
  r.refused = false;
  r.last_refusal = Refusal();
}

}  // namespace peer_certificates
