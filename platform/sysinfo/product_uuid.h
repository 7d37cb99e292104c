#pragma once

#include <string>
#include <vector>

// The machine's product UUID, the agent's identity towards the server: the firmware's
// (/sys/class/dmi/id/product_uuid), else the system's machine id (/etc/machine-id) written as
// a UUID, both upper case and read under SystemFileRoot(); kProductUuidVariable, when set and
// not blank, replaces both (and must hold a UUID).

namespace platform {

constexpr const char kProductUuidVariable[] = "WARDEN_PRODUCT_UUID";

// Where a search for the UUID looked, in the machine's own terms, for the log line that says
// where the identity came from.
struct ProductUuidSearch {
  // "<source>: <what was there>" for each source that gave nothing, in the order tried
  // ("/sys/class/dmi/id/product_uuid: missing").
  std::vector<std::string> passed_over;
  // The source that gave the UUID (a path or the variable's name); "" when none did.
  std::string used;
};

// 0 and the UUID, or a negative errno when none of the sources gives one (-ENOENT when
// there is none at all, -EINVAL when what there is is malformed). `search`, when given,
// learns which sources were tried and which one gave the UUID.
int ProductUuid(std::string* uuid, ProductUuidSearch* search = nullptr);

// "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" (upper case) of a machine id of 32 hexadecimal digits;
// "" for anything else.
std::string FormatMachineId(const std::string& machine_id);

// The upper-case form of a UUID written 8-4-4-4-12 in hexadecimal digits; "" for anything
// else, and for the all-zero and all-F values that firmware writes when it has none.
std::string NormalizeUuid(const std::string& text);

}  // namespace platform
