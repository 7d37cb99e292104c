/*
 * Builds and inspects disk images for the backup engine's tests. makeLayoutGptDisk sizes a sparse
 * file, partitions it with sgdisk, formats four of its five partitions and writes a per-MiB byte
 * pattern into the two gaps between partitions. sfdiskPartitions reads the table back in bytes,
 * and writeMachineDescription writes a JSON file that maps partitions to mount paths. ntfsCopyInto
 * and ntfscloneHash both use readRange to take bytes [start, end) of a disk into a scratch file
 * and run an NTFS tool on that file. ntfsCopyInto then writes back only the 4096-byte blocks that
 * changed.
 */
#include "tests/warden/engine/backup/layout_disks.h"

#include <fcntl.h>
#include <json/json.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/disk_images.h"
#include "tests/support/process.h"

namespace enginetest {
namespace {

// Counts 512-byte sectors, so one MiB is 2048 sectors.
constexpr uint64_t kSectorsPerMiB = kMiB / 512;

// Gives sgdisk's "number:first:last" form, where the last sector is inclusive, hence the -1. For
// example, sectorArg(1, 1, 41) gives "1:2048:83967", which is partition 1 over [1, 41) MiB.
std::string sectorArg(int number, uint64_t start_mib, uint64_t end_mib) {
  return std::to_string(number) + ":" + std::to_string(start_mib * kSectorsPerMiB) + ":" +
         std::to_string(end_mib * kSectorsPerMiB - 1);
}

// Byte i of the chunk at MiB index m is (m * 31 + i * 7) truncated to char, so each MiB differs
// from its neighbours. The file must already exist because O_CREAT is not passed. The function
// returns false when the open fails or when any pwrite is short. Writes go in whole MiB, so both
// gaps must be MiB-aligned.
bool fillPattern(const std::string& path, uint64_t start, uint64_t end) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string chunk(kMiB, '\0');
  bool ok = true;
  for (uint64_t at = start; ok && at < end; at += kMiB) {
    for (size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>((at / kMiB) * 31 + i * 7);
    ok = ::pwrite(fd, chunk.data(), chunk.size(), static_cast<off_t>(at)) ==
         static_cast<ssize_t>(chunk.size());
  }
  ::close(fd);
  return ok;
}

}  // namespace

bool makeLayoutGptDisk(const std::string& path, std::string* error) {
  // Creates or empties the file so that resize_file yields a sparse image of kLayoutGptBytes; any
  // old contents are lost.
  std::ofstream(path, std::ios::trunc).close();
  std::error_code ec;
  std::filesystem::resize_file(path, kLayoutGptBytes, ec);
  if (ec) {
    *error = "cannot size " + path;
    return false;
  }
  std::string output;
  testsupport::RunOptions options;
  options.output = &output;
  options.errorsToOutput = true;
  // The five partitions match the layout in the header. stderr is merged into output so that a
  // failure message carries sgdisk's complaint.
  if (testsupport::runProgram({"sgdisk", "-n", sectorArg(1, 1, 41), "-t", "1:ef00", "-n",
                               sectorArg(2, 41, 57), "-t", "2:0c01", "-n", sectorArg(3, 67, 99),
                               "-t", "3:0700", "-n", sectorArg(4, 119, 151), "-t", "4:0700", "-n",
                               sectorArg(5, 151, 167), "-t", "5:0700", path},
                              options) != 0) {
    *error = "sgdisk failed: " + output;
    return false;
  }
  // Start and size in MiB repeat the ranges of partitions 1, 3, 4 and 5. Partition 2, [41, 57), is
  // left unformatted.
  const struct {
    uint64_t start_mib, size_mib;
    const char* type;
    const char* label;
  } formats[] = {{1, 40, "fat32", "ESP"},
                 {67, 32, "ntfs", "C"},
                 {119, 32, "ntfs", "D"},
                 {151, 16, "exfat", "E"}};
  for (const auto& f : formats) {
    if (!testsupport::formatPartition(path, f.start_mib * kMiB, f.size_mib * kMiB, f.type,
                                      f.label)) {
      *error = std::string("cannot format ") + f.label;
      return false;
    }
  }
  // The gaps [57, 67) and [99, 119) lie outside every partition and are filled after formatting.
  // If the first fill fails, the second is not tried.
  if (!fillPattern(path, 57 * kMiB, 67 * kMiB) || !fillPattern(path, 99 * kMiB, 119 * kMiB)) {
    *error = "cannot fill the gaps";
    return false;
  }
  return true;
}

// Returns an empty vector when sfdisk fails or its output does not parse as JSON. Start and size
// come in sectors and are multiplied by sectorsize, which defaults to 512 if missing.
std::vector<PartitionSpan> sfdiskPartitions(const std::string& disk) {
  std::string output;
  std::vector<PartitionSpan> spans;
  if (testsupport::runProgram({"sfdisk", "--json", disk}, &output) != 0) return spans;
  Json::Value root;
  std::istringstream in(output);
  if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &root, nullptr)) return spans;
  const Json::Value& table = root["partitiontable"];
  const uint64_t sector = table.get("sectorsize", 512).asUInt64();
  for (const Json::Value& p : table["partitions"]) {
    PartitionSpan span;
    const std::string node = p["node"].asString();
    // The partition number is the trailing digits of the node, for example "disk.img5" gives 5.
    // std::stoi throws if the node ends in no digit.
    size_t digits = node.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(node[digits - 1]))) --digits;
    span.number = std::stoi(node.substr(digits));
    span.start = p["start"].asUInt64() * sector;
    span.size = p["size"].asUInt64() * sector;
    spans.push_back(span);
  }
  return spans;
}

