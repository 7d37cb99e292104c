/*
 * Rebuilds backup disk images on disk from upload objects. beginVersion checks the agent-given
 * names, creates the folders and one sparse file per image, and then publishes a Version under the
 * store lock. put finds that Version, unpacks the object and, under the Version's own lock, writes
 * data, punches holes or copies from the base version's image, recording coverage and byte counts.
 * report turns those counts and the coverage into per-image reports.
 */
#include "testserver/core/image_store.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "testserver/core/sparse_file.h"
#include "testserver/core/upload_object.h"

namespace testserver {
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr size_t kMaxTaskUuidLength = 128;
constexpr size_t kMaxImageNumberDigits = 9;
constexpr const char* kImageSuffix = ".img";

// `follow`: the operator's own folder may be reached through a link; the folders named by the
// agent may not.
bool makeFolder(const std::string& path, bool follow, std::string& error) {
  // An existing folder counts as success; with `follow` false, a link to a folder is reported as
  // "not a folder".
  if (::mkdir(path.c_str(), kFolderMode) == 0) return true;
  struct stat st {};
  if (errno == EEXIST && (follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) == 0 &&
      S_ISDIR(st.st_mode)) {
    return true;
  }
  error = "cannot make the folder " + path + ": " + (errno == EEXIST ? "not a folder" : std::strerror(errno));
  return false;
}

}  // namespace

// One file under rebuild, with what has been written to it so far; guarded by its Version's lock.
struct ImageStore::Image {
  ImageSpec spec;
  SparseFile file;
  SparseFile base;  // opened at the first unchanged run
  RangeCoverage coverage;
  ImageReport counts;
};

struct ImageStore::Version {
  std::mutex lock;  // guards the images and their files
  uint64_t base_version = 0;
  std::vector<std::unique_ptr<Image>> images;

  // A linear search by name; beginVersion rejects duplicate names, so at most one image matches.
  Image* image(const std::string& name) {
    for (const auto& image : images) {
      if (image->spec.image_name == name) return image.get();
    }
    return nullptr;
  }
};

ImageStore::ImageStore(std::string root) : m_root(std::move(root)) {}

