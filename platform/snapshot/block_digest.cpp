/*
 * Computes and reads block digest files. Each one holds a 32-byte header, then the SHA-256 of
 * every 16384-byte block of a volume file. writeDigests builds the header and then asks
 * RunDigester for 256 blocks at a time, writing each run's digests as they come, so neither the
 * volume nor its digests are held in memory whole. WriteBlockDigests sends that output to a
 * temporary file that is synced, closed and renamed, and openComputed sends it to an anonymous
 * memory file. Both reader opens end in openStream, which checks the header against the file's
 * real size before read() serves ranges of digests.
 */
#include "platform/snapshot/block_digest.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <vector>

#include "common/base/error_code.h"
#include "platform/files/durable_write.h"
#include "platform/snapshot/write_failure.h"
#include "platform/snapshot/block_digest_format.h"
#include "platform/snapshot/hole_cursor.h"

namespace platform {
namespace {

namespace fmt = digest_format;
constexpr const char* kTempSuffix = ".tmp";
constexpr mode_t kDigestMode = 0600;
// Volumes above this size are not ones the provider copies; the cap bounds the header's counts.
constexpr uint64_t kMaxVolumeSize = 1ull << 50;

// Writes the low `bytes` bytes of `value`, least significant first; getLe reads them back the same
// way.
void putLe(unsigned char* at, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    at[i] = static_cast<unsigned char>(value >> (8 * i));
  }
}

uint64_t getLe(const unsigned char* at, int bytes) {
  uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) {
    value = (value << 8) | at[i];
  }
  return value;
}

