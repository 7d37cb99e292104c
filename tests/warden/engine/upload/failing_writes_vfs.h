#pragma once

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

// A SQLite VFS over the system's own whose file writes fail, once armed, as a disk's would: with
// the errno the test chose, which SQLite reads back as the connection's system errno (ENOSPC is
// SQLITE_FULL, anything else SQLITE_IOERR_WRITE). A connection uses it when opened while it is
// the default VFS (asDefault), and keeps it after that. One per process at a time; it must
// outlive every connection opened on it. Not copyable.
namespace upload_test {

class FailingWritesVfs {
 public:
  FailingWritesVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "failing-writes";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pNext = nullptr;
    vfs_.pAppData = real_;
    vfs_.xOpen = open;
    vfs_.xGetLastError = lastError;
    methods_ = sqlite3_io_methods{};
    // Version 1: no shared memory and no mapping, which a rollback journal never asks for.
    methods_.iVersion = 1;
    methods_.xClose = [](sqlite3_file* f) {
      const int rc = real(f)->pMethods->xClose(real(f));
      f->pMethods = nullptr;
      return rc;
    };
    methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); };
    methods_.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
      if (armed_ != 0) {
        errno = armed_;
        return armed_ == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
      }
      return real(f)->pMethods->xWrite(real(f), b, n, o);
    };
    methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return real(f)->pMethods->xTruncate(real(f), n); };
    methods_.xSync = [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); };
    methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return real(f)->pMethods->xFileSize(real(f), n); };
    methods_.xLock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
    methods_.xUnlock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
    methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return real(f)->pMethods->xCheckReservedLock(real(f), out);
    };
    methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return real(f)->pMethods->xFileControl(real(f), op, arg);
    };
    methods_.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
    methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
      return real(f)->pMethods->xDeviceCharacteristics(real(f));
    };
    sqlite3_vfs_register(&vfs_, 0);
  }
  ~FailingWritesVfs() {
    armed_ = 0;
    sqlite3_vfs_register(real_, 1);
    sqlite3_vfs_unregister(&vfs_);
  }
  FailingWritesVfs(const FailingWritesVfs&) = delete;
  FailingWritesVfs& operator=(const FailingWritesVfs&) = delete;

  // Connections opened from now on use this VFS, until the system's own is made default again.
  void asDefault(bool on) { sqlite3_vfs_register(on ? &vfs_ : real_, 1); }
  // Every write fails with `error` from now on; 0 lets them through again.
  static void arm(int error) { armed_ = error; }

 private:
  struct File {
    sqlite3_file base;
  };
  // The system VFS's file lies right after ours.
  static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1); }

  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* out_flags) {
    sqlite3_vfs* system = static_cast<sqlite3_vfs*>(vfs->pAppData);
    const int rc = system->xOpen(system, name, real(f), flags, out_flags);
    f->pMethods = real(f)->pMethods != nullptr ? &methods_ : nullptr;
    return rc;
  }
  static int lastError(sqlite3_vfs* vfs, int n, char* text) {
    if (armed_ != 0) return armed_;
    sqlite3_vfs* system = static_cast<sqlite3_vfs*>(vfs->pAppData);
    return system->xGetLastError(system, n, text);
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  static inline sqlite3_io_methods methods_{};
  static inline int armed_ = 0;
};

}  // namespace upload_test