bool ImageStore::isSafeTaskUuid(const std::string& task_uuid) {
  // Example: "ab-1_C" passes; "", "a/b" and "a.b" fail, which keeps separators and dots out of the
  // path.
  if (task_uuid.empty() || task_uuid.size() > kMaxTaskUuidLength) return false;
  for (const char c : task_uuid) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool ImageStore::isSafeImageName(const std::string& image_name) {
  const size_t suffix = std::strlen(kImageSuffix);
  // Example "12.img": 6 characters, so the digits are the first 2, ".img" follows at position 2,
  // and the first non-digit is at 2, so it passes. ".img" is too short, "1234567890.img" too long,
  // and "a1.img" has a non-digit at position 0.
  if (image_name.size() <= suffix || image_name.size() > kMaxImageNumberDigits + suffix) return false;
  const size_t digits = image_name.size() - suffix;
  if (image_name.compare(digits, suffix, kImageSuffix) != 0) return false;
  return image_name.find_first_not_of("0123456789") == digits;
}

std::string ImageStore::imagePath(const std::string& task_uuid, uint64_t version, const std::string& image_name) const {
  return m_root + "/" + task_uuid + "/" + std::to_string(version) + "/" + image_name;
}

int ImageStore::makeFolders(const std::string& task_uuid, uint64_t version, std::string& error) const {
  const std::string task_folder = m_root + "/" + task_uuid;
  // Only the root may be reached through a link; the task and version folders, named from agent
  // input, must be real folders.
  if (!makeFolder(m_root, true, error) || !makeFolder(task_folder, false, error) ||
      !makeFolder(task_folder + "/" + std::to_string(version), false, error)) {
    return -1;
  }
  return 0;
}

int ImageStore::beginVersion(const std::string& task_uuid, uint64_t version, uint64_t base_version,
                             const std::vector<ImageSpec>& images, std::string& error) {
  // All checks happen before any folder or file is made.
  if (!isSafeTaskUuid(task_uuid)) {
    error = "the task uuid \"" + task_uuid + "\" cannot name a folder";
    return -1;
  }
  auto made = std::make_shared<Version>();
  made->base_version = base_version;
  for (const ImageSpec& spec : images) {
    if (!isSafeImageName(spec.image_name) || made->image(spec.image_name) != nullptr) {
      error = "the image name \"" + spec.image_name + "\" cannot name a file or comes twice";
      return -1;
    }
    auto image = std::make_unique<Image>();
    image->spec = spec;
    image->counts.image_name = spec.image_name;
    image->counts.length = spec.length;
    made->images.push_back(std::move(image));
  }
  // On any failure from here on, some files may exist, but m_versions keeps its earlier entry for
  // this key, if any.
  if (makeFolders(task_uuid, version, error) != 0) return -1;
  // An upload of the same version still writing keeps its own files until it ends.
  for (const auto& image : made->images) {
    if (image->file.create(imagePath(task_uuid, version, image->spec.image_name), image->spec.length, error) != 0) {
      return -1;
    }
  }
  std::lock_guard<std::mutex> guard(m_lock);
  // Replacing an entry drops only the store's reference; a put still holding the old Version
  // finishes with it.
  m_versions[Key(task_uuid, version)] = std::move(made);
  return 0;
}

bool ImageStore::hasVersion(const std::string& task_uuid, uint64_t version) const {
  return find(task_uuid, version) != nullptr;
}

std::shared_ptr<ImageStore::Version> ImageStore::find(const std::string& task_uuid, uint64_t version) const {
  std::lock_guard<std::mutex> guard(m_lock);
  auto it = m_versions.find(Key(task_uuid, version));
  return it == m_versions.end() ? nullptr : it->second;
}

int ImageStore::put(const std::string& task_uuid, uint64_t version, const PObject& object, std::string& error) {
  UploadObject parsed;
  // Parsed and decompressed before any lock is taken, so slow unpacking does not block other
  // objects of the version.
  if (!UploadObject::parse(object, parsed, error)) return -1;
  const std::shared_ptr<Version> found = find(task_uuid, version);
  if (!found) {
    error = "version " + std::to_string(version) + " of task " + task_uuid + " was not begun";
    return -1;
  }
  std::string scratch;
  const char* data = nullptr;
  if (parsed.kind == UploadObject::Kind::kData && !parsed.imageBytes(scratch, data, error)) return -1;

  std::lock_guard<std::mutex> guard(found->lock);
  Image* image = found->image(parsed.image_name);
  if (image == nullptr) {
    error = "no image \"" + parsed.image_name + "\" in version " + std::to_string(version);
    return -1;
  }
  // Example: an image of 4096 bytes and an object at 4000 of 100 bytes gives 4100, which is
  // rejected.
  if (parsed.offset + parsed.length > image->spec.length) {
    error = "an object at " + std::to_string(parsed.offset) + " of " + std::to_string(parsed.length) +
            " bytes passes the end of " + parsed.image_name;
    return -1;
  }
  switch (parsed.kind) {
    case UploadObject::Kind::kData:
      if (image->file.write(parsed.offset, data, parsed.length, error) != 0) return -1;
      image->counts.data_bytes += parsed.length;
      break;
    case UploadObject::Kind::kUnused:
      if (image->file.punchHole(parsed.offset, parsed.length, error) != 0) return -1;
      image->counts.unused_bytes += parsed.length;
      break;
    case UploadObject::Kind::kUnchanged: {
      if (found->base_version == 0) {
        error = "an unchanged run in a full backup";
        return -1;
      }
      // The base image is opened on the first unchanged run of each image and stays open for later
      // ones.
      if (!image->base.isOpen() &&
          image->base.open(imagePath(task_uuid, found->base_version, parsed.image_name), false, error) != 0) {
        return -1;
      }
      if (parsed.offset + parsed.length > image->base.length()) {
        error = "an unchanged run passes the end of the base version's " + parsed.image_name;
        return -1;
      }
      if (image->file.copyFrom(image->base, parsed.offset, parsed.length, error) != 0) return -1;
      image->counts.unchanged_bytes += parsed.length;
      break;
    }
  }
  // Reached only on success, so a rejected object adds neither coverage nor a count.
  image->coverage.add(parsed.offset, parsed.length);
  ++image->counts.objects;
  return 0;
}

std::vector<ImageReport> ImageStore::report(const std::string& task_uuid, uint64_t version) const {
  std::vector<ImageReport> reports;
  const std::shared_ptr<Version> found = find(task_uuid, version);
  if (!found) return reports;
  std::lock_guard<std::mutex> guard(found->lock);
  for (const auto& image : found->images) {
    // The twice and never ranges are worked out at call time, so a report taken mid-upload shows
    // what is still missing.
    ImageReport report = image->counts;
    report.twice = image->coverage.twice();
    report.never = image->coverage.never(image->spec.length);
    reports.push_back(std::move(report));
  }
  return reports;
}

}  // namespace testserver
