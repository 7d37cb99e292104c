#pragma once

#include <string>

// The machine's product UUID, the agent's identity towards the server: the firmware's
// (/sys/class/dmi/id/product_uuid), else the system's machine id (/etc/machine-id) written as
// a UUID, both upper case and read under SystemFileRoot(); kProductUuidVariable, when set and
// not blank, replaces both.

namespace platform {

constexpr const char kProductUuidVariable[] = "WARDEN_PRODUCT_UUID";

// 0 and the UUID, or a negative errno when none of the sources gives one (-ENOENT when
// there is none at all, -EINVAL when what there is is malformed).
int ProductUuid(std::string* uuid);

// "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" (upper case) of a machine id of 32 hexadecimal digits;
// "" for anything else.
std::string FormatMachineId(const std::string& machine_id);

// The upper-case form of a UUID written 8-4-4-4-12 in hexadecimal digits; "" for anything
// else, and for the all-zero and all-F values that firmware writes when it has none.
std::string NormalizeUuid(const std::string& text);

}  // namespace platform
