#pragma once

#include <string>
#include <vector>

namespace ntfsparsercore {

class MftReader;

// The volume's own upper-case table ($UpCase), by which NTFS compares names without regard to
// case. When it cannot be read, only ASCII letters are folded.
class UpcaseTable {
 public:
  static UpcaseTable load(const MftReader& reader);
  // ASCII folding only.
  UpcaseTable() = default;

  char16_t upcase(char16_t c) const;
  std::u16string upcase(const std::u16string& text) const;
  bool fromVolume() const { return !table_.empty(); }

 private:
  std::vector<char16_t> table_;  // one entry per UTF-16 code unit, or empty
};

}  // namespace ntfsparsercore
