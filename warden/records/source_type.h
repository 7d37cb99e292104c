#pragma once

// What a backup task takes its data from; set by the server.
namespace velmhbx {

enum SourceType {
  NONE = 0,
  BARE_METAL = 1,
  SYSVOL = 2,
  CUSVOL = 3,
};

}  // namespace velmhbx
