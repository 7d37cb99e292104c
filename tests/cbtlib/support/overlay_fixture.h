#pragma once

#include <cstdint>
#include <string>

namespace cbtlib_test {

// A volume of 64 blocks of 16 KiB whose two stores (base, then new) lie on itself and carry
// overlays. Live block b (1..20) is filled with 'a' + b. Sectors are 512 bytes.
//   block 2: both stores kept it as 'Y'; the new store's overlay holds sectors 0-3 ('o')
//   block 3: the base kept it unchanged; the new store has only an overlay, sectors 0 and 31 ('p')
//   block 4: the base kept it unchanged; two overlays of the new store hold sectors 4-5 and 8-9 ('q')
//   block 5: the base kept it as 'F' and overlays sectors 8-15 ('r'); the new store has nothing
//   block 6: only an overlay of the new store, sectors 16-31 ('s'), in no base list
// Every block is in use in both snapshots. The snapshot registry lies under
// "<dir>/programdata/HarbrixAgent/shadow".
struct OverlayFixture {
  static constexpr const char* kBaseId = "0a0a0a0a-0000-4000-8000-000000000001";
  static constexpr const char* kNewId = "0b0b0b0b-0000-4000-8000-000000000002";
  static constexpr const char* kProgramData = "programdata";
  static constexpr uint64_t kVolumeSize = 64 * 16384;

  // Builds the volume image and the registry in `dir`; returns the image's path.
  static std::string Build(const std::string& dir);
};

}  // namespace cbtlib_test
