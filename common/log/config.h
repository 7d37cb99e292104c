#pragma once

#include <cstddef>
#include <map>
#include <string>

// Reader of small "key = value" files (the log level file is its user).
//
// One entry per line: a key of A-Z a-z 0-9 '-' '.' '_' (possibly empty), '=', and a value
// that is either quoted ('...' or "...") or runs up to the first blank or control character.
// '#' starts a comment at the start of a line, after a blank or after a closing quote; inside
// an unquoted value it is an ordinary character. A single malformed line makes the whole file
// count as unusable: the store is emptied and read() fails.
class Config {
 public:
  // Results of parsing one line.
  enum { OK = 0, EMPTY = 1, INVALID = 2 };

  // Longest accepted path, in bytes.
  static constexpr std::size_t kMaxPathBytes = 4096;
  // Lines are read in pieces of this size (terminating NUL included); a longer line is
  // parsed piece by piece, each piece as a line of its own.
  static constexpr std::size_t kLinePieceBytes = 8192;

  // Adds the entries of the file to `store` (a later key overwrites an earlier one).
  // 0 when the whole file was read; -1 when the path is empty or too long, the file cannot
  // be read or is no regular file of root's or this user's (a link at its name, a FIFO), or a
  // line is malformed (then `store` is empty, earlier entries included).
  int read(const std::string& path);

  // Parses one line (NUL-terminated text). On OK, *key and *value hold the entry.
  static int parseLine(const char* line, bool preserve, std::string* key, std::string* value);

  std::map<std::string, std::string> store;
  // Keep the quote characters of a quoted value.
  bool preserve = false;
};
