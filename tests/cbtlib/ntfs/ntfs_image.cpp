/*
 * Drives the NTFS tools through runProgram. An image file is sized and formatted with mkntfs,
 * filled with ntfscp, or mounted with ntfs-3g and unmounted with fusermount or umount. openVolume
 * then opens it with the reader under test, and walkEntries lists directories through that reader
 * in the same set shape the sleuthkit helpers give.
 */
#include "tests/cbtlib/ntfs/ntfs_image.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "cbtlib/io/source_factory.h"
#include "cbtlib/ntfs/directory_index.h"
#include "tests/support/process.h"

namespace ntfstest {

namespace {

using testsupport::haveProgram;
using testsupport::runProgram;

// Image::sectorOffset counts 512-byte sectors, whatever sector size the volume itself uses.
constexpr uint64_t kSectorBytes = 512;

}  // namespace

bool haveNtfsTools() { return haveProgram("mkntfs") && haveProgram("ntfscp"); }

bool makeNtfs(const std::string& image, uint64_t size, uint32_t clusterSize, uint32_t sectorSize) {
  {
    // Opening and closing the stream leaves an empty file, which resize_file extends with zero
    // bytes to `size` before mkntfs formats it.
    std::ofstream f(image, std::ios::binary | std::ios::trunc);
  }
  std::filesystem::resize_file(image, size);
  // -F lets mkntfs work on a plain file, -Q formats quickly, -q quiets it, and -c and -s set the
  // cluster and sector sizes.
  return runProgram({"mkntfs", "-F", "-Q", "-q", "-c", std::to_string(clusterSize), "-s",
                     std::to_string(sectorSize), image}) == 0;
}

bool ntfsCopy(const std::string& image, const std::string& source, const std::string& destination) {
  return runProgram({"ntfscp", "-q", image, source, destination}) == 0;
}

std::string randomBytes(size_t size, uint32_t seed) {
  // A fixed seed gives the same bytes on every run.
  std::mt19937 rng(seed);
  std::string s(size, '\0');
  for (char& c : s) c = static_cast<char>(rng() & 0xFF);
  return s;
}

// The checks run in order, and the first missing piece is the one reported.
std::string fuseUnavailableReason() {
  if (!haveProgram("ntfs-3g")) return "ntfs-3g is not installed";
  if (!haveProgram("fusermount") && !haveProgram("fusermount3")) return "fusermount is missing";
  if (access("/dev/fuse", R_OK | W_OK) != 0) return "/dev/fuse is not usable";
  return "";
}

FuseMount::FuseMount(const std::string& image, const std::string& mountPoint)
    : mountPoint_(mountPoint) {
  std::filesystem::create_directories(mountPoint_);
  mounted_ = runProgram({"ntfs-3g", image, mountPoint_}) == 0;
}

bool FuseMount::unmount() {
  if (!mounted_) {
    return false;
  }
  // fusermount is tried, then fusermount3, then umount. If all fail, mounted_ stays true and the
  // call returns false.
  for (const char* tool : {"fusermount", "fusermount3"}) {
    if (haveProgram(tool) && runProgram({tool, "-u", mountPoint_}) == 0) {
      mounted_ = false;
      return true;
    }
  }
  if (runProgram({"umount", mountPoint_}) == 0) {
    mounted_ = false;
  }
  return !mounted_;
}

FuseMount::~FuseMount() { unmount(); }

std::shared_ptr<ntfsparsercore::NtfsVolume> openVolume(const Image& image) {
  std::error_code ec;
  const uint64_t size = std::filesystem::file_size(image.path, ec);
  const uint64_t offset = image.sectorOffset * kSectorBytes;
  // A missing file sets ec. An offset past the end of the file gives null as well.
  if (ec || size < offset) {
    return nullptr;
  }
  ntfsparsercore::io::SourceFactory factory;
  std::shared_ptr<ntfsparsercore::io::ISource> source =
      factory.openRange(image.path, offset, size - offset);
  return ntfsparsercore::NtfsVolume::open(std::move(source));
}

std::set<std::pair<uint64_t, std::string>> walkEntries(const ntfsparsercore::NtfsVolume& volume,
                                                       uint64_t directory, bool recursive) {
  std::set<std::pair<uint64_t, std::string>> entries;
  // visited holds the records already queued, so a directory reachable by two names is walked
  // once.
  std::set<uint64_t> visited = {directory};
  std::vector<std::pair<uint64_t, std::string>> pending = {{directory, ""}};
  const auto& reader = volume.mftReader();
  while (!pending.empty()) {
    // These are copies, taken before pop_back removes the element.
    const auto [record, prefix] = pending.back();
    pending.pop_back();
    for (const auto& item : ntfsparsercore::listDirectory(reader, reader.readRecord(record))) {
      const std::string path = prefix + item.name;
      entries.insert({item.recordNumber, path});
      // Every entry is recorded. Record reads for the directory test happen only when recursive is
      // set, and only unvisited directories are queued, with their path plus '/' as the prefix of
      // their children.
      if (recursive && reader.readRecord(item.recordNumber)->directory() &&
          visited.insert(item.recordNumber).second) {
        pending.push_back({item.recordNumber, path + "/"});
      }
    }
  }
  return entries;
}

std::string readAll(ntfsparsercore::io::ISource& source) {
  std::string out(source.size(), '\0');
  // The string is cut to what read returned, so a short read gives a shorter string.
  out.resize(source.read(out.data(), out.size(), 0));
  return out;
}

}  // namespace ntfstest
