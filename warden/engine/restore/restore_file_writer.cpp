#include "warden/engine/restore/restore_file_writer.h"

#include <errno.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "common/activity/log_type.h"
#include "common/base/tmp_name_gen.h"
#include "platform/files/file_placement.h"
#include "platform/files/folder_tree.h"
#include "platform/files/move_file.h"
#include "platform/files/private_file.h"
#include "platform/files/windows_error.h"
#include "warden/engine/restore/restore_entry_report.h"
#include "warden/engine/restore/restore_kept_beside.h"
#include "warden/engine/restore/restore_target.h"
#include "warden/engine/restore/restore_temp_sweep.h"
#include "warden/engine/restore/restore_unfinished.h"
#include "warden/engine/restore/restore_waiting_names.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";
constexpr char kSkip[] = "skip";
constexpr char kWindowsSeparator = '\\';
constexpr int kFlagRestored = 0;
constexpr int kFlagFailed = 1;

// A file is named by its last name: a target that ends in a separator or "." names the
// folder above, which a file must never take the place of.
bool namesAFile(const std::string& target) {
  const size_t cut = target.rfind(kWindowsSeparator);
  const std::string last = cut == std::string::npos ? target : target.substr(cut + 1);
  return !last.empty() && last != ".";
}

}  // namespace

RestoreFileWriter::RestoreFileWriter(FileRestoreContext& context, ServiceState& state, DriveFolderLookup drives,
                                     const RestoreSettings& settings)
    : context_(context),
      state_(state),
      drives_(std::move(drives)),
      settings_(settings),
      ledger_(state.getDataDir() + "/" + kHiddenNamesFileName) {
  // A folder given back after a crash is told to the server as this task's.
  ledger_.setTask(context_.getHeader().id);
}

std::string RestoreFileWriter::tempFolder() const { return state_.getDataDir() + "/" + kTempFolderName; }

void RestoreFileWriter::writeFile(const PObject& file) {
  const RestorePiece piece = RestorePiece::fromFile(file);
  const std::string target = restoreTargetOf(piece.path);
  const RestoreEntryWait::Scope in_work(context_.entryWait(), target);
  if (!piece.is_dir && piece.offset > 0 && finishedLately(piece.id)) {
    WLOG_ERROR(kComponent, "FileRestoreWriteFileWorker: '%s' (id %llu) is finished already, piece dropped\n",
               target.c_str(), static_cast<unsigned long long>(piece.id));
    return;
  }
  Outcome outcome{velmhbx::PATH_RESTORE_ERROR, kFlagFailed};
  std::string temp;
  if (piece.is_dir) {
    platform::ContainedPath where;
    if (target.find(kWindowsSeparator) == std::string::npos) {
      // Nothing to make for a bare name or a drive alone.
      outcome = {velmhbx::PATH_RESTORE, kFlagRestored};
    } else if (resolveRestoreTarget(target, drives_, &where) != RESTORE_TARGET_OK) {
      WLOG_ERROR(kComponent, "FileRestoreWriteFileWorker: refused target '%s'\n", target.c_str());
    } else if (!reachesDataFolder(where, target, true)) {
      const int error = createDirectory(where, target);
      if (error == 0) {
        outcome = {velmhbx::PATH_RESTORE, kFlagRestored};
      } else {
        noteWriteFailure(error);
      }
    }
  } else {
    bool finished = true;
    outcome = writeFilePiece(piece, file, target, &temp, &finished);
    if (!finished) return;
  }
  if (!temp.empty()) deleteTempFile(temp);
  finishEntry(piece.id, target, outcome);
}

void RestoreFileWriter::finishStream() {
  uint64_t id = 0;
  if (abandonUnfinishedFile(context_, state_, "the download ended before the file was whole", &id)) {
    noteFinished(id);
  }
}

