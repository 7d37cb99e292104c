/*
 * Builds the writer metadata for one scripted writer as three layers of copies: FakeMetadata holds
 * a FakeWriter and hands out a FakeWriterComponent per component, and each component hands out a
 * FakeFile per listed path. Each layer checks its scripted failure before it writes any output, so
 * a test can make the failure happen at any level. Once built, the metadata no longer reads the
 * shared state, so later edits to the script do not reach it.
 */
#include "platform/snapshot/fake/fake_snapshot_state.h"

namespace platform {
namespace vss {
namespace {

using StatePtr = std::shared_ptr<FakeSnapshotBackend::State>;

class FakeFile : public FileDescriptor {
 public:
  FakeFile(std::string path, HResult result) : path_(std::move(path)), result_(result) {}
  HResult GetPath(std::string* out) override {
    // The path is written only on success, so on a failure the caller's string keeps its earlier
    // value.
    if (!Failed(result_)) *out = path_;
    return result_;
  }

 private:
  std::string path_;
  HResult result_;
};

class FakeWriterComponent : public WriterComponent {
 public:
  explicit FakeWriterComponent(FakeComponent component) : component_(std::move(component)) {}
  HResult GetComponentInfo(ComponentInfo* out) override {
    // On a scripted failure, none of the fields of `*out` are written.
    if (Failed(component_.infoResult)) return component_.infoResult;
    out->type = component_.type;
    out->logicalPath = component_.logicalPath;
    out->name = component_.name;
    out->caption = component_.caption;
    out->selectable = component_.selectable;
    out->notifyOnBackupComplete = component_.notifyOnBackupComplete;
    // The counts are the sizes of the lists, so two entries in `files` give a fileCount of 2 and
    // valid GetFile indexes 0 and 1.
    out->fileCount = static_cast<uint32_t>(component_.files.size());
    out->databaseFileCount = static_cast<uint32_t>(component_.databaseFiles.size());
    out->logFileCount = static_cast<uint32_t>(component_.logFiles.size());
    return kOk;
  }
  HResult GetFile(uint32_t index, std::unique_ptr<FileDescriptor>* out) override {
    return file(component_.files, index, out);
  }
  HResult GetDatabaseFile(uint32_t index, std::unique_ptr<FileDescriptor>* out) override {
    return file(component_.databaseFiles, index, out);
  }
  HResult GetDatabaseLogFile(uint32_t index, std::unique_ptr<FileDescriptor>* out) override {
    return file(component_.logFiles, index, out);
  }
  // There is nothing to free, because each field was copied into the caller's struct.
  HResult FreeComponentInfo() override { return kOk; }

 private:
  HResult file(const std::vector<std::string>& list, uint32_t index,
               std::unique_ptr<FileDescriptor>* out) const {
    // fileResult is checked before the index, so a scripted failure wins even when the index is
    // out of range. pathResult is passed on to the descriptor, so that failure only shows up at
    // GetPath.
    if (Failed(component_.fileResult)) return component_.fileResult;
    if (index >= list.size()) return kInvalidArg;
    *out = std::make_unique<FakeFile>(list[index], component_.pathResult);
    return kOk;
  }

  FakeComponent component_;
};

class FakeMetadata : public WriterMetadata {
 public:
  explicit FakeMetadata(FakeWriter writer) : writer_(std::move(writer)) {}
  HResult GetIdentity(WriterIdentity* out) override {
    if (!Failed(writer_.identityResult)) *out = writer_.identity;
    return writer_.identityResult;
  }
  HResult GetFileCounts(uint32_t* includeFiles, uint32_t* excludeFiles,
                        uint32_t* components) override {
    *includeFiles = 0;
    *excludeFiles = 0;
    *components = static_cast<uint32_t>(writer_.components.size());
    return writer_.countsResult;
  }
  HResult GetComponent(uint32_t index, std::unique_ptr<WriterComponent>* out) override {
    // componentResult is checked before the bounds check, as with files.
    if (Failed(writer_.componentResult)) return writer_.componentResult;
    if (index >= writer_.components.size()) return kInvalidArg;
    *out = std::make_unique<FakeWriterComponent>(writer_.components[index]);
    return kOk;
  }

 private:
  FakeWriter writer_;
};

}  // namespace

std::unique_ptr<WriterMetadata> NewFakeWriterMetadata(StatePtr state, size_t writer) {
  // `writer` must be below the number of scripted writers. The FakeWriter is copied here.
  return std::make_unique<FakeMetadata>(state->script.writers[writer]);
}

}  // namespace vss
}  // namespace platform
