#pragma once

#include <string>

// The servers' certificates as this run of the agent saw them on its TLS channels: the SHA-256
// fingerprint of each by its signature (the form the pin takes), and the last certificate
// refused because it was not the pinned one. The pin stays as it is; this only lets the agent
// tell a person which certificate it expected and which one it was shown. Any thread.
namespace peer_certificates {

struct Refusal {
  std::string cb_id;              // the server the connection was made for
  std::string pinned_signature;   // what the channel required
  std::string presented_sha256;   // what the server showed instead
};

// A channel to a server passed the trust check with this certificate (pinned or not yet).
void noteAccepted(const std::string& signature, const std::string& sha256);
// The fingerprint of a certificate accepted during this run; empty when none had `signature`.
std::string sha256Of(const std::string& signature);

// A channel was refused because the server's certificate is not the pinned one.
void noteRefused(const Refusal& refusal);
// Whether the newest TLS upgrade was refused so: true with *out set, else false.
bool lastRefusal(Refusal* out);

// Forgets everything (tests, and a connection that was dropped).
void clear();

}  // namespace peer_certificates
