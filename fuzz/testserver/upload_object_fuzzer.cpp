// Decodes fuzz bytes as upload messages the way the server's upload reads them, reads each as
// an upload object and undoes its LZ4 block; the same bytes as text go to the reader of the
// device description's images.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/log/logger.h"
#include "common/stream/memory_port.h"
#include "common/stream/stream.h"
#include "testserver/core/image_spec.h"
#include "testserver/core/upload_object.h"

namespace {

constexpr int kMaxMessages = 8;

StreamLimits FuzzLimits() {
  StreamLimits limits;
  limits.max_buffer_bytes = 1u << 20;
  limits.max_message_bytes = 4u << 20;
  limits.max_values = 1u << 16;
  return limits;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Logger::Destroy();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const StreamLimits limits = FuzzLimits();
  MemoryPort port(data, size);
  PStream stream;
  stream.SetLimits(limits);
  for (int i = 0; i < kMaxMessages && port.remaining() > 0; ++i) {
    PObject value;
    if (stream.Recv(port, value) != PStream::ERR_OK) break;
    testserver::UploadObject object;
    std::string error;
    if (!testserver::UploadObject::parse(value, object, error)) continue;
    if (object.kind != testserver::UploadObject::Kind::kData) continue;
    std::string scratch;
    const char* bytes = nullptr;
    // A block that decodes must give exactly the length the object claims.
    if (object.imageBytes(scratch, bytes, error) && object.compressed && scratch.size() != object.length) std::abort();
  }
  std::vector<testserver::ImageSpec> images;
  std::string error;
  testserver::imagesFromSnapshotInfo(std::string(reinterpret_cast<const char*>(data), size), images, error);
  return 0;
}
