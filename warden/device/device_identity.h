#pragma once

#include <string>

#include "platform/sysinfo/product_uuid.h"

class SystemDB;

// The agent's identity towards the server (the device UUID) never changes on its own: from the
// first start on it is kept in two places, the file platform::kKeptIdentityFileName in the data
// directory and the system database's value kDeviceUuidValue, and a copy that goes missing is
// restored from the other. On the first start it is what the machine gives (firmware UUID or
// machine id), else a new random one; a machine identity that appears or changes later does not
// replace it. Damage is never repaired by guessing: a copy that holds no UUID, copies that
// disagree, or both gone while a server connection is stored stop the start, with one ERROR line
// that says which and how to go on. Only without a stored connection (a new machine, or after
// `warden forget-server`) may a new identity be made.

// The system database's key of the kept identity.
constexpr char kDeviceUuidValue[] = "device_uuid";

// What the machine gives: its UUID ("" when none) and where it was looked for.
struct MachineIdentity {
  std::string uuid;
  platform::ProductUuidSearch search;
};

// 0 and *uuid (upper case), the identity kept as above in `data_dir` and `db` (open); both
// copies stand, synced, before it is returned. -1 after the ERROR line, with both copies left as
// they were found.
int keepDeviceIdentity(SystemDB& db, const std::string& data_dir, const MachineIdentity& machine, std::string* uuid);
