#pragma once

#include <string>

// An identity for a machine that provides none of its own (no firmware UUID and no machine id,
// as in containers and minimal systems): a random UUID made once and kept in a file, so that
// the machine stays one device towards the server across restarts.

namespace platform {

// The file's name in the agent's data directory, and its mode: the identity is no secret.
constexpr const char kKeptIdentityFileName[] = "device-uuid";
constexpr unsigned kKeptIdentityFileMode = 0644;

// 0 and the UUID kept in the file `path`. When there is no such file, a new random UUID is
// written there first with mode 0644, atomically (a reader finds no file or the whole of it; of
// two that race, the first one's stays), and *made (when given) is set. A negative errno
// otherwise; -EINVAL when the file holds anything but a UUID (it is left as it is).
int KeptIdentity(const std::string& path, std::string* uuid, bool* made = nullptr);

// A random UUID (version 4), upper case, 8-4-4-4-12; "" when the system has no randomness.
std::string RandomUuid();

}  // namespace platform