// Fills `buffer` from `fd` at `offset`; the count read (short only at the end of the file).
ssize_t readFull(int fd, unsigned char* buffer, size_t length, off_t offset) {
  size_t done = 0;
  while (done < length) {
    const ssize_t n = ::pread(fd, buffer + done, length - done, offset + static_cast<off_t>(done));
    // An interrupted pread is retried from the same place, so a signal never shortens the result.
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return -1;
    }
    // End of file: the caller sees fewer bytes than it asked for and decides whether that is an
    // error.
    if (n == 0) {
      break;
    }
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

// Fails unless OpenSSL reports success and a digest of exactly the format's digest size.
bool sha256(const unsigned char* data, size_t length, unsigned char* digest) {
  unsigned int digestLength = 0;
  return EVP_Digest(data, length, digest, &digestLength, EVP_sha256(), nullptr) == 1 &&
         digestLength == fmt::kDigestSize;
}

// Whole runs of blocks are read and their digests written together.
constexpr uint64_t kBlocksPerRun = 256;

// The digests of the blocks of one run, [start, start + want) of the file: a block that lies in
// a hole is given the digest of zeros without being read or hashed (a sparse volume is mostly
// holes), the others are read and hashed.
class RunDigester {
 public:
  // The digest of a full block of zeros is computed once here, and every full hole block reuses
  // it; if that hashing failed, every later digest() call fails.
  explicit RunDigester(int in) : in_(in), holes_(in) {
    std::vector<unsigned char> zeros(fmt::kBlockSize, 0);
    zerosOk_ = sha256(zeros.data(), zeros.size(), zeroDigest_);
  }

  // Example: a run with want 20000 covers two blocks, one of 16384 bytes and one of 3616. Only the
  // first block not in a hole triggers a read, and that read covers the rest of the run in one
  // pread. A file that has shrunk since its size was taken gives a short read and fails the run.
  bool digest(uint64_t start, uint64_t want, unsigned char* digests) {
    if (!zerosOk_) return false;
    bool read = false;
    for (uint64_t at = 0; at < want; at += fmt::kBlockSize) {
      const uint64_t length = std::min<uint64_t>(fmt::kBlockSize, want - at);
      unsigned char* digest = digests + at / fmt::kBlockSize * fmt::kDigestSize;
      if (holes_.isHole(start + at, start + at + length)) {
        if (length == fmt::kBlockSize) {
          std::memcpy(digest, zeroDigest_, fmt::kDigestSize);
          continue;
        }
        // A short last block: the digest of that many zeros, from the zeroed buffer.
        std::memset(data_.data() + at, 0, static_cast<size_t>(length));
      } else if (!read) {
        const ssize_t got = readFull(in_, data_.data() + at, static_cast<size_t>(want - at),
                                     static_cast<off_t>(start + at));
        if (got < 0 || static_cast<uint64_t>(got) != want - at) return false;
        read = true;
      }
      // Reached for every block not copied from zeroDigest_, including a short hole block, whose
      // bytes were just zeroed.
      if (!sha256(data_.data() + at, static_cast<size_t>(length), digest)) return false;
    }
    return true;
  }

 private:
  int in_;
  HoleCursor holes_;
  std::vector<unsigned char> data_ = std::vector<unsigned char>(kBlocksPerRun * fmt::kBlockSize);
  unsigned char zeroDigest_[fmt::kDigestSize] = {};
  bool zerosOk_ = false;
};

// Writes the header first, then one digest per block in block order, so the output always matches
// the layout that openStream checks.
int writeDigests(int in, uint64_t volumeSize, int out) {
  unsigned char header[fmt::kHeaderSize] = {};
  std::memcpy(header + fmt::kMagicOffset, fmt::kMagic, sizeof(fmt::kMagic));
  putLe(header + fmt::kBlockSizeOffset, fmt::kBlockSize, 4);
  putLe(header + fmt::kDigestSizeOffset, fmt::kDigestSize, 4);
  putLe(header + fmt::kVolumeSizeOffset, volumeSize, 8);
  // Rounds up: a volume of 20000 bytes has 2 blocks, and an empty volume has 0, so only the header
  // is written.
  const uint64_t count = (volumeSize + fmt::kBlockSize - 1) / fmt::kBlockSize;
  putLe(header + fmt::kBlockCountOffset, count, 8);
  const int error = WriteAll(out, header, sizeof(header));
  if (error != 0) {
    return WriteFailure(error);
  }
  RunDigester digester(in);
  std::vector<unsigned char> digests(kBlocksPerRun * fmt::kDigestSize);
  for (uint64_t first = 0; first < count; first += kBlocksPerRun) {
    const uint64_t start = first * fmt::kBlockSize;
    // start is below volumeSize because first < count, so this never wraps; only the last run can
    // be shorter than 256 blocks.
    const uint64_t want = std::min<uint64_t>(kBlocksPerRun * fmt::kBlockSize, volumeSize - start);
    if (!digester.digest(start, want, digests.data())) {
      return ERR_IO;
    }
    // The digests actually filled for this run, rounded up as in the count, so a short last block
    // still gets its digest written.
    const uint64_t blocks = (want + fmt::kBlockSize - 1) / fmt::kBlockSize;
    const int put = WriteAll(out, digests.data(), static_cast<size_t>(blocks * fmt::kDigestSize));
    if (put != 0) {
      return WriteFailure(put);
    }
  }
  return ERR_OK;
}

}  // namespace

// Opens the volume, rejects anything that is not a regular file or is over kMaxVolumeSize, writes
// the digests to "<digestFile>.tmp", syncs it and closes it. On any failure the temporary file is
// removed, and only a complete file is renamed to digestFile.
int WriteBlockDigests(const std::string& volumeFile, const std::string& digestFile) {
  const int in = ::open(volumeFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    return ERR_IO;
  }
  struct stat st {};
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<uint64_t>(st.st_size) > kMaxVolumeSize) {
    ::close(in);
    return ERR_IO;
  }
  const std::string temp = digestFile + kTempSuffix;
  // O_TRUNC overwrites a temporary file left by an earlier attempt; O_NOFOLLOW refuses to write
  // through a symbolic link at that name.
  const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                         kDigestMode);
  if (out < 0) {
    const int failure = WriteFailure(errno);
    ::close(in);
    return failure;
  }
  int rc = writeDigests(in, static_cast<uint64_t>(st.st_size), out);
  if (rc == ERR_OK && fsync(out) != 0) {
    rc = WriteFailure(errno);
  }
  ::close(in);
  // A failed close only counts when nothing failed before it, so the first error is the one
  // returned.
  if (::close(out) != 0 && rc == ERR_OK) {
    rc = WriteFailure(errno);
  }
  if (rc != ERR_OK) {
    ::unlink(temp.c_str());
    return rc;
  }
  // Once renamed, the file is the caller's to remove, also when its folder could not be synced.
  const int error = RenameIntoPlace(temp, digestFile);
  return error == 0 ? ERR_OK : WriteFailure(error);
}