RestoreFileWriter::Outcome RestoreFileWriter::writeFilePiece(const RestorePiece& piece, const PObject& file,
                                                             const std::string& target, std::string* temp,
                                                             bool* finished) {
  const PieceCheck check = checkPiece(piece, file, settings_, true);
  if (check != PIECE_USABLE) {
    WLOG_ERROR(kComponent,
               "FileRestoreWriteFileWorker: unusable piece of '%s' (offset %llu, length %llu, size %llu, %u bytes)\n",
               piece.path.c_str(), static_cast<unsigned long long>(piece.offset),
               static_cast<unsigned long long>(piece.length), static_cast<unsigned long long>(piece.size),
               file["buffer"].asBuffer().data_length);
    return failPiece(piece, true);
  }
  platform::ContainedPath where;
  if (resolveRestoreTarget(target, drives_, &where) != RESTORE_TARGET_OK || where.relative.empty() ||
      !namesAFile(target)) {
    WLOG_ERROR(kComponent, "FileRestoreWriteFileWorker: refused target '%s'\n", target.c_str());
    return failPiece(piece, false);
  }
  if (reachesDataFolder(where, target, false)) return failPiece(piece, false);
  if (piece.offset == 0) {
    if (startFile(piece, temp) != 0) return failPiece(piece, true);
  } else {
    const FileRestoreResumePoint resume = state_.getRestoreResumePoint();
    if (!isOwnResumePoint(resume) || piece.path != resume.path || piece.offset != resume.progress ||
        resume.temp_path.empty()) {
      // Only the piece that follows the last one written may continue a file: anything else
      // would leave a gap in it.
      WLOG_ERROR(kComponent, "Cannot find temp_path for '%s'\n", piece.path.c_str());
      return failPiece(piece, true);
    }
    *temp = resume.temp_path;
  }
  if (writeBufferIntoTempFile(*temp, piece, file, piece.offset == 0) != 0) {
    WLOG_ERROR(kComponent, "FileRestoreWriteFileWorker: writeBufferIntoTempFile failed\n");
    return failPiece(piece, true);
  }
  if (!piece.completesFile()) {
    state_.setRestoreResumePoint(
        {piece.path, *temp, piece.offset + piece.length, context_.getHeader().id, piece.id});
    *finished = false;
    return {velmhbx::PATH_RESTORE_ERROR, kFlagFailed};
  }
  state_.setRestoreResumePoint(FileRestoreResumePoint());
  // The folder made or found is held from here to the placement: another user who can rename
  // beside it may put a folder of theirs under its path meanwhile, and that never gets the file.
  platform::UniqueFd folder;
  const int error = createDirectory(platform::FolderOf(where), target, &folder);
  if (error != 0) {
    noteWriteFailure(error);
    return {velmhbx::PATH_RESTORE_ERROR, kFlagFailed};
  }
  return placeFile(*temp, folder.get(), where, target);
}

int RestoreFileWriter::startFile(const RestorePiece& piece, std::string* temp) {
  const FileRestoreResumePoint resume = state_.getRestoreResumePoint();
  if (isOwnResumePoint(resume) && resume.path != piece.path) {
    uint64_t id = 0;
    if (abandonUnfinishedFile(context_, state_, "the next entry came before the file was whole", &id)) {
      noteFinished(id);
    }
  } else if (!resume.temp_path.empty()) {
    // The same file begun again, or another task's file that this run takes the place of.
    deleteTempFile(resume.temp_path);
  }
  state_.setRestoreResumePoint(FileRestoreResumePoint());
  // A new file under an id used before: its own pieces follow.
  finished_ids_.erase(std::remove(finished_ids_.begin(), finished_ids_.end(), piece.id), finished_ids_.end());
  const int error = platform::MakePrivateFolderAt(tempFolder());
  if (error != platform::kErrorSuccess) {
    WLOG_ERROR(kComponent, "SHCreateDirectoryEx on '%s' failed (%d)\n", tempFolder().c_str(), error);
    return -1;
  }
  *temp = tempFolder() + "/" + TmpNameGen::getInstance().getTmpName();
  return 0;
}

bool RestoreFileWriter::reachesDataFolder(const platform::ContainedPath& where, const std::string& target,
                                          bool is_dir) const {
  const std::string data_dir = state_.getDataDir();
  const DataFolderReach reach = dataFolderReachOf(where, data_dir);
  if (reach == DataFolderReach::kInside) {
    WLOG_ERROR(kComponent,
               "FileRestoreWriteFileWorker: '%s' is in the agent's data folder '%s', which a restore never writes "
               "to, %d\n",
               target.c_str(), data_dir.c_str(), platform::kErrorAccessDenied);
    return true;
  }
  if (reach == DataFolderReach::kUnread) {
    WLOG_ERROR(kComponent,
               "FileRestoreWriteFileWorker: '%s' is not restored: whether it holds or is in the agent's data folder "
               "'%s' cannot be read, %d\n",
               target.c_str(), data_dir.c_str(), platform::kErrorAccessDenied);
    return true;
  }
  if (reach == DataFolderReach::kHolds && !is_dir) {
    WLOG_ERROR(kComponent,
               "FileRestoreWriteFileWorker: '%s' holds the agent's data folder '%s', which a restore never replaces, "
               "%d\n",
               target.c_str(), data_dir.c_str(), platform::kErrorAccessDenied);
    return true;
  }
  return false;
}

