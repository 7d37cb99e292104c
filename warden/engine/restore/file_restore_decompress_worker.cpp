/*
 * Runs the restore's middle stage, which takes each answer from its queue, decompresses its file
 * piece in place and passes it on.
 */
#include "warden/engine/restore/file_restore_decompress_worker.h"

#include "warden/engine/pipeline/pipeline_manager.h"
#include "warden/engine/restore/piece_decompress.h"
#include "warden/engine/restore/restore_piece.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";
constexpr int kWaitWithoutLimit = -1;

}  // namespace

void FileRestoreDecompressWorker::Run() {
  WLOG_INFO(kComponent, "FileRestoreDecompressWorker: start to run\n");
  // A run that ended in "error" keeps draining what already reached it, even while the manager is
  // stopping.
  while (!manager()->isStopping() || context_.endedInError()) {
    if (inputEnded()) break;
    // pop returns null after a wake-up with nothing queued or a done queue, so the loop checks
    // again.
    PObject* object = queue().pop(kWaitWithoutLimit);
    if (object == nullptr) continue;
    // The object is not handed on, so it stays with the manager, which frees it.
    if (!decompress(*object)) break;
    handover(object);
  }
  WLOG_INFO(kComponent, "FileRestoreDecompressWorker: stop\n");
}

bool FileRestoreDecompressWorker::decompress(PObject& answer) {
  PObject& file = answer["file"];
  const RestorePiece piece = RestorePiece::fromFile(file);
  // Directories and uncompressed pieces pass through unchanged.
  if (!piece.compression || piece.is_dir) return true;
  if (checkPiece(piece, file, settings_, false) != PIECE_USABLE) return true;
  int decoded = 0;
  if (decompressPiece(file, piece.length, &decoded) == 0) return true;
  WLOG_ERROR(kComponent, "FileRestoreDecompressWorker: length not match: %d %d\n", decoded,
             static_cast<int>(piece.length));
  context_.setStatus(FileRestoreContext::kStatusError);
  return false;
}

