#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

// Writes the block digest file of `volumeFile` (its whole contents) to `digestFile`, through a
// temporary file renamed into place. 0; ERR_LOCAL_DISKFULL or ERR_QUOTA when its file system or
// quota is full (write_failure.h); ERR_IO.
int WriteBlockDigests(const std::string& volumeFile, const std::string& digestFile);

// Reads a block digest file. open() checks the header against the file's size; the digests are
// then read in runs, so a large volume's digests never sit in memory at once.
// Owns the open file; one thread at a time.
class BlockDigestReader {
 public:
  BlockDigestReader() = default;
  ~BlockDigestReader();
  BlockDigestReader(const BlockDigestReader&) = delete;
  BlockDigestReader& operator=(const BlockDigestReader&) = delete;

  // 0; ERR_NOENT when the file does not exist; ERR_INVAL when it is not a digest file.
  int open(const std::string& digestFile);
  // The digests of `volumeFile` (a snapshot that keeps none), computed now into memory.
  // 0; ERR_IO when the file cannot be read.
  int openComputed(const std::string& volumeFile);

  uint64_t volumeSize() const { return volumeSize_; }
  uint64_t blockCount() const { return blockCount_; }

  // Copies the digests of blocks [first, first + count) to `out` (count * digest size bytes).
  // 0, ERR_INVAL for a range past the end, ERR_IO.
  int read(uint64_t first, uint64_t count, unsigned char* out);

 private:
  // Takes `file` (read from its start) and checks it as open() does.
  int openStream(std::FILE* file);

  std::FILE* file_ = nullptr;
  uint64_t volumeSize_ = 0;
  uint64_t blockCount_ = 0;
};

}  // namespace platform
