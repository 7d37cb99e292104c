/*
 * Fills a RunningTaskTable with factory lambdas for the backup and file-restore task types.
 */
#include "warden/engine/tasks/running_task_handlers.h"

#include <memory>

#include "warden/engine/backup/backup_handler.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/restore/file_restore_handler.h"
#include "warden/engine/restore/restore_settings.h"
#include "warden/engine/restore/restore_target.h"
#include "warden/state/running_task.h"

RunningTaskTable defaultRunningTaskTable() {
  RunningTaskTable table;
  table[RUNNING_TASK_BACKUP] = [] { return std::make_unique<BackupHandler>(std::make_unique<BackupContext>()); };
  table[RUNNING_TASK_FILE_RESTORE] = [] {
    // The restore settings are read from the environment, and the drive folders looked up, each
    // time the factory runs rather than when the table is built.
    return std::make_unique<FileRestoreHandler>(std::make_unique<FileRestoreContext>(),
                                                RestoreSettings::fromEnvironment(), machineDriveFolders());
  };
  return table;
}
