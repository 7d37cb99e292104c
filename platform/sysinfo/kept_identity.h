#pragma once

#include <string>

// The file that keeps the agent's identity towards the server once it has been used: the UUID in
// its text form and a line feed. Another copy lives in the agent's system database; the service
// restores either from the other (warden/device/device_identity.h). This layer only reads and
// writes the file, and never replaces or repairs one that is there.

namespace platform {

// The file's name in the agent's data directory, and its mode: the identity is no secret.
constexpr const char kKeptIdentityFileName[] = "device-uuid";
constexpr unsigned kKeptIdentityFileMode = 0644;

// 0 and the UUID (upper case) kept in the file `path`; -ENOENT when there is no such file;
// -EINVAL when `path` is anything but a regular file holding a UUID (a link, a folder, other
// text); another negative errno when it cannot be read. The file is never changed.
int ReadKeptIdentity(const std::string& path, std::string* uuid);

// Writes `uuid` (and a line feed) as the file `path`, mode 0644, and makes it durable: the file
// is synced before it gets its name, and its folder after, so that a crash or power cut leaves
// either no file or the whole of it. Never replaces: -EEXIST when something already has the
// name (it stays as it is). 0, or a negative errno.
int KeepIdentity(const std::string& path, const std::string& uuid);

// A random UUID (version 4), upper case, 8-4-4-4-12; "" when the system has no randomness.
std::string RandomUuid();

}  // namespace platform
