#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/file_signature.h"

namespace platform {

// Values parsed from small files, each kept with the signature of the file it was read from
// and given back, unread, while the file at that path shows the same signature. Only values
// read under a settled signature are kept. One cache per thread per use, so it takes no lock;
// the oldest entry gives way to a new one beyond `capacity`.
template <typename Value>
class ParsedFileCache {
 public:
  explicit ParsedFileCache(size_t capacity) : capacity_(capacity) {}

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
