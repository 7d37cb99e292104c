#include "warden/engine/backup/backup_compress_worker.h"

#include <lz4.h>

#include <cstring>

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
      if (!compressChunk(*object, scratch_)) {
        WLOG_ERROR(kComponent, "Failed to compress\n");
        context_.setStatus(BackupContext::kStatusError);
        break;
      }
    }
    handover(object);
  }
  WLOG_INFO(kComponent, "BackupCompressWorker: stop\n");
}

bool BackupCompressWorker::compressChunk(PObject& object, std::vector<char>& scratch) {
  PObject::buffer_type& source = object["buffer"].asBuffer();
  if (source.data_length > static_cast<uint32_t>(LZ4_MAX_INPUT_SIZE)) return false;
  const int bound = LZ4_compressBound(static_cast<int>(source.data_length));
  const size_t wanted = static_cast<size_t>(bound > kOutputCapacity ? bound : kOutputCapacity);
  if (scratch.size() < wanted) scratch.resize(wanted);
  const int written = LZ4_compress_default(source.data, scratch.data(), static_cast<int>(source.data_length),
                                           static_cast<int>(scratch.size()));
  if (written <= 0) return false;
  // The chunk's own storage takes the block back: it is as large as the chunk, which an LZ4
  // block outgrows only for bytes that do not compress.
  if (static_cast<uint32_t>(written) > source.data_cap && source.realloc_data(static_cast<unsigned>(written)) != 0) {
    return false;
  }
  std::memcpy(source.data, scratch.data(), static_cast<size_t>(written));
  source.data_length = static_cast<uint32_t>(written);
  object["compressed"] = 1;
  return true;
}
