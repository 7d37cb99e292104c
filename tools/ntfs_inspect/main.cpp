// ntfs_inspect: looks into an NTFS volume image with the library's own reader.
//
//   ntfs_inspect [--offset BYTES] IMAGE info
//   ntfs_inspect [--offset BYTES] IMAGE ls PATH        record, type (d or -) and name per entry
//   ntfs_inspect [--offset BYTES] IMAGE cat PATH       the file's data to standard output
//   ntfs_inspect [--offset BYTES] IMAGE extents PATH   logical length, volume offset, physical length
//   ntfs_inspect [--offset BYTES] IMAGE bitmap         the cluster bitmap ($Bitmap), raw
//
// PATH is "/dir/file" from the root; names match without regard to case. Exit status: 0 done,
// 1 not found or not readable, 2 wrong usage.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cbtlib/io/source_factory.h"
#include "cbtlib/ntfs/cluster_bitmap.h"
#include "cbtlib/ntfs/directory_index.h"
#include "cbtlib/ntfs/ntfs_volume.h"
#include "cbtlib/ntfs/path_lookup.h"

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;
// cat copies the file through a buffer of 1 MiB at a time.
constexpr size_t kCopyBuffer = 1 << 20;

int usage() {
  std::fprintf(stderr,
               "usage: ntfs_inspect [--offset BYTES] IMAGE info|bitmap\n"
               "       ntfs_inspect [--offset BYTES] IMAGE ls|cat|extents PATH\n");
  return kUsage;
}

int fail(const std::string& message) {
  std::fprintf(stderr, "ntfs_inspect: %s\n", message.c_str());
  return kFailed;
}

// fwrite returns a short count on any write error, which the caller turns into exit status 1.
bool writeOut(const void* data, size_t size) {
  return std::fwrite(data, 1, size, stdout) == size;
}

// Prints one tab-separated name and value per line, from the geometry parsed at open and the
// record count of the MFT reader.
int info(const ntfsparsercore::NtfsVolume& volume) {
  const auto& g = volume.geometry();
  std::printf("bytes per sector\t%u\ncluster size\t%llu\nvolume size\t%llu\nMFT offset\t%llu\n"
              "record size\t%llu\nrecords\t%llu\n",
              g.bytesPerSector, static_cast<unsigned long long>(g.clusterSize),
              static_cast<unsigned long long>(g.volumeSize), static_cast<unsigned long long>(g.mftOffset),
              static_cast<unsigned long long>(g.recordSize),
              static_cast<unsigned long long>(volume.mftReader().recordCount()));
  return kOk;
}

int list(const ntfsparsercore::NtfsVolume& volume, const std::string& path) {
  const auto record = ntfsparsercore::lookupRecord(volume, path);
  if (!record) {
    return fail("not found: " + path);
  }
  const auto& reader = volume.mftReader();
  auto directory = reader.readRecord(*record);
  if (!directory->directory()) {
    return fail("not a directory: " + path);
  }
  for (const auto& item : ntfsparsercore::listDirectory(reader, directory)) {
    // Each entry's record is read again only to mark it d or -, so a listing costs one record read
    // per entry.
    const bool isDirectory = reader.readRecord(item.recordNumber)->directory();
    std::printf("%llu\t%c\t%s\n", static_cast<unsigned long long>(item.recordNumber),
                isDirectory ? 'd' : '-', item.name.c_str());
  }
  return kOk;
}

int cat(const ntfsparsercore::NtfsVolume& volume, const std::string& path) {
  auto file = ntfsparsercore::lookupPath(volume, path);
  if (!file) {
    return fail("no such file: " + path);
  }
  std::vector<unsigned char> buffer(kCopyBuffer);
  const uint64_t size = file->size();
  // With a 2.5 MiB file and full reads the loop runs three times: 1 MiB, 1 MiB, then 0.5 MiB.
  for (uint64_t pos = 0; pos < size;) {
    const uint64_t got = file->read(buffer.data(), buffer.size(), pos);
    // A read that returns 0 before size is reached is a failure; otherwise pos would never advance
    // and the loop would never end.
    if (got == 0) {
      return fail("read failed at offset " + std::to_string(pos));
    }
    if (!writeOut(buffer.data(), got)) {
      return fail("cannot write the output");
    }
    pos += got;
  }
  return kOk;
}

int extents(const ntfsparsercore::NtfsVolume& volume, const std::string& path) {
  auto file = ntfsparsercore::lookupPath(volume, path);
  if (!file) {
    return fail("no such file: " + path);
  }
  // Resident data lives inside the MFT record and has no extents, so only its size is printed.
  if (file->isResident()) {
    std::printf("resident\t%llu\n", static_cast<unsigned long long>(file->size()));
    return kOk;
  }
  for (const auto& e : file->extents()) {
    std::printf("%llu\t%llu\t%llu\n", static_cast<unsigned long long>(e.logicalLength),
                static_cast<unsigned long long>(e.start),
                static_cast<unsigned long long>(e.physicalLength));
  }
  return kOk;
}

int bitmap(const ntfsparsercore::NtfsVolume& volume) {
  const auto bits = ntfsparsercore::readClusterBitmap(volume);
  if (!bits) {
    return fail("the cluster bitmap cannot be read");
  }
  // The bitmap bytes go out raw, with no formatting.
  return writeOut(bits->data(), bits->size()) ? kOk : fail("cannot write the output");
}

bool parseOffset(const std::string& text, uint64_t* offset) {
  char* end = nullptr;
  errno = 0;
  // Base 0 accepts decimal, 0x hex and leading-zero octal: "0x100000" gives 1048576 and "010"
  // gives 8.
  const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
  // The empty check is needed because strtoull on "" leaves end on the terminator and would pass;
  // the minus check because strtoull negates a leading '-' instead of refusing it; errno catches
  // values past 64 bits.
  if (text.empty() || text[0] == '-' || *end != '\0' || errno != 0) {
    return false;
  }
  *offset = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  uint64_t offset = 0;
  // --offset is recognised only as the first argument.
  if (args.size() >= 2 && args[0] == "--offset") {
    if (!parseOffset(args[1], &offset)) {
      return usage();
    }
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() < 2) {
    return usage();
  }
  const std::string& image = args[0];
  const std::string& command = args[1];
  const bool needsPath = command == "ls" || command == "cat" || command == "extents";
  // ls, cat and extents need IMAGE, the command and PATH; every other command needs exactly IMAGE
  // and the command.
  if (args.size() != (needsPath ? 3u : 2u)) {
    return usage();
  }

  std::error_code ec;
  const uint64_t size = std::filesystem::file_size(image, ec);
  // The offset must lie inside the file: a 10 MiB image with offset 1 MiB gives a source over the
  // last 9 MiB.
  if (ec || offset >= size) {
    return fail("cannot open " + image + " at offset " + std::to_string(offset));
  }
  ntfsparsercore::io::SourceFactory factory;
  std::shared_ptr<ntfsparsercore::io::ISource> source = factory.openRange(image, offset, size - offset);
  auto volume = ntfsparsercore::NtfsVolume::open(source);
  if (!volume) {
    return fail("no NTFS file system in " + image);
  }
  if (command == "info") return info(*volume);
  if (command == "bitmap") return bitmap(*volume);
  if (command == "ls") return list(*volume, args[2]);
  if (command == "cat") return cat(*volume, args[2]);
  if (command == "extents") return extents(*volume, args[2]);
  // An unknown command reaches here only after the image was opened and parsed, because the count
  // check accepts any two-word command.
  return usage();
}
