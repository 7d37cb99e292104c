#pragma once

#include <string>

// The certificate signature of each enrolled server, kept in the system table under the
// server's identifier (cb_id), so that every TLS channel to that server after enrolment can be
// checked against it (Connection's pin). The signature is the text Channel::GetPeerSSLSignature
// gives; it is no secret.
//
// Learned when the agent enrols (the password login and its confirmation, or a login that the
// server completes at once) and, for a connection stored before pins were kept, at its first
// token login; replaced only by a new enrolment. Beside it the SHA-256 fingerprint of the same
// certificate, which a person can compare with what the server shows when it changed.

// The system-table key of the server's pin.
std::string serverPinKey(const std::string& cb_id);

// The system-table key of the pinned certificate's fingerprint.
std::string serverFingerprintKey(const std::string& cb_id);

// Stores the signature for the server, and its certificate's fingerprint when a channel of this
// run was shown that certificate; an empty signature stores nothing. 0 or -1 (logged).
int storeServerPin(const std::string& cb_id, const std::string& signature);

// Adds the fingerprint of the pinned certificate when the server's pin has none yet (a pin
// stored before fingerprints were kept) and a channel of this run was shown it.
void completeServerFingerprint(const std::string& cb_id, const std::string& signature);

// The stored fingerprint of the server's pinned certificate; empty when none is stored.
std::string loadServerFingerprint(const std::string& cb_id);

// Drops the server's pin and fingerprint. 0 or -1 (logged).
int removeServerPin(const std::string& cb_id);

// The stored signature for the server: 0 with *signature set, 1 with *signature empty when
// none is stored, -1 (logged) when the system database cannot be read.
int loadServerPin(const std::string& cb_id, std::string* signature);
