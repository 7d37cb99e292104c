#include "warden/engine/restore/restore_file_writer.h"

#include <errno.h>
#include <json/json.h>

#include <algorithm>
#include <utility>

#include "common/activity/log_type.h"
#include "common/base/tmp_name_gen.h"
#include "platform/files/folder_tree.h"
#include "platform/files/move_file.h"
#include "platform/files/private_file.h"
#include "platform/files/windows_error.h"
#include "warden/control/activity_log.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";
constexpr char kSkip[] = "skip";
constexpr char kWindowsSeparator = '\\';
constexpr int kFlagRestored = 0;
constexpr int kFlagFailed = 1;

std::string windowsTarget(std::string path) {
  std::replace(path.begin(), path.end(), '/', kWindowsSeparator);
  return path;
}

// The folder that holds `path`; the drive's root for a name directly in it.
platform::ContainedPath parentOf(const platform::ContainedPath& path) {
  const size_t cut = path.relative.rfind('/');
  return {path.root, cut == std::string::npos ? std::string() : path.relative.substr(0, cut)};
}

}  // namespace

RestoreFileWriter::RestoreFileWriter(FileRestoreContext& context, ServiceState& state, DriveFolderLookup drives,
                                     const RestoreSettings& settings)
    : context_(context), state_(state), drives_(std::move(drives)), settings_(settings) {}

std::string RestoreFileWriter::tempFolder() const { return state_.getDataDir() + "/" + kTempFolderName; }

void RestoreFileWriter::writeFile(const PObject& file) {
  const RestorePiece piece = RestorePiece::fromFile(file);
  const std::string target = windowsTarget(piece.path);
  Outcome outcome{velmhbx::PATH_RESTORE_ERROR, kFlagFailed};
  std::string temp;
  if (piece.is_dir) {
    platform::ContainedPath where;
    if (target.find(kWindowsSeparator) == std::string::npos) {
      // Nothing to make for a bare name or a drive alone.
      outcome = {velmhbx::PATH_RESTORE, kFlagRestored};
    } else if (resolveRestoreTarget(target, drives_, &where) != RESTORE_TARGET_OK) {
      WLOG_ERROR(kComponent, "FileRestoreWriteFileWorker: refused target '%s'\n", target.c_str());
    } else if (createDirectory(where, target) == 0) {
      outcome = {velmhbx::PATH_RESTORE, kFlagRestored};
    }
  } else {
    bool finished = true;
    outcome = writeFilePiece(piece, file, target, &temp, &finished);
    if (!finished) return;
  }
  if (!temp.empty()) deleteTempFile(temp);
  finishEntry(piece.id, target, outcome);
}

RestoreFileWriter::Outcome RestoreFileWriter::writeFilePiece(const RestorePiece& piece, const PObject& file,
                                                             const std::string& target, std::string* temp,
                                                             bool* finished) {
  const Outcome failed{velmhbx::PATH_RESTORE_ERROR, kFlagFailed};
  const PieceCheck check = checkPiece(piece, file, settings_, true);
  if (check != PIECE_USABLE) {
    WLOG_ERROR(kComponent,
               "FileRestoreWriteFileWorker: unusable piece of '%s' (offset %llu, length %llu, size %llu, %u bytes)\n",
               piece.path.c_str(), static_cast<unsigned long long>(piece.offset),
               static_cast<unsigned long long>(piece.length), static_cast<unsigned long long>(piece.size),
               file["buffer"].asBuffer().data_length);
    dropResumePoint();
    return failed;
  }
  platform::ContainedPath where;
  if (resolveRestoreTarget(target, drives_, &where) != RESTORE_TARGET_OK || where.relative.empty()) {
    WLOG_ERROR(kComponent, "FileRestoreWriteFileWorker: refused target '%s'\n", target.c_str());
    dropResumePoint();
    return failed;
  }
  const FileRestoreResumePoint resume = state_.getRestoreResumePoint();
  const bool starts = piece.offset == 0;
  if (starts) {
    // A file begun before and never finished can no longer be continued.
    if (!resume.temp_path.empty()) deleteTempFile(resume.temp_path);
    const int error = platform::MakePrivateFolderAt(tempFolder());
    if (error != platform::kErrorSuccess) {
      WLOG_ERROR(kComponent, "SHCreateDirectoryEx on '%s' failed (%d)\n", tempFolder().c_str(), error);
      dropResumePoint();
      return failed;
    }
    *temp = tempFolder() + "/" + TmpNameGen::getInstance().getTmpName();
  } else if (piece.path != resume.path || piece.offset != resume.progress || resume.temp_path.empty()) {
    // Only the piece that follows the last one written may continue a file: anything else
    // would leave a gap in it.
    WLOG_ERROR(kComponent, "Cannot find temp_path for '%s'\n", piece.path.c_str());
    dropResumePoint();
    return failed;
  } else {
    *temp = resume.temp_path;
  }
  if (writeBufferIntoTempFile(*temp, piece, file, starts) != 0) {
    WLOG_ERROR(kComponent, "FileRestoreWriteFileWorker: writeBufferIntoTempFile failed\n");
    dropResumePoint();
    return failed;
  }
  if (!piece.completesFile()) {
    state_.setRestoreResumePoint({piece.path, *temp, piece.offset + piece.length});
    *finished = false;
    return failed;
  }
  state_.setRestoreResumePoint(FileRestoreResumePoint());
  const platform::ContainedPath parent = parentOf(where);
  if (!parent.relative.empty() && createDirectory(parent, target) != 0) return failed;
  return placeFile(*temp, where, target);
}

