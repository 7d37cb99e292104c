#include "common/log/config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A settings file is read only when it is a regular file of root's or this user's, reached
// without a link at its name: a FIFO would hold the reader for good, and another user's file
// would let that user set what the program does. The open never waits.
FILE* OpenOwnRegularFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  const bool own = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_uid == 0 || st.st_uid == geteuid());
  FILE* fp = own ? fdopen(fd, "re") : nullptr;
  if (fp == nullptr) close(fd);
  return fp;
}

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

bool IsSpace(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsKeyChar(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '.' || c == '_';
}

bool IsControl(unsigned char c) { return c < kFirstPrintable || c == kDelete; }

const unsigned char* SkipSpace(const unsigned char* p) {
  while (*p != '\0' && IsSpace(*p)) ++p;
  return p;
}

struct FileCloser {
  void operator()(FILE* fp) const { fclose(fp); }
};

}  // namespace

int Config::parseLine(const char* line, bool preserve, std::string* key, std::string* value) {
  const unsigned char* p = SkipSpace(reinterpret_cast<const unsigned char*>(line));

  const unsigned char* key_begin = p;
  while (*p != '\0' && IsKeyChar(*p)) ++p;
  const unsigned char* key_end = p;
  if (*p == '\0' || *p == '#') return EMPTY;

  p = SkipSpace(p);
  if (*p != '=') return INVALID;
  p = SkipSpace(p + 1);
  if (*p == '\0') return INVALID;

  const unsigned char* value_begin = p;
  const unsigned char* value_end;
  if (*p == '"' || *p == '\'') {
    const unsigned char quote = *p;
    ++p;
    while (*p != '\0' && *p != quote && !IsControl(*p)) ++p;
    if (*p != quote) return INVALID;
    ++p;
    value_end = p;
    if (!preserve) {
      ++value_begin;
      --value_end;
    }
  } else {
    // Bytes of 0x80 and above belong to UTF-8 text and are value characters, as is '#'.
    while (*p != '\0' && *p != ' ' && !IsControl(*p)) ++p;
    value_end = p;
  }

  p = SkipSpace(p);
  if (*p != '\0' && *p != '#') return INVALID;

  key->assign(reinterpret_cast<const char*>(key_begin), key_end - key_begin);
  value->assign(reinterpret_cast<const char*>(value_begin), value_end - value_begin);
  return OK;
}

int Config::read(const std::string& path) {
  if (path.empty() || path.size() > kMaxPathBytes) return -1;
  std::unique_ptr<FILE, FileCloser> fp(OpenOwnRegularFile(path));
  if (!fp) return -1;

  std::vector<char> piece(kLinePieceBytes);
  std::string key;
  std::string value;
  while (fgets(piece.data(), static_cast<int>(piece.size()), fp.get()) != nullptr) {
    switch (parseLine(piece.data(), preserve, &key, &value)) {
      case OK:
        store[key] = value;
        break;
      case EMPTY:
        break;
      default:
        store.clear();
        return -1;
    }
  }
  return ferror(fp.get()) ? -1 : 0;
}
