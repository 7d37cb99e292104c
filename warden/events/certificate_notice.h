#pragma once

#include "common/value/pobject.h"

// What the agent says when it cannot reach its server. The pin stays as it is: a server whose
// certificate changed is refused until an administrator drops the stored connection (the
// command "warden forget-server", as root) and the agent enrols again. So that the
// administrator can tell a renewed certificate from an impostor, the refusal names the SHA-256
// fingerprints of the stored and the presented certificate.

// The status content of a failed connection: {"error": {"code": SPROTO_ERR_CONNECTION}}; when
// the newest TLS upgrade was refused because the server's certificate is not the pinned one,
// the error also carries "reason", "stored_certificate_sha256" and
// "presented_certificate_sha256". The first time a presented certificate is refused, the
// change is also written to the log and to the activity log (not reported to the server).
PObject connectionErrorContent();