RestoreFileWriter::Outcome RestoreFileWriter::placeFile(const std::string& temp, const platform::ContainedPath& where,
                                                        const std::string& target) {
  const Outcome failed{velmhbx::PATH_RESTORE_ERROR, kFlagFailed};
  int code = velmhbx::PATH_RESTORE;
  if (platform::PathExistsBelow(where)) {
    if (context_.getRestoreTask().conflict_handle == kSkip) return {velmhbx::PATH_RESTORE_SKIP, kFlagRestored};
    if (deletePath(where, target) != 0) {
      WLOG_ERROR(kComponent, "FileRestoreWriteFileWorker: Need to overwrite '%s', but delete failed\n",
                 target.c_str());
      return failed;
    }
    code = velmhbx::PATH_RESTORE_OVERWRITE;
  }
  const int error = platform::MoveFileBelow(temp, where);
  if (error != platform::kErrorSuccess) {
    WLOG_ERROR(kComponent, "FileRestoreWriteFileWorker: MoveFile '%s' -> '%s' failed, %d\n", temp.c_str(),
               target.c_str(), error);
    return failed;
  }
  return {code, kFlagRestored};
}

int RestoreFileWriter::createDirectory(const platform::ContainedPath& path, const std::string& shown) {
  const int error = platform::CreateDirectoryTree(path);
  if (error == platform::kErrorSuccess || error == platform::kErrorAlreadyExists) return 0;
  WLOG_ERROR(kComponent, "SHCreateDirectoryEx on '%s' failed (%d)\n", shown.c_str(), error);
  return error;
}

int RestoreFileWriter::deletePath(const platform::ContainedPath& path, const std::string& shown) {
  const int error = platform::DeleteTree(path);
  if (error == platform::kErrorSuccess || error == platform::kErrorFileNotFound) return 0;
  WLOG_ERROR(kComponent, "Delete '%s' failed, %d\n", shown.c_str(), error);
  return -1;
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

void RestoreFileWriter::dropResumePoint() {
  const FileRestoreResumePoint resume = state_.getRestoreResumePoint();
  if (!resume.temp_path.empty()) deleteTempFile(resume.temp_path);
  state_.setRestoreResumePoint(FileRestoreResumePoint());
}

void RestoreFileWriter::deleteTempFile(const std::string& temp) {
  if (platform::DeleteFile(temp) != 0 && errno != ENOENT) {
    WLOG_ERROR(kComponent, "Delete '%s' failed, %d\n", temp.c_str(), errno);
  }
}

void RestoreFileWriter::finishEntry(uint64_t id, const std::string& target, const Outcome& outcome) {
  context_.setDoneId(id, outcome.error_flag);
  Json::Value event(Json::objectValue);
  event["path"] = target;
  event["running_task_id"] = static_cast<Json::Int>(static_cast<int32_t>(context_.getHeader().id));
  addActivityLog(outcome.code, json_text::styled(event), true);
}
