#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "common/base/error_code.h"
#include "platform/files/file_signature.h"
#include "platform/files/file_text.h"

namespace platform {

// Values parsed from small files, each kept with the signature of the file it was read from
// and given back, unread, while the file at that path shows the same signature. Only values
// read under a settled signature are kept. One cache per thread per use, so it takes no lock;
// the oldest entry gives way to a new one beyond `capacity`.
template <typename Value>
class ParsedFileCache {
 public:
  explicit ParsedFileCache(size_t capacity) : capacity_(capacity) {}

  // The value of the file at `path`: the one kept for it while the file shows the signature it
  // was read under; otherwise its text (at most `maxBytes`) made into a value by `parse`
  // (int(const std::string&, Value*), ERR_OK on success), and kept. A path that is not a regular
  // file is read every time. ERR_OK; ERR_NOENT when the file cannot be read; ERR_INVAL when it
  // holds more than `maxBytes`; or what `parse` returned.
  template <typename Parse>
  int load(const std::string& path, size_t maxBytes, Parse parse, Value* out) {
    FileSignature signature;
    const bool regular = ReadFileSignature(path, &signature);
    if (!regular && errno != EINVAL) {
      forget(path);
      return ERR_NOENT;
    }
    if (regular && find(path, signature, out)) {
      return ERR_OK;
    }
    std::string text;
    Value value;
    int rc = ReadFileText(path, maxBytes, static_cast<size_t>(signature.size), &text);
    if (rc == ERR_OK) {
      rc = parse(text, &value);
    }
    if (rc != ERR_OK) {
      forget(path);
      return rc;
    }
    keep(path, signature, value);  // what is not a regular file has an unsettled signature
    *out = std::move(value);
    return ERR_OK;
  }

  // The value kept for `path` if it was read from a file of signature `now`.
  bool find(const std::string& path, const FileSignature& now, Value* out) const {
    for (const Entry& entry : entries_) {
      if (entry.path == path) {
        if (entry.signature != now) {
          return false;
        }
        *out = entry.value;
        return true;
      }
    }
    return false;
  }

  // `value` as read from `path` whose status, read before the file, was `signature`; a value
  // read under an unsettled signature is not kept, and what was kept for the path goes.
  void keep(const std::string& path, const FileSignature& signature, Value value) {
    forget(path);
    if (!signature.settled || capacity_ == 0) {
      return;
    }
    if (entries_.size() >= capacity_) {
      entries_.erase(entries_.begin());
    }
    entries_.push_back(Entry{path, signature, std::move(value)});
  }

  void forget(const std::string& path) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->path == path) {
        entries_.erase(it);
        return;
      }
    }
  }

 private:
  struct Entry {
    std::string path;
    FileSignature signature;
    Value value;
  };

  size_t capacity_;
  std::vector<Entry> entries_;
};

}  // namespace platform
