/*
 * Runs one RestoreDownload until the manager is stopping, and feeds each answer it yields into the
 * pipeline.
 */
#include "warden/engine/restore/file_restore_download_worker.h"

#include <memory>
#include <utility>

#include "warden/engine/pipeline/pipeline_manager.h"
#include "warden/engine/pipeline/pipeline_object.h"
#include "warden/engine/restore/restore_download.h"

void FileRestoreDownloadWorker::Run() {
  RestoreDownload download(context_);
  download.run([this] { return manager()->isStopping(); },
               [this](std::unique_ptr<PObject> answer) {
                 PObject* object = answer.release();
                 // It is registered before the handover, so the manager owns it before any later
                 // stage can finish it.
                 manager()->addObject(object, deleteObject);
                 handover(object);
               });
}