RestoreFileWriter::Outcome RestoreFileWriter::failPiece(const RestorePiece& piece, bool unfinished) {
  const FileRestoreResumePoint resume = state_.getRestoreResumePoint();
  if (isOwnResumePoint(resume)) {
    if (resume.path != piece.path) {
      uint64_t id = 0;
      if (abandonUnfinishedFile(context_, state_, "a piece of another entry came before the file was whole", &id)) {
        noteFinished(id);
      }
    } else {
      if (!resume.temp_path.empty()) deleteTempFile(resume.temp_path);
      state_.setRestoreResumePoint(FileRestoreResumePoint());
      unfinished = true;
    }
  }
  if (unfinished) context_.markIncomplete();
  return {velmhbx::PATH_RESTORE_ERROR, kFlagFailed};
}

RestoreFileWriter::Outcome RestoreFileWriter::placeFile(const std::string& temp, int folder,
                                                        const platform::ContainedPath& where,
                                                        const std::string& target) {
  const bool exists = platform::EntryExistsIn(folder, platform::LeafOf(where));
  const bool skip = context_.getRestoreTask().conflict_handle == kSkip;
  bool placeholder = false;
  const int looked = exists ? ledger_.namesPlaceholder(folder, where, &placeholder) : 0;
  if (looked != 0 && skip) {
    // An error is never "not a placeholder": the entry is not reported done over what may be one.
    WLOG_ERROR(kComponent,
               "FileRestoreWriteFileWorker: '%s' is not skipped: whether it is an unfinished restore could not be "
               "read (errno %d)\n",
               target.c_str(), looked);
    context_.markIncomplete();
    return {velmhbx::PATH_RESTORE_ERROR, kFlagFailed};
  }
  if (placeholder && skip) {
    // What may be the agent's own placeholder from a run that ended before the file took the
    // name (not proven either way): it is not taken for the user's file, nor counted restored.
    WLOG_ERROR(kComponent,
               "FileRestoreWriteFileWorker: '%s' is not skipped: the file there may be an unfinished restore (the "
               "placeholder of an earlier run that ended before the file took its name), not the user's file\n",
               target.c_str());
    context_.markIncomplete();
    return {velmhbx::PATH_RESTORE_ERROR, kFlagFailed};
  }
  if (exists && skip) return {velmhbx::PATH_RESTORE_SKIP, kFlagRestored};
  // A folder in the way goes only once the file stands complete beside it (file_placement.h).
  std::string kept;
  const int error =
      platform::MoveFileInto(temp, folder, where, exists, {ledger_, context_.changedFileSystems(), nullptr, &kept});
  // Others may rename in that folder, so what stood at the name may be anyone's: it is kept,
  // never deleted, and said where the user will look for it.
  if (!kept.empty()) sayKeptBeside(target, kept, context_.getHeader().id);
  noteRefusedLedger();
  sayDroppedRecords(ledger_.takeDropped(), drives_);
  sayNotPutBack(ledger_.takeNotPutBack(), drives_, context_.getHeader().id);
  if (error != platform::kErrorSuccess) {
    const int unsure = ledger_.unsureError();
    if (unsure != 0) logUnsureHiddenNames(state_.getDataDir() + "/" + kHiddenNamesFileName, unsure);
    if (error == platform::kErrorBusy) {
      WLOG_ERROR(kComponent,
                 "FileRestoreWriteFileWorker: '%s' is or holds a mount point (another file system): it is left whole, "
                 "not replaced\n",
                 target.c_str());
    } else if (error == platform::kErrorSharingViolation) {
      WLOG_ERROR(kComponent,
                 "FileRestoreWriteFileWorker: '%s' was taken by another entry while it was being replaced: that entry "
                 "is left as it stands, not replaced\n",
                 target.c_str());
    } else if (error == platform::kErrorDirectoryNotSupported) {
      WLOG_ERROR(kComponent,
                 "FileRestoreWriteFileWorker: '%s' is a folder that its file system cannot move (such as an overlay's "
                 "folder of its lower layer), or would empty if it moved it (FAT through fusefat): it is left whole, "
                 "not replaced\n",
                 target.c_str());
    }
    WLOG_ERROR(kComponent, "FileRestoreWriteFileWorker: MoveFile '%s' -> '%s' failed, %d\n", temp.c_str(),
               target.c_str(), error);
    noteWriteFailure(error);
    return {velmhbx::PATH_RESTORE_ERROR, kFlagFailed};
  }
  if (placeholder) {
    // Its name now holds the backup's bytes, which a sweep must not take for what a crash left of
    // the placeholder (a short file of zeros). A strike that fails leaves it to the sweep.
    ledger_.strike(platform::FolderOf(where), platform::LeafOf(where));
  }
  return {exists ? velmhbx::PATH_RESTORE_OVERWRITE : velmhbx::PATH_RESTORE, kFlagRestored};
}

