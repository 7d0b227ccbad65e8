/*
 * Does the file work that has to survive a crash, using POSIX calls: contents are forced out with
 * fsync, and a changed name by syncing its folder. Failures come back as false with a text built
 * from errno, except that removal ignores its errors. An Fd closes its descriptor on early exits,
 * while writes and syncs that succeed end in closeChecked(), so a failed close is reported too.
 * renameReplace() syncs the folder itself; after renameNoReplace() the caller has to.
 */
#include "platform/SaveFiles.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace bc::platform {

namespace {

// Reads errno, so call it straight after the failing call, before another one can change it.
std::string errnoText(const std::string& what, const std::filesystem::path& p) {
  return what + " " + p.string() + ": " + std::strerror(errno);
}

// Closes a descriptor on every path out of a function.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int release() {
    int f = fd_;
    fd_ = -1;
    return f;
  }

 private:
  int fd_;
};

bool closeChecked(Fd& fd, const std::filesystem::path& p, std::string* error) {
  // Ownership is released before closing, so the destructor cannot close the same number again
  // after it may have been reused for another file.
  if (::close(fd.release()) != 0) {
    if (error) *error = errnoText("cannot close", p);
    return false;
  }
  return true;
}

}  // namespace

std::string SaveFiles::utcStamp(std::chrono::system_clock::time_point t) {
  const std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  gmtime_r(&secs, &tm);
  char buf[32];
  // Fractions of a second are dropped. The result has 16 characters for a four-digit year, the
  // length SaveBackups::readName() insists on.
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

bool SaveFiles::syncFile(const std::filesystem::path& file, std::string* error) {
  Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  // A read-only descriptor is enough, since fsync flushes the file's data whichever descriptor
  // wrote it. If open fails, fsync is skipped and errno still tells why.
  if (fd.get() < 0 || ::fsync(fd.get()) != 0) {
    if (error) *error = errnoText("cannot sync", file);
    return false;
  }
  return closeChecked(fd, file, error);
}

bool SaveFiles::syncDirectory(const std::filesystem::path& folder, std::string* error) {
  // The parent_path() of a bare file name is empty, which open() would reject; "." is the folder
  // meant.
  const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
  Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0 || ::fsync(fd.get()) != 0) {
    if (error) *error = errnoText("cannot sync the folder", dir);
    return false;
  }
  return closeChecked(fd, dir, error);
}

bool SaveFiles::writeFileDurably(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                                 std::string* error) {
  Fd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) {
    if (error) *error = errnoText("cannot create", file);
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take fewer bytes than offered: if 4096 of 10000 are taken, `done` becomes 4096
    // and the next call offers the remaining 5904.
    const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    // A signal arrived before anything was written, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (error) *error = errnoText("cannot write", file);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.get()) != 0) {
    if (error) *error = errnoText("cannot sync", file);
    return false;
  }
  return closeChecked(fd, file, error);
}

bool SaveFiles::readFile(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::string* error) {
  Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st {};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
    if (error) *error = errnoText("cannot open", file);
    return false;
  }
  // The size is fixed here; bytes appended to the file afterwards are not read.
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (error) *error = errnoText("cannot read", file);
      return false;
    }
    if (n == 0) break;  // shrank under us: keep what was there
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return true;
}

bool SaveFiles::copyFileDurably(const std::filesystem::path& from, const std::filesystem::path& to,
                                std::string* error) {
  std::vector<std::uint8_t> bytes;
  return readFile(from, bytes, error) && writeFileDurably(to, bytes, error);
}

bool SaveFiles::renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                                std::string* error) {
  // The kernel checks and moves in one step, so no other process can take the name between a test
  // and the rename.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EINVAL || errno == ENOSYS) {
    // File systems without RENAME_NOREPLACE: a hard link fails if the name is taken.
    if (::link(from.c_str(), to.c_str()) == 0) {
      ::unlink(from.c_str());
      return true;
    }
  }
  if (error) *error = errnoText("cannot move " + from.string() + " to", to);
  return false;
}

bool SaveFiles::renameReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                              std::string* error) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    if (error) *error = errnoText("cannot move " + from.string() + " to", to);
    return false;
  }
  // The new name is already visible here, but is durable only once the folder is synced; false can
  // therefore also mean that the move itself was done.
  return syncDirectory(to.parent_path(), error);
}

std::filesystem::path SaveFiles::sideFile(const std::filesystem::path& db, const char* suffix) {
  // The suffix goes after the whole name, as SQLite does it: "a.db" gives "a.db-wal".
  return std::filesystem::path(db.string() + suffix);
}

void SaveFiles::removeWithSideFiles(const std::filesystem::path& db) {
  std::error_code ec;
  // Side files go first, so an interruption cannot leave an old log behind for a new database of
  // the same name. Files that do not exist are no error.
  for (const char* s : {"-wal", "-shm", "-journal"}) std::filesystem::remove(sideFile(db, s), ec);
  std::filesystem::remove(db, ec);
}

}  // namespace bc::platform