BlockDigestReader::~BlockDigestReader() {
  if (file_ != nullptr) {
    std::fclose(file_);
  }
}

// The "e" mode is the glibc extension that opens the stream close-on-exec; a missing file is told
// apart from every other failure.
int BlockDigestReader::open(const std::string& digestFile) {
  std::FILE* file = std::fopen(digestFile.c_str(), "rbe");
  if (file == nullptr) {
    return errno == ENOENT ? ERR_NOENT : ERR_INVAL;
  }
  return openStream(file);
}

// Computes digests of a volume that has no digest file into an anonymous memory file, then reads
// them exactly as open() does.
int BlockDigestReader::openComputed(const std::string& volumeFile) {
  const int in = ::open(volumeFile.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (in < 0 || fstat(in, &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<uint64_t>(st.st_size) > kMaxVolumeSize) {
    if (in >= 0) ::close(in);
    return ERR_IO;
  }
  const int memory = memfd_create("block-digests", MFD_CLOEXEC);
  // The memory file must be rewound, because openStream reads the header from the stream's current
  // position.
  const bool ok = memory >= 0 &&
                  writeDigests(in, static_cast<uint64_t>(st.st_size), memory) == ERR_OK &&
                  lseek(memory, 0, SEEK_SET) == 0;
  ::close(in);
  // Once fdopen succeeds, the stream owns the memory descriptor, and openStream closes it if the
  // check fails.
  std::FILE* file = ok ? fdopen(memory, "rb") : nullptr;
  if (file == nullptr) {
    if (memory >= 0) ::close(memory);
    return ERR_IO;
  }
  return openStream(file) == ERR_OK ? ERR_OK : ERR_IO;
}

// The previous file is closed and the sizes are zeroed first, so a failed open leaves the reader
// with no file; `file` is closed on every failure path.
int BlockDigestReader::openStream(std::FILE* file) {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  volumeSize_ = blockCount_ = 0;
  unsigned char header[fmt::kHeaderSize];
  struct stat st {};
  const bool readable = std::fread(header, 1, sizeof(header), file) == sizeof(header) &&
                        fstat(fileno(file), &st) == 0;
  if (!readable || std::memcmp(header + fmt::kMagicOffset, fmt::kMagic, sizeof(fmt::kMagic)) != 0 ||
      getLe(header + fmt::kBlockSizeOffset, 4) != fmt::kBlockSize ||
      getLe(header + fmt::kDigestSizeOffset, 4) != fmt::kDigestSize) {
    std::fclose(file);
    return ERR_INVAL;
  }
  const uint64_t volumeSize = getLe(header + fmt::kVolumeSizeOffset, 8);
  const uint64_t count = getLe(header + fmt::kBlockCountOffset, 8);
  // Every count is checked before it sizes anything: the header must describe exactly the
  // digests that the file holds.
  if (volumeSize > kMaxVolumeSize ||
      count != (volumeSize + fmt::kBlockSize - 1) / fmt::kBlockSize ||
      static_cast<uint64_t>(st.st_size) != fmt::kHeaderSize + count * fmt::kDigestSize) {
    std::fclose(file);
    return ERR_INVAL;
  }
  file_ = file;
  volumeSize_ = volumeSize;
  blockCount_ = count;
  return ERR_OK;
}

int BlockDigestReader::read(uint64_t first, uint64_t count, unsigned char* out) {
  // Written as count > blockCount_ - first so that first + count cannot wrap; first == blockCount_
  // with count 0 is allowed.
  if (file_ == nullptr || first > blockCount_ || count > blockCount_ - first) {
    return ERR_INVAL;
  }
  if (count == 0) {
    return ERR_OK;
  }
  // The stream is repositioned on every call, so reads may come in any order.
  const uint64_t offset = fmt::kHeaderSize + first * fmt::kDigestSize;
  const size_t bytes = static_cast<size_t>(count * fmt::kDigestSize);
  if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0 ||
      std::fread(out, 1, bytes, file_) != bytes) {
    return ERR_IO;
  }
  return ERR_OK;
}

}  // namespace platform
