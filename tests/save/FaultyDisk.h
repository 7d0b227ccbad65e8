/*
 * Stands between SQLite and the default VFS: each file opened through it is wrapped, and its calls
 * are passed on to the real file behind the wrapper. Writes, truncations and syncs first ask the
 * disk whether to refuse. The failure setting and the sync count belong to the disk, so all files
 * opened on it, database and log alike, share them. The object must outlive each connection opened
 * under its name, because SQLite and the open files keep pointers into it.
 */
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <string>

namespace bc::platform::testing {

// An SQLite VFS over the default one that can refuse writes the way a
// read-only file or a full disk does, and counts the syncs of write-ahead
// logs (one per commit). Tests run as root, where file modes stop nothing,
// so failures are injected here. Open a store on it with SaveStoreOptions::vfs.
class FaultyDisk {
 public:
  explicit FaultyDisk(const char* name = "bc_faulty_disk") : name_(name) {
    base_ = sqlite3_vfs_find(nullptr);
    // Starting from a copy keeps the default's functions for whatever is not replaced below.
    vfs_ = *base_;
    vfs_.pNext = nullptr;
    // SQLite keeps this pointer, so the name has to live in the object. This and pAppData are also
    // why a disk cannot be copied.
    vfs_.zName = name_.c_str();
    vfs_.pAppData = this;
    // SQLite allocates this many bytes per open file: our File first, then room for the default
    // VFS's own file right behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
    vfs_.xOpen = &FaultyDisk::open;
    // The default's functions are given base_ and not v, whose pAppData now holds this disk.
    // Deletions are passed on even while writes are refused.
    vfs_.xDelete = [](sqlite3_vfs* v, const char* n, int d) { return self(v)->base_->xDelete(self(v)->base_, n, d); };
    vfs_.xAccess = [](sqlite3_vfs* v, const char* n, int f, int* out) {
      return self(v)->base_->xAccess(self(v)->base_, n, f, out);
    };
    vfs_.xFullPathname = [](sqlite3_vfs* v, const char* n, int size, char* out) {
      return self(v)->base_->xFullPathname(self(v)->base_, n, size, out);
    };
    // The 0 keeps this from becoming the default VFS, so only stores that ask for it by name are
    // affected.
    sqlite3_vfs_register(&vfs_, 0);
  }
  ~FaultyDisk() { sqlite3_vfs_unregister(&vfs_); }
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  const std::string& name() const { return name_; }

  // From now on every write and truncation fails with `code` (SQLITE_FULL,
  // SQLITE_READONLY, SQLITE_IOERR_WRITE...) and every sync with
  // SQLITE_IOERR_FSYNC, once `afterWrites` more of them have gone through;
  // 0 heals the disk.
  void failWrites(int code, int afterWrites = 0) {
    // With SQLITE_FULL and 2, two operations go through and the third and later ones fail. Each
    // call starts the count afresh.
    failCode_ = code;
    writesLeft_ = afterWrites;
  }
  int logSyncs() const { return logSyncs_; }

 private:
  struct File {
    // Must stay the first member: SQLite holds a pointer to it, which file() casts back to the
    // whole File.
    sqlite3_file base;
    FaultyDisk* disk;
    bool isLog;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static FaultyDisk* self(sqlite3_vfs* v) { return static_cast<FaultyDisk*>(v->pAppData); }
  static File* file(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

  // Uses up one of the remaining operations when it lets one through, so call it exactly once per
  // operation. Writes, truncations and syncs draw on the same count.
  bool refuses() {
    if (failCode_ == 0) return false;
    if (writesLeft_ > 0) {
      --writesLeft_;
      return false;
    }
    return true;
  }

  static int open(sqlite3_vfs* v, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    FaultyDisk* d = self(v);
    File* mine = file(f);
    std::memset(mine, 0, sizeof(File));
    mine->disk = d;
    mine->isLog = (flags & SQLITE_OPEN_WAL) != 0;
    const int rc = d->base_->xOpen(d->base_, name, mine->real(), flags, outFlags);
    // SQLite calls xClose on a file whose pMethods is set, even if opening failed. Following the
    // real file's pMethods closes it exactly when the default VFS expects that.
    mine->base.pMethods = mine->real()->pMethods ? &kMethods : nullptr;
    return rc;
  }

  static const sqlite3_io_methods kMethods;

  std::string name_;
  sqlite3_vfs* base_ = nullptr;
  sqlite3_vfs vfs_{};
  int failCode_ = 0;
  int writesLeft_ = 0;
  int logSyncs_ = 0;
};

// The entries are matched by position, so their order must follow SQLite's struct. Version 2 adds
// the shared memory calls that write-ahead logging uses; the two nulls at the end belong to
// version 3's memory mapping.
inline const sqlite3_io_methods FaultyDisk::kMethods = {
    2,
    [](sqlite3_file* f) {
      const int rc = file(f)->real()->pMethods->xClose(file(f)->real());
      return rc;
    },
    [](sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
      return file(f)->real()->pMethods->xRead(file(f)->real(), buf, n, at);
    },
    [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
      // A refused write returns before the real file is touched, so nothing of it reaches the
      // disk.
      if (file(f)->disk->refuses()) return file(f)->disk->failCode_;
      return file(f)->real()->pMethods->xWrite(file(f)->real(), buf, n, at);
    },
    [](sqlite3_file* f, sqlite3_int64 size) {
      if (file(f)->disk->refuses()) return file(f)->disk->failCode_;
      return file(f)->real()->pMethods->xTruncate(file(f)->real(), size);
    },
    [](sqlite3_file* f, int flags) {
      if (file(f)->disk->refuses()) return static_cast<int>(SQLITE_IOERR_FSYNC);
      // Refused syncs have already returned and are not counted. The count rises before the real
      // sync runs, whatever that returns.
      if (file(f)->isLog) ++file(f)->disk->logSyncs_;
      return file(f)->real()->pMethods->xSync(file(f)->real(), flags);
    },
    [](sqlite3_file* f, sqlite3_int64* size) { return file(f)->real()->pMethods->xFileSize(file(f)->real(), size); },
    [](sqlite3_file* f, int lock) { return file(f)->real()->pMethods->xLock(file(f)->real(), lock); },
    [](sqlite3_file* f, int lock) { return file(f)->real()->pMethods->xUnlock(file(f)->real(), lock); },
    [](sqlite3_file* f, int* out) { return file(f)->real()->pMethods->xCheckReservedLock(file(f)->real(), out); },
    [](sqlite3_file* f, int op, void* arg) { return file(f)->real()->pMethods->xFileControl(file(f)->real(), op, arg); },
    [](sqlite3_file* f) { return file(f)->real()->pMethods->xSectorSize(file(f)->real()); },
    [](sqlite3_file* f) { return file(f)->real()->pMethods->xDeviceCharacteristics(file(f)->real()); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      // Shared memory calls are passed on without asking refuses(), so they neither fail nor use
      // up the count.
      return file(f)->real()->pMethods->xShmMap(file(f)->real(), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
      return file(f)->real()->pMethods->xShmLock(file(f)->real(), offset, n, flags);
    },
    [](sqlite3_file* f) { file(f)->real()->pMethods->xShmBarrier(file(f)->real()); },
    [](sqlite3_file* f, int deleteFlag) { return file(f)->real()->pMethods->xShmUnmap(file(f)->real(), deleteFlag); },
    nullptr,
    nullptr,
};

}  // namespace bc::platform::testing
