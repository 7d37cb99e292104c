#pragma once

#include <cstdint>
#include <string>

#include "common/value/pobject.h"
#include "warden/connection/settings/connection_setting.h"
#include "warden/connection/settings/proxy_setting.h"
#include "warden/connection/settings/tunnel_setting.h"

// The pieces of the authentication handler that read an event's parameters and the server's
// answers and build its requests and status contents.
namespace auth_requests {

// Seconds the server exchanges of the authentication steps may take.
constexpr int kRequestTimeout = 10;
constexpr int kConfirmTimeout = 60;
constexpr int kFreshConnectionTimeout = 60;
// The answer's "auth_type" with which the server completes the enrolment itself.
constexpr int kAuthTypeNoConfirmation = 5;

// The event's "port" when it is an integer, else 0.
int32_t portParam(const PObject& params);

// A proxy from the event's "use_proxy", "use_sys_proxy", "active_auth", "proxy_ip",
// "proxy_port" (low 16 bits of an integer, else 0), "proxy_username", "proxy_password",
// "proxy_host" and "proxy_domain"; auth_type 0, so every method is tried.
ProxySetting proxyFromParams(const PObject& params);

// {"action": "auth", "username", "password", "otp" (copied as they are, null when absent),
// "device_uuid", "host_name", "os_name"}.
PObject passwordLoginRequest(const PObject& params);
// {"action": "auth", "username", "device_uuid", "host_name", "os_name"}; the token is the one
// the requester adds.
PObject tokenLoginRequest(const PObject& params);

// {"error": {"code": code}}: the form of failures the agent makes itself.
PObject errorContent(int code);

// A login answer from a server older than the agent supports becomes the failure
// SPROTO_ERR_VERSION_TOO_HIGH (any "reason" kept). An answer that already reports an error
// without naming the server's build keeps its own error: a refusal says nothing about the
// build.
void checkLoginAnswerVersion(PObject& answer);

// The answer's "server"."package_version" into the record's version.
void readServerVersion(const PObject& answer, ConnectionSetting::Version* version);

// "[ERROR] ... Auth failed (%d: '%s')" with the answer's error code and reason.
void logAuthFailed(const PObject& answer);
// "[ERROR] ... Failed to request '%s'" with the request's text, secrets masked.
void logRequestFailed(const PObject& request);

// The certificate signature that the current connection's channels must show; empty when
// there is no connection or it pins nothing.
std::string currentPin();

// Replaces the holder's connections with the records, keeping `pin` as their certificate pin.
void installSettings(const ConnectionSetting& connection, const ProxySetting& proxy, const std::string& pin);

// One request over the holder's encrypted connection like ServerRequester (identity stamped,
// masked log lines, a failure marks the agent disconnected) that also tells the certificate
// signature of the server when the exchange opened a new TLS channel (else it is left empty).
int requestOnHolder(PObject& request, PObject& answer, int timeout, std::string* peer_signature);

}  // namespace auth_requests
