/*
 * Reads one stream entry from its "file" map and checks a file piece's numbers against the
 * settings and the file's size before its data is used.
 */
#include "warden/engine/restore/restore_piece.h"

RestorePiece RestorePiece::fromFile(const PObject& file) {
  RestorePiece piece;
  piece.id = file["id"].asUInt64();
  piece.path = file["path"].asString();
  piece.is_dir = file["is_dir"].asBool();
  piece.offset = file["offset"].asUInt64();
  piece.length = file["length"].asUInt64();
  piece.size = file["size"].asUInt64();
  piece.compression = file["compression"].asBool();
  return piece;
}

PieceCheck checkPiece(const RestorePiece& piece, const PObject& file, const RestoreSettings& settings,
                      bool data_ready) {
  if (piece.is_dir) return PIECE_USABLE;
  if (piece.length > settings.max_piece_bytes || piece.size > settings.max_file_bytes) {
    return PIECE_OVER_LIMIT;
  }
  // Written with no addition, so offset plus length cannot overflow: size 10, offset 8, length 5
  // fails because 5 > 10 - 8.
  if (piece.offset > piece.size || piece.length > piece.size - piece.offset) return PIECE_PAST_SIZE;
  if (data_ready && file["buffer"].asBuffer().data_length != piece.length) return PIECE_BAD_BUFFER;
  return PIECE_USABLE;
}
