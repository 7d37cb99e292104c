/*
 * Tests three steps applied to a downloaded piece: RestorePiece::fromFile reading a file entry
 * map, checkPiece judging it against the settings' limits and its own offset, length and size, and
 * decompressPiece swapping an LZ4 block buffer for the decoded bytes. Helpers build entry maps
 * whose "length" is set apart from the buffer so the two can disagree, and compress test data with
 * the LZ4 block API.
 */
#include "warden/engine/restore/restore_piece.h"

#include <gtest/gtest.h>
#include <lz4.h>

#include <string>
#include <vector>

#include "warden/engine/restore/piece_decompress.h"

namespace {

PObject::buffer_type bytes(const std::string& data) {
  PObject::buffer_type buffer;
  buffer.assign(data.data(), static_cast<unsigned>(data.size()));
  return buffer;
}

// "length" is passed separately from the data, so a case can claim more or fewer bytes than the
// buffer holds.
PObject filePiece(uint64_t offset, uint64_t length, uint64_t size, const std::string& data) {
  PObject file;
  file["id"] = 9;
  file["path"] = "C:/a b/\xc3\xa9.txt";
  file["offset"] = static_cast<unsigned long long>(offset);
  file["length"] = static_cast<unsigned long long>(length);
  file["size"] = static_cast<unsigned long long>(size);
  file["buffer"] = bytes(data);
  return file;
}

// Sizes the output to LZ4_compressBound, compresses, then shrinks it to the n bytes actually
// produced.
std::string lz4(const std::string& data) {
  std::string out(static_cast<size_t>(LZ4_compressBound(static_cast<int>(data.size()))), '\0');
  const int n = LZ4_compress_default(data.data(), out.data(), static_cast<int>(data.size()),
                                     static_cast<int>(out.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

// A buffer with no data is read as the empty string.
std::string bufferOf(const PObject& file) {
  const PObject::buffer_type& b = file["buffer"].asBuffer();
  return std::string(b.data == nullptr ? "" : b.data, b.data_length);
}

TEST(RestorePiece, ReadsTheFileMap) {
  PObject file = filePiece(4, 3, 7, "abc");
  file["is_dir"] = 0;
  file["compression"] = 1;
  const RestorePiece piece = RestorePiece::fromFile(file);
  EXPECT_EQ(9u, piece.id);
  EXPECT_EQ("C:/a b/\xc3\xa9.txt", piece.path);
  EXPECT_FALSE(piece.is_dir);
  EXPECT_TRUE(piece.compression);
  EXPECT_EQ(4u, piece.offset);
  // Offset 4 plus length 3 reaches size 7, so the piece completes its file; the same piece at
  // offset 0 stops at 3 and does not.
  EXPECT_TRUE(piece.completesFile());
  EXPECT_FALSE(RestorePiece::fromFile(filePiece(0, 3, 7, "abc")).completesFile());
  // An empty map reads as offset, length and size all 0, and 0 + 0 reaches size 0.
  EXPECT_TRUE(RestorePiece::fromFile(PObject()).completesFile()) << "an empty file is one piece";
}

TEST(RestorePiece, ChecksLimitsBeforeAnythingIsUsed) {
  RestoreSettings settings;
  settings.max_piece_bytes = 8;
  settings.max_file_bytes = 100;
  struct Case {
    uint64_t offset, length, size;
    std::string data;
    bool data_ready;
    PieceCheck expected;
  };
  const std::vector<Case> cases = {
      {0, 3, 3, "abc", true, PIECE_USABLE},
      {0, 0, 0, "", true, PIECE_USABLE},
      {0, 9, 9, std::string(9, 'x'), true, PIECE_OVER_LIMIT},      // length over the cap
      {0, 3, 101, "abc", true, PIECE_OVER_LIMIT},                  // size over the cap
      {0, 4, 4, "abc", true, PIECE_BAD_BUFFER},                    // raw buffer short
      {0, 2, 4, "abc", true, PIECE_BAD_BUFFER},                    // raw buffer long
      {0, 4, 4, "ab", false, PIECE_USABLE},                        // compressed: data not ready yet
      {0, 9, 9, "ab", false, PIECE_OVER_LIMIT},
      {0, 5, 3, "abcde", true, PIECE_PAST_SIZE},                   // "length" over "size"
      {2, 2, 3, "ab", true, PIECE_PAST_SIZE},                      // pieces that add up past it
      {4, 0, 3, "", true, PIECE_PAST_SIZE},                        // starts past the end
      {~0ull, 2, 3, "ab", false, PIECE_PAST_SIZE},                 // offset + length wraps
  };
  for (const Case& c : cases) {
    const PObject file = filePiece(c.offset, c.length, c.size, c.data);
    EXPECT_EQ(c.expected, checkPiece(RestorePiece::fromFile(file), file, settings, c.data_ready))
        << c.offset << " " << c.length << " " << c.size;
  }
  // A folder with length and size of 1000, over both caps, is still usable.
  PObject folder = filePiece(0, 1000, 1000, "");
  folder["is_dir"] = 1;
  EXPECT_EQ(PIECE_USABLE, checkPiece(RestorePiece::fromFile(folder), folder, settings, true));
}

TEST(PieceDecompress, ReplacesTheBufferWithExactlyLengthBytes) {
  const std::string data = std::string(5000, 'a') + "tail";
  PObject file = filePiece(0, data.size(), data.size(), lz4(data));
  int decoded = 0;
  // The decoded count comes back through the out-parameter, and the buffer then holds exactly the
  // 5004 original bytes.
  ASSERT_EQ(0, decompressPiece(file, data.size(), &decoded));
  EXPECT_EQ(static_cast<int>(data.size()), decoded);
  EXPECT_EQ(data, bufferOf(file));

  // An LZ4 block of empty input decodes to an empty buffer.
  PObject empty = filePiece(0, 0, 0, lz4(""));
  ASSERT_EQ(0, decompressPiece(empty, 0, &decoded));
  EXPECT_EQ("", bufferOf(empty));
}

TEST(PieceDecompress, AnotherLengthOrABrokenBlockFails) {
  const std::string data(3000, 'z');
  const std::string block = lz4(data);
  struct Case {
    std::string buffer;
    uint64_t length;
  };
  // One byte short, one byte over, a block of garbage bytes and an empty buffer: each returns -1
  // without matching the length.
  for (const Case& c : std::vector<Case>{{block, 2999}, {block, 3001}, {"\xff\xff\xff", 10}, {"", 10}}) {
    PObject file = filePiece(0, c.length, c.length, c.buffer);
    int decoded = 0;
    EXPECT_EQ(-1, decompressPiece(file, c.length, &decoded)) << c.length;
    EXPECT_NE(static_cast<int>(c.length), decoded);
    // On failure the compressed buffer stays in the piece unchanged.
    EXPECT_EQ(c.buffer, bufferOf(file)) << "the piece is left as it was";
  }
  // A length of 2^33 fails as well.
  PObject huge = filePiece(0, 1ull << 33, 1ull << 33, block);
  int decoded = 0;
  EXPECT_EQ(-1, decompressPiece(huge, 1ull << 33, &decoded));
}

}  // namespace
