#pragma once

#include <string>
#include <vector>

namespace platform {

// What the machine looks like to the agent: its disks, as image files or block devices.
// JSON, from the file named by $WARDEN_MACHINE, else "<data dir>/machine.json":
//   {"disks": [{"path": "/images/disk0.raw"}, {"path": "/dev/sdb"}]}
struct MachineDescription {
  std::vector<std::string> disks;
};

// Where the description is looked for.
std::string MachineDescriptionPath();

// 0 with the description; ERR_NOENT when there is no description file; ERR_INVAL when it is
// not valid JSON of the shape above or is too large.
int LoadMachineDescription(MachineDescription* out);
int ParseMachineDescription(const std::string& text, MachineDescription* out);

}  // namespace platform
