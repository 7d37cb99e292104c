#pragma once

#include <cstdint>
#include <string>

#include "common/value/pobject.h"
#include "platform/files/contained_path.h"
#include "warden/engine/restore/file_restore_context.h"
#include "warden/engine/restore/restore_piece.h"
#include "warden/engine/restore/restore_settings.h"
#include "warden/engine/restore/restore_target.h"
#include "warden/state/service_state.h"

// What the write stage does with each entry: folders are created, each file is assembled in
// a temporary file of "restore-temp-files" in the data directory (0700; files made anew,
// 0600) and moved into place by the task's conflict rule; every finished file or folder gets
// its done id and one reported activity entry. A file in progress is the state's restore
// resume point.
//
// Used by one thread (the write stage), in the order the entries were received; the context
// and the state must outlive it.
class RestoreFileWriter {
 public:
  static constexpr const char* kTempFolderName = "restore-temp-files";

  RestoreFileWriter(FileRestoreContext& context, ServiceState& state, DriveFolderLookup drives,
                    const RestoreSettings& settings);
  RestoreFileWriter(const RestoreFileWriter&) = delete;
  RestoreFileWriter& operator=(const RestoreFileWriter&) = delete;

  // One entry: the "file" map of an answer.
  void writeFile(const PObject& file);

  // The folder of the target with its parents: 0, or a Windows error (logged). A folder that
  // is there already counts as made.
  int createDirectory(const platform::ContainedPath& path, const std::string& shown);
  // Deletes the target (a folder with its contents, links removed unfollowed): 0 or -1.
  int deletePath(const platform::ContainedPath& path, const std::string& shown);
  // Writes the piece's data at its offset; a new file (`create_new`) or the one begun. 0 or -1.
  int writeBufferIntoTempFile(const std::string& path, const RestorePiece& piece, const PObject& file,
                              bool create_new);

  std::string tempFolder() const;

 private:
  struct Outcome {
    int code;
    int error_flag;
  };

  // The file piece's part of writeFile; the temporary file used goes to *temp.
  Outcome writeFilePiece(const RestorePiece& piece, const PObject& file, const std::string& target,
                         std::string* temp, bool* finished);
  // Places the completed temporary file by the conflict rule.
  Outcome placeFile(const std::string& temp, const platform::ContainedPath& where, const std::string& target);
  // A failed piece: the file in progress can no longer be completed, so the resume point goes,
  // and with it the temporary file it named.
  void dropResumePoint();
  void deleteTempFile(const std::string& temp);
  void finishEntry(uint64_t id, const std::string& target, const Outcome& outcome);

  FileRestoreContext& context_;
  ServiceState& state_;
  DriveFolderLookup drives_;
  RestoreSettings settings_;
};
