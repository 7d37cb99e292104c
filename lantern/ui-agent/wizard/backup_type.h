#pragma once

// How the server treats the device it creates for this agent; shared with the server, so the
// numbers never change.
namespace velmhbx {

enum BackupType {
  PC = 2,
  SERVER = 3,
};

}  // namespace velmhbx
