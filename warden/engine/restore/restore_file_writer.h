#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "common/value/pobject.h"
#include "platform/files/checked_folders.h"
#include "platform/files/contained_path.h"
#include "platform/files/restore_ledger/placement_ledger.h"
#include "warden/engine/restore/file_restore_context.h"
#include "warden/engine/restore/restore_piece.h"
#include "warden/engine/restore/restore_settings.h"
#include "warden/engine/restore/restore_target.h"
#include "warden/state/service_state.h"

// What the write stage does with each entry: folders are created, each file is assembled in
// a temporary file of "restore-temp-files" in the data directory (0700; files made anew,
// 0600) and placed by the task's conflict rule only once all of its bytes are there
// (platform/files/file_placement.h: never half written under its name); every finished file
// or folder gets its done id and one reported activity entry, once, and a restored one only
// after the sync that puts it on disk (restore_entry_report.h). A file in progress is
// the state's restore resume point, of this run's task; a file whose pieces stop short of its
// size, or that could not be written or placed, is reported failed and marks the run incomplete. A file entry whose name ends in a
// separator (or is ".") never stands for a folder: it is refused, and so is an entry in the
// agent's data folder (or a file that would replace a folder holding it): access denied (5).
//
// Used by one thread (the write stage), in the order the entries were received; the context
// and the state must outlive it.
class RestoreFileWriter {
 public:
  static constexpr const char* kTempFolderName = "restore-temp-files";
  // The ledger of the names made in drive folders (platform/files/restore_ledger/placement_ledger.h).
  static constexpr const char* kHiddenNamesFileName = "restore-hidden-names";
  // The pieces of one file come one after the other, so the last few finished entries suffice.
  static constexpr size_t kRememberedIds = 16;

  RestoreFileWriter(FileRestoreContext& context, ServiceState& state, DriveFolderLookup drives,
                    const RestoreSettings& settings);
  RestoreFileWriter(const RestoreFileWriter&) = delete;
  RestoreFileWriter& operator=(const RestoreFileWriter&) = delete;

  // One entry: the "file" map of an answer.
  void writeFile(const PObject& file);
  // The download ended with nothing more to come: a file of this run still unfinished fails.
  void finishStream();

  // The folder of the target with its parents: 0, or a Windows error (logged). A folder that
  // is there already counts as made; the folders made are synced with the next report. On 0,
  // *folder (when given) holds the folder open, made or found.
  int createDirectory(const platform::ContainedPath& path, const std::string& shown,
                      platform::UniqueFd* folder = nullptr);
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
  // Places the completed temporary file by the conflict rule in `folder`, the folder of `where`
  // held open since it was made or found.
  Outcome placeFile(const std::string& temp, int folder, const platform::ContainedPath& where,
                    const std::string& target);
  // Whether the entry at `where` would change the agent's data folder: it is in it, or (a file,
  // which replaces what has its name) above it. Logged when it would; the entry then fails.
  bool reachesDataFolder(const platform::ContainedPath& where, const std::string& target, bool is_dir) const;
  // The piece cannot be used: its entry fails. A file of this run in progress cannot be
  // completed either: when it is another entry it is reported failed now; when it is the
  // piece's own, its temporary file goes. `unfinished`: the piece's entry had (or claimed)
  // data that never became a whole file (it did not add up, or could not be written), so the
  // run is incomplete; a refused name is not.
  Outcome failPiece(const RestorePiece& piece, bool unfinished);
  // Starts a file: a new temporary file; a file of this run in progress under another path is
  // given up. 0, or -1 (logged).
  int startFile(const RestorePiece& piece, std::string* temp);
  void deleteTempFile(const std::string& temp);
  void finishEntry(uint64_t id, const std::string& target, const Outcome& outcome);
  bool isOwnResumePoint(const FileRestoreResumePoint& resume) const;
  // Entries are reported once: continuing pieces of an entry finished lately are dropped.
  void noteFinished(uint64_t id);
  bool finishedLately(uint64_t id) const;

  FileRestoreContext& context_;
  ServiceState& state_;
  // A file or folder could not be written where the server asked (a refusal to follow a link
  // is not such a failure): the run is incomplete.
  void noteWriteFailure(int error);
  // The restore's ledger was refused, or found damaged, and set aside: said once; the run goes on.
  void noteRefusedLedger();

  DriveFolderLookup drives_;
  RestoreSettings settings_;
  platform::PlacementLedger ledger_;
  // The folders made or found where others may rename, as first met (a folder put under one of
  // their paths since is never written into).
  platform::CheckedFolders checked_;
  std::deque<uint64_t> finished_ids_;  // the last kRememberedIds entries finished, newest last
};
