#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "common/value/pobject.h"
#include "testserver/core/image_spec.h"
#include "testserver/core/range_coverage.h"

namespace testserver {

// What the objects of one version did to one image.
struct ImageReport {
  std::string image_name;
  uint64_t length = 0;
  std::vector<ByteRange> twice;  // bytes that more than one object stood for
  std::vector<ByteRange> never;  // bytes of [0, length) that no object stood for
  uint64_t objects = 0;
  uint64_t data_bytes = 0;       // image bytes written from data chunks
  uint64_t unused_bytes = 0;     // left as holes
  uint64_t unchanged_bytes = 0;  // copied from the base version's image

  // Every byte stood for exactly once.
  bool complete() const { return twice.empty() && never.empty(); }
};

// The backup images a server keeps: for each task uuid, version and image a sparse file
// <root>/<task uuid>/<version>/<image name> of the disk's length, rebuilt from the objects of
// an upload (see UploadObject): data chunks written at their offset (LZ4 undone), unused runs
// left as holes, unchanged runs copied from the same image of the base version. Names from
// the agent reach the path only when safe (isSafeTaskUuid, isSafeImageName). Thread-safe;
// objects of one version are written one at a time.
class ImageStore {
 public:
  // The folder is made (0700) when the first version begins.
  explicit ImageStore(std::string root);
  ImageStore(const ImageStore&) = delete;
  ImageStore& operator=(const ImageStore&) = delete;

  const std::string& root() const { return m_root; }
  // Letters, digits, '-' and '_', 1 to 128 of them.
  static bool isSafeTaskUuid(const std::string& task_uuid);
  // Decimal digits (at most 9) followed by ".img".
  static bool isSafeImageName(const std::string& image_name);

  // Begins a version: every image a new sparse file of its length (replacing one an earlier
  // upload of the same version left), nothing covered yet. `base_version` 0: a full backup,
  // which may hold no unchanged run. 0, or -1 with `error` set.
  int beginVersion(const std::string& task_uuid, uint64_t version, uint64_t base_version,
                   const std::vector<ImageSpec>& images, std::string& error);
  // Whether the version was begun in this store's life (a resumed upload goes on with it).
  bool hasVersion(const std::string& task_uuid, uint64_t version) const;
  // Writes one upload object into the version's image. -1 with `error` set for an object
  // that cannot be read, names an image the version lacks, reaches past the image's end,
  // whose LZ4 block does not give its length, or an unchanged run without a base image that
  // holds its range; nothing is recorded for it.
  int put(const std::string& task_uuid, uint64_t version, const PObject& object, std::string& error);

  std::string imagePath(const std::string& task_uuid, uint64_t version, const std::string& image_name) const;
  // One report per image of a begun version, in the order the version listed them; empty
  // for a version not begun.
  std::vector<ImageReport> report(const std::string& task_uuid, uint64_t version) const;

 private:
  struct Image;
  struct Version;
  using Key = std::pair<std::string, uint64_t>;

  std::shared_ptr<Version> find(const std::string& task_uuid, uint64_t version) const;
  int makeFolders(const std::string& task_uuid, uint64_t version, std::string& error) const;

  const std::string m_root;
  mutable std::mutex m_lock;  // guards m_versions
  std::map<Key, std::shared_ptr<Version>> m_versions;
};

}  // namespace testserver
