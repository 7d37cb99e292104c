#pragma once

#include <cstdint>
#include <string>

#include "common/value/pobject.h"
#include "warden/engine/restore/restore_settings.h"

// One entry of the download stream: one piece of a file, or one folder. Read from the
// answer's "file" map; absent keys read as false, 0 or empty. The data stays in the map.
struct RestorePiece {
  uint64_t id = 0;
  std::string path;  // as received
  bool is_dir = false;
  uint64_t offset = 0;
  uint64_t length = 0;  // data bytes after decompression
  uint64_t size = 0;    // of the whole file
  bool compression = false;

  static RestorePiece fromFile(const PObject& file);

  // The file's last piece: it ends where the file does.
  bool completesFile() const { return offset + length == size; }
};

// Why a file piece cannot be used as it is.
enum PieceCheck {
  PIECE_USABLE = 0,
  PIECE_OVER_LIMIT,   // "length" or "size" over the settings
  PIECE_BAD_BUFFER,   // the data held is not exactly "length" bytes
  PIECE_PAST_SIZE,    // "offset" + "length" goes past "size": the pieces cannot add up to the file
};

// Checks the numbers against the limits (folders always pass). With `data_ready` the buffer
// must hold exactly "length" bytes too (a raw piece, or one already decompressed).
PieceCheck checkPiece(const RestorePiece& piece, const PObject& file, const RestoreSettings& settings,
                      bool data_ready);