// Each (number, mount) pair becomes its own partition entry with a one-element mount_paths array,
// so a repeated number gives repeated entries. An empty disks vector still writes "disks": []. The
// file path is returned even if writing fails.
std::string writeMachineDescription(const std::string& folder,
                                    const std::vector<DescribedDisk>& disks) {
  Json::Value root;
  root["disks"] = Json::arrayValue;
  for (const DescribedDisk& disk : disks) {
    Json::Value entry;
    entry["path"] = disk.path;
    entry["partitions"] = Json::arrayValue;
    for (const auto& mount : disk.mounts) {
      Json::Value partition;
      partition["number"] = mount.first;
      partition["mount_paths"].append(mount.second);
      entry["partitions"].append(partition);
    }
    root["disks"].append(entry);
  }
  const std::string path = folder + "/machine.json";
  std::ofstream(path, std::ios::trunc) << Json::writeString(Json::StreamWriterBuilder(), root);
  return path;
}

// end must not be below start. The result is empty when the file cannot be opened, and shorter
// than end - start when pread hits end of file or an error.
std::string readRange(const std::string& path, uint64_t start, uint64_t end) {
  std::string bytes(end - start, '\0');
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::pread(fd, &bytes[got], bytes.size() - got, static_cast<off_t>(start + got));
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  return bytes;
}

// Binary mode keeps the bytes unchanged.
std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace enginetest

namespace enginetest {
// For example, ("/d", "u", 1, 2, 0, 4096, 8192) gives "/d/u_1_2_0_4096_8192".
std::string diskAreaPathFor(const std::string& data_dir, const std::string& task_uuid,
                            uint64_t version, uint32_t create_time, int disk, uint64_t start,
                            uint64_t end) {
  return data_dir + "/" + task_uuid + "_" + std::to_string(version) + "_" +
         std::to_string(create_time) + "_" + std::to_string(disk) + "_" + std::to_string(start) +
         "_" + std::to_string(end);
}
}  // namespace enginetest

namespace enginetest {
// Runs ntfscp -f on a scratch file named disk + ".ntfs" that holds the partition bytes, then diffs
// the result against the original bytes. The scratch file is removed on every path. The result is
// false if ntfscp fails, the disk cannot be opened or a pwrite is short.
bool ntfsCopyInto(const std::string& disk, uint64_t start, uint64_t end,
                  const std::string& local_file, const std::string& ntfs_path) {
  const std::string scratch = disk + ".ntfs";
  const std::string before = readRange(disk, start, end);
  std::ofstream(scratch, std::ios::binary | std::ios::trunc) << before;
  bool ok = testsupport::runProgram({"ntfscp", "-f", scratch, local_file, ntfs_path}) == 0;
  if (ok) {
    const std::string after = readWhole(scratch);
    const int fd = ::open(disk.c_str(), O_WRONLY | O_CLOEXEC);
    ok = fd >= 0;
    // Only the blocks that changed are written, so the rest of the disk keeps its extents.
    constexpr size_t kBlock = 4096;
    for (size_t at = 0; ok && at < after.size(); at += kBlock) {
      const size_t n = std::min(kBlock, after.size() - at);
      // Offsets into the scratch file are offsets from start on the disk.
      if (before.compare(at, n, after, at, n) != 0) {
        ok = ::pwrite(fd, after.data() + at, n, static_cast<off_t>(start + at)) ==
             static_cast<ssize_t>(n);
      }
    }
    if (fd >= 0) ::close(fd);
  }
  std::remove(scratch.c_str());
  return ok;
}
}  // namespace enginetest

namespace enginetest {
namespace {

// sha256sum prints the 64-hex-digit digest before the file name. The exit status is ignored, and
// substr keeps at most the first 64 characters of whatever was printed.
std::string sha256Of(const std::string& path) {
  std::string out;
  testsupport::runProgram({"sha256sum", path}, &out);
  return out.substr(0, 64);
}

}  // namespace

// Writes the partition bytes to scratch.part and has ntfsclone write its clone to scratch.clone.
// The returned hash covers only what ntfsclone copies, so two partitions hash alike when their
// used clusters agree. The temporary files are removed only on success.
std::string ntfscloneHash(const std::string& disk, uint64_t start, uint64_t end, const std::string& scratch) {
  std::ofstream(scratch + ".part", std::ios::binary) << readRange(disk, start, end);
  testsupport::RunOptions quiet;
  if (testsupport::runProgram({"ntfsclone", "-f", "--overwrite", scratch + ".clone", scratch + ".part"}, quiet) != 0) {
    return "ntfsclone failed";
  }
  const std::string hash = sha256Of(scratch + ".clone");
  std::remove((scratch + ".part").c_str());
  std::remove((scratch + ".clone").c_str());
  return hash;
}

}  // namespace enginetest
