#include "host/database/locked_file.h"

#include <sys/stat.h>

#include <thread>

#include "host/database/failures.h"
#include "platform/files.h"

namespace plover::host {
namespace {

// Shared by all who have the file open, exclusive for one who deletes it.
constexpr off_t kOpenByte = 0;
constexpr off_t kTasksByte = 1;

constexpr std::chrono::milliseconds kLockRetryPause{5};

// 0, or the error number.
int SetLock(const Descriptor& file, off_t byte, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  return fcntl(file.number(), F_OFD_SETLK, &lock) == 0 ? 0 : errno;
}

bool IsTaken(int lock_error) { return lock_error == EAGAIN || lock_error == EACCES; }

HRESULT StatusOfLock(int lock_error, const std::string& path) {
  if (lock_error == 0) return S_OK;
  return IsTaken(lock_error) ? FailAsInUse(path) : FailWithErrno(lock_error, "cannot lock " + path);
}

}  // namespace

HRESULT LockedFile::Open(std::string path) {
  path_ = std::move(path);
  // Without O_NONBLOCK, opening a pipe would wait for its other end.
  descriptor_ = Descriptor(path_, O_RDWR | O_NONBLOCK);
  writable_ = static_cast<bool>(descriptor_);
  if (!writable_) descriptor_ = Descriptor(path_, O_RDONLY | O_NONBLOCK);
  if (!descriptor_) return FailWithErrno(descriptor_.error(), "cannot open " + path_);
  return Claim(F_RDLCK);
}

HRESULT LockedFile::Create(std::string path) {
  path_ = std::move(path);
  descriptor_ = Descriptor(path_, O_RDWR | O_CREAT | O_EXCL);
  if (!descriptor_) return FailWithErrno(descriptor_.error(), "cannot create " + path_);

  HRESULT status = Claim(F_RDLCK);
  if (status == E_SHARINGVIOLATION) return status;  // somebody else is deleting it already
  // The journal of an earlier file of this name must never be played back into the new one.
  if (Succeeded(status)) status = RemoveJournal();
  if (Failed(status)) unlink(path_.c_str());
  return status;
}

HRESULT LockedFile::Delete(std::string path) {
  LockedFile file;
  file.path_ = std::move(path);
  file.descriptor_ = Descriptor(file.path_, O_RDWR | O_NONBLOCK);
  if (file.descriptor_) {
    const HRESULT status = file.Claim(F_WRLCK);
    if (status == E_SHARINGVIOLATION) {
      return Fail(status, "cannot delete " + file.path_ + ": the database is open");
    }
    RETURN_IF_FAILED(status);
  } else if (file.descriptor_.error() != ENOENT) {  // a link that leads nowhere may go
    return FailWithErrno(file.descriptor_.error(), "cannot delete " + file.path_);
  }
  RETURN_IF_FAILED(RemoveFile(file.path_));
  return file.RemoveJournal();
}

uint64_t LockedFile::Size() const {
  struct stat status {};
  return fstat(descriptor_.number(), &status) == 0 ? static_cast<uint64_t>(status.st_size) : 0;
}

HRESULT LockedFile::ReadStart(size_t count, std::string* bytes) const {
  bytes->resize(count);
  const ssize_t read = pread(descriptor_.number(), bytes->data(), count, 0);
  const int error = errno;
  if (read < 0) return FailWithErrno(error, "cannot read " + path_);
  bytes->resize(static_cast<size_t>(read));
  return S_OK;
}

HRESULT LockedFile::SyncFolder() const {
  const Descriptor folder(SplitPath(path_).folder, O_RDONLY | O_DIRECTORY);
  // Not every folder can be read, and not every file system syncs folders.
  if (!folder || fsync(folder.number()) == 0 || errno == EINVAL) return S_OK;
  const int error = errno;
  return FailWithErrno(error, "cannot write " + path_);
}

HRESULT LockedFile::LockForTasks() {
  if (!writable_) return S_OK;
  const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
  for (;;) {
    const int error = SetLock(descriptor_, kTasksByte, F_WRLCK);
    if (!IsTaken(error) || std::chrono::steady_clock::now() >= deadline) {
      return StatusOfLock(error, path_);
    }
    std::this_thread::sleep_for(kLockRetryPause);
  }
}

void LockedFile::UnlockForTasks() { SetLock(descriptor_, kTasksByte, F_UNLCK); }

// Takes the lock, then makes sure that the file was not deleted just before.
HRESULT LockedFile::Claim(short lock_type) {
  struct stat opened {};
  if (fstat(descriptor_.number(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
    return Fail(E_ACCESSDENIED, path_ + " is not a regular file");
  }
  id_ = {opened.st_dev, opened.st_ino};
  RETURN_IF_FAILED(StatusOfLock(SetLock(descriptor_, kOpenByte, lock_type), path_));

  struct stat named {};
  const bool still_there =
      stat(path_.c_str(), &named) == 0 && FileId{named.st_dev, named.st_ino} == id_;
  return still_there ? S_OK : FailAsInUse(path_);
}

HRESULT LockedFile::RemoveJournal() const {
  const std::string journal = path_ + "-journal";
  return FileExists(journal) ? RemoveFile(journal) : S_OK;
}

}  // namespace plover::host