void RestoreFileWriter::noteRefusedLedger() {
  std::vector<size_t> damaged;
  const std::string set_aside = ledger_.takeRefused(&damaged);
  // Said once; nothing it recorded was hidden, so the run goes on as any other.
  if (!set_aside.empty()) {
    sayRefusedLedger(state_.getDataDir() + "/" + kHiddenNamesFileName, set_aside, damaged, context_.getHeader().id);
  }
}

void RestoreFileWriter::noteWriteFailure(int error) {
  if (error != platform::kErrorCantAccessFile) context_.markIncomplete();
}

int RestoreFileWriter::createDirectory(const platform::ContainedPath& path, const std::string& shown,
                                       platform::UniqueFd* folder) {
  const int made = platform::CreateDirectoryTree(path, &context_.changedFileSystems(), nullptr, folder, &checked_);
  if (made == 0 || made == EEXIST) return 0;
  if (made == ESTALE) {
    WLOG_ERROR(kComponent,
               "FileRestoreWriteFileWorker: a folder on the way to '%s' is not the one this restore made or found "
               "there (another was put under its name, where other users may write): nothing is written into it\n",
               shown.c_str());
  }
  // Windows names something else at a folder's name "file exists".
  const int error = platform::WindowsPathError(made, platform::kErrorFileExists);
  WLOG_ERROR(kComponent, "SHCreateDirectoryEx on '%s' failed (%d)\n", shown.c_str(), error);
  return error;
}

int RestoreFileWriter::writeBufferIntoTempFile(const std::string& path, const RestorePiece& piece,
                                               const PObject& file, bool create_new) {
  bool opened = false;
  const int error = platform::WriteFileAt(path, create_new, piece.offset, file["buffer"].asBuffer().data,
                                          static_cast<size_t>(piece.length), &opened);
  if (error == platform::kErrorSuccess) return 0;
  if (!opened) {
    WLOG_ERROR(kComponent, "CreateFile '%s' failed %d\n", path.c_str(), error);
  } else {
    WLOG_ERROR(kComponent, "WriteFile failed, %d\n", error);
  }
  return -1;
}

void RestoreFileWriter::deleteTempFile(const std::string& temp) {
  if (platform::DeleteFile(temp) != 0 && errno != ENOENT) {
    WLOG_ERROR(kComponent, "Delete '%s' failed, %d\n", temp.c_str(), errno);
  }
}

bool RestoreFileWriter::isOwnResumePoint(const FileRestoreResumePoint& resume) const {
  return !resume.path.empty() && resume.running_task_id == context_.getHeader().id;
}

void RestoreFileWriter::finishEntry(uint64_t id, const std::string& target, const Outcome& outcome) {
  noteFinished(id);
  platform::FileSystemSync& changed = context_.changedFileSystems();
  if (outcome.error_flag == kFlagRestored) {
    // Recorded before it is closed, so that a sync that settles the ticket finds the entry.
    changed.closeEntry(context_.addPlaced(id, outcome.code, target));
  } else {
    changed.dropEntry();
    reportRestoreEntry(context_, id, target, outcome.code, outcome.error_flag);
  }
}

void RestoreFileWriter::noteFinished(uint64_t id) {
  finished_ids_.push_back(id);
  if (finished_ids_.size() > kRememberedIds) finished_ids_.pop_front();
}

bool RestoreFileWriter::finishedLately(uint64_t id) const {
  return std::find(finished_ids_.begin(), finished_ids_.end(), id) != finished_ids_.end();
}
