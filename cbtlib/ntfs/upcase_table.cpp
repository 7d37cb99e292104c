/*
 * Builds the case-folding table from the record named kUpcaseRecord, which is opened as a file
 * through the MFT reader, read whole as little-endian 16-bit entries and then indexed by code
 * unit. If the file has any other size or reads short, the table stays empty and folding covers
 * only ASCII a–z.
 */
#include "cbtlib/ntfs/upcase_table.h"

#include "cbtlib/ntfs/byte_order.h"
#include "cbtlib/ntfs/layout/mft_record.h"
#include "cbtlib/ntfs/mft_reader.h"
#include "cbtlib/ntfs/ntfs_file.h"

namespace ntfsparsercore {
namespace {

constexpr size_t kEntries = 0x10000;
constexpr size_t kTableBytes = kEntries * sizeof(char16_t);

}  // namespace

UpcaseTable UpcaseTable::load(const MftReader& reader) {
  UpcaseTable table;
  auto file = io::NtfsFile::fromRecord(reader, reader.readRecord(layout::record::kUpcaseRecord));
  // There is one entry per possible code unit, 0x10000 entries of two bytes, so 131072 bytes.
  if (file->size() != kTableBytes) {
    return table;
  }
  std::vector<unsigned char> raw(kTableBytes);
  if (file->read(raw.data(), raw.size(), 0) != raw.size()) {
    return table;
  }
  // The table is sized only after a full read, so a failed load leaves table_ empty and
  // fromVolume() false.
  table.table_.resize(kEntries);
  for (size_t i = 0; i < kEntries; ++i) {
    table.table_[i] = static_cast<char16_t>(loadLe16(raw.data() + 2 * i));
  }
  return table;
}

char16_t UpcaseTable::upcase(char16_t c) const {
  if (!table_.empty()) {
    // All 65536 entries are present, so every char16_t value is a valid index.
    return table_[c];
  }
  // For example, u'q' (0x71) becomes 0x71 - 0x61 + 0x41 = 0x51, which is u'Q'. Accented letters
  // are returned unchanged.
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

std::u16string UpcaseTable::upcase(const std::u16string& text) const {
  std::u16string out(text);
  for (char16_t& c : out) {
    c = upcase(c);
  }
  return out;
}

}  // namespace ntfsparsercore
