#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

// One disk image of a backup version as the device description announces it.
struct ImageSpec {
  std::string image_name;  // "0.img", "1.img", ...
  uint64_t length = 0;     // the disk's length in bytes
};

// The images of the text that update_device_spec carries as "snapshot_info": JSON
// {"device_spec": {"images": [{"image_name", "length": decimal text}, ...], ...}, ...}.
// A length may also be a JSON integer. False with `error` set when the text is not JSON, the
// images are missing or a length is not a number.
bool imagesFromSnapshotInfo(const std::string& snapshot_info, std::vector<ImageSpec>& out, std::string& error);

}  // namespace testserver
