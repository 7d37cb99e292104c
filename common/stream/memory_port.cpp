/*
 * Implements MemoryPort. Read moves a cursor through the input and Write appends to the output
 * string; both feed every byte they move into the optional running digest through Hash. Sendfile
 * pushes a file region through Write piece by piece with pread. Both receive calls share
 * ReceiveInto, which pulls pieces through Read and stores them with pwrite, so the digest covers
 * file bytes in either direction. EnableHash must come before the transfer it should cover, and
 * GetHash reads the digest without ending it.
 */
#include "common/stream/memory_port.h"

#include <errno.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "common/base/error_code.h"

namespace {

constexpr uint64_t kPieceBytes = Channel::kCopyPieceBytes;
constexpr char kHexDigits[] = "0123456789abcdef";

// Maps the errno of a failed pwrite to the shared error codes: a full disk or exhausted quota
// gives ERR_DISKFULL, a file past its size limit gives ERR_FILE_TOO_BIG, and anything else gives
// ERR_IO. It must run before any call that could change errno.
int FileWriteError() {
  if (errno == ENOSPC || errno == EDQUOT) return ERR_DISKFULL;
  if (errno == EFBIG) return ERR_FILE_TOO_BIG;
  return ERR_IO;
}

}  // namespace

// Owns the fetched algorithm and its context; both OpenSSL free calls accept null, so a half-built
// Digest dropped by EnableHash is freed without checks.
struct MemoryPort::Digest {
  EVP_MD* md = nullptr;
  EVP_MD_CTX* ctx = nullptr;

  ~Digest() {
    EVP_MD_CTX_free(ctx);
    EVP_MD_free(md);
  }
};

MemoryPort::MemoryPort() = default;
// The pointer is taken from the kept string after the move, which works because members initialise
// in declaration order and m_owned_input is declared first.
MemoryPort::MemoryPort(std::string input)
    : m_owned_input(std::move(input)), m_input(m_owned_input.data()), m_input_size(m_owned_input.size()) {}
MemoryPort::MemoryPort(const uint8_t* data, size_t size)
    : m_input(reinterpret_cast<const char*>(data)), m_input_size(size) {}
MemoryPort::~MemoryPort() = default;

std::string MemoryPort::takeOutput() {
  std::string out;
  out.swap(m_output);
  return out;
}

int MemoryPort::Read(char* buffer, uint64_t n) {
  if (n > remaining()) {
    // A short read ends the stream, as a closed connection would.
    Hash(m_input + m_pos, remaining());
    // The partial bytes are hashed but never copied to the buffer. For example, with 3 bytes left
    // a Read of 5 hashes those 3, leaves remaining() at 0, and every later Read of a nonzero count
    // fails too.
    m_pos = m_input_size;
    return ERR_IO;
  }
  std::copy_n(m_input + m_pos, n, buffer);
  Hash(buffer, n);
  m_pos += n;
  return 0;
}

int MemoryPort::Write(const char* data, uint64_t n) {
  m_output.append(data, n);
  Hash(data, n);
  return 0;
}

int MemoryPort::Sendfile(int fd, uint64_t offset, uint64_t length, Reporter* reporter) {
  // The buffer is the smaller of the region and one copy piece, so a short region allocates no
  // more than it needs and a zero length allocates nothing.
  std::vector<char> piece(std::min(length, kPieceBytes));
  uint64_t done = 0;
  while (done < length) {
    const uint64_t want = std::min(length - done, kPieceBytes);
    const ssize_t got = ::pread(fd, piece.data(), want, static_cast<off_t>(offset + done));
    // An interrupted pread is retried. End of file before length (got 0) fails with ERR_IO, and
    // the bytes already passed to Write stay in the output.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return ERR_IO;
    Write(piece.data(), static_cast<uint64_t>(got));
    done += static_cast<uint64_t>(got);
    if (reporter != nullptr) reporter->Report(static_cast<uint64_t>(got));
  }
  return 0;
}

int MemoryPort::ReceiveInto(int fd, uint64_t offset, uint64_t length, Reporter* reporter, uint64_t& got) {
  got = 0;
  std::vector<char> piece(std::min(length, kPieceBytes));
  while (got < length) {
    // What did arrive is written before the failure is told, as a socket receive would.
    if (remaining() == 0) return ERR_IO;
    // Each piece is bounded by the bytes still wanted, the piece size and the input left, so this
    // Read cannot run short. For example, length 10 with 4 bytes of input writes those 4, then
    // returns ERR_IO with got 4.
    const uint64_t want = std::min({length - got, kPieceBytes, static_cast<uint64_t>(remaining())});
    const int rc = Read(piece.data(), want);
    if (rc != 0) return rc;
    uint64_t written = 0;
    while (written < want) {
      const ssize_t n = ::pwrite(fd, piece.data() + written, want - written,
                                 static_cast<off_t>(offset + got + written));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // Only the bytes of this piece already written are counted, so got tells the caller
        // exactly how much of the region reached the file.
        got += written;
        return FileWriteError();
      }
      written += static_cast<uint64_t>(n);
    }
    got += want;
    if (reporter != nullptr) reporter->Report(want);
  }
  return 0;
}

int MemoryPort::Recvfile(int fd, uint64_t offset, uint64_t length, Reporter* reporter, uint64_t& got) {
  return ReceiveInto(fd, offset, length, reporter, got);
}

// Same walk as Recvfile; the count is dropped because this variant reports none.
int MemoryPort::RecvfileFallback(int fd, uint64_t offset, uint64_t length, Reporter* reporter) {
  uint64_t got = 0;
  return ReceiveInto(fd, offset, length, reporter, got);
}

bool MemoryPort::EnableHash(bool on, const std::string& algorithm) {
  // Any earlier digest is dropped first, so enabling again starts a fresh digest and a failed
  // setup leaves hashing off.
  m_digest.reset();
  if (!on) return true;
  auto digest = std::make_unique<Digest>();
  digest->md = EVP_MD_fetch(nullptr, algorithm.c_str(), nullptr);
  digest->ctx = EVP_MD_CTX_new();
  if (digest->md == nullptr || digest->ctx == nullptr ||
      EVP_DigestInit_ex(digest->ctx, digest->md, nullptr) != 1) {
    return false;
  }
  m_digest = std::move(digest);
  return true;
}

std::string MemoryPort::GetHash() {
  if (!m_digest) return "";
  // The digest is finalised on a copy, so the running context stays open and GetHash may be called
  // mid-transfer; any OpenSSL failure gives the empty string.
  EVP_MD_CTX* copy = EVP_MD_CTX_new();
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  std::string hex;
  if (copy != nullptr && EVP_MD_CTX_copy_ex(copy, m_digest->ctx) == 1 &&
      EVP_DigestFinal_ex(copy, md, &len) == 1) {
    for (unsigned i = 0; i < len; ++i) {
      // Each byte becomes two lower-case hex digits, high half first: 0x3a gives "3a".
      hex.push_back(kHexDigits[md[i] >> 4]);
      hex.push_back(kHexDigits[md[i] & 0x0F]);
    }
  }
  EVP_MD_CTX_free(copy);
  return hex;
}

void MemoryPort::Hash(const char* data, uint64_t n) {
  if (m_digest && n > 0) EVP_DigestUpdate(m_digest->ctx, data, n);
}
