#include "warden/engine/backup/backup_compress_worker.h"

#include <lz4.h>

#include <utility>

#include "warden/engine/backup_context.h"
#include "warden/engine/pipeline/pipeline_manager.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "running_task_backup";
constexpr int kWaitWithoutLimit = -1;

}  // namespace

void BackupCompressWorker::Run() {
  WLOG_INFO(kComponent, "BackupCompressWorker: start to run\n");
  while (!manager()->isStopping()) {
    if (inputEnded()) {
      WLOG_INFO(kComponent, "BackupCompressWorker: no more incoming object\n");
      break;
    }
    PObject* object = queue().pop(kWaitWithoutLimit);
    if (object == nullptr) continue;
    // Read per object: the flag belongs to the task row, which the run may reload.
    if (context_.getTaskInfo().compression && object->isMap() && object->hasMember("buffer")) {
      if (!compressChunk(*object)) {
        WLOG_ERROR(kComponent, "Failed to compress\n");
        context_.setStatus(BackupContext::kStatusError);
        break;
      }
    }
    handover(object);
  }
  WLOG_INFO(kComponent, "BackupCompressWorker: stop\n");
}

bool BackupCompressWorker::compressChunk(PObject& object) {
  PObject::buffer_type& source = object["buffer"].asBuffer();
  if (source.data_length > static_cast<uint32_t>(LZ4_MAX_INPUT_SIZE)) return false;
  const int bound = LZ4_compressBound(static_cast<int>(source.data_length));
  PObject::buffer_type target;
  if (target.realloc_data(static_cast<unsigned>(bound > kOutputCapacity ? bound : kOutputCapacity)) != 0) {
    return false;
  }
  const int written = LZ4_compress_default(source.data, target.data, static_cast<int>(source.data_length),
                                           static_cast<int>(target.data_cap));
  if (written <= 0) return false;
  target.data_length = static_cast<uint32_t>(written);
  std::swap(source.data, target.data);
  std::swap(source.data_length, target.data_length);
  std::swap(source.data_cap, target.data_cap);
  object["compressed"] = 1;
  return true;
}
