#pragma once

#include <sys/types.h>

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

#include "host/database/descriptor.h"
#include "platform/com/hresult.h"

namespace plover::host {

// How long a process waits for another one to let go of a database.
inline constexpr std::chrono::milliseconds kLockPatience{5000};

// The same for all names of one file.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;

  friend auto operator<=>(const FileId&, const FileId&) = default;
};

// A database's file as the processes share it. While it is open nobody deletes it, and one process
// at a time holds it for tasks.
//
// The locks belong to this descriptor and lie on bytes that SQLite does not use. Closing a second
// descriptor of the file would cost SQLite its own locks, but between two calls it holds none on a
// finished database.
class LockedFile {
 public:
  // Paths are absolute.
  HRESULT Open(std::string path);
  // Never replaces a file, and leaves none when it fails.
  HRESULT Create(std::string path);
  // Refuses a file that is open, here or elsewhere, and one that is write-protected.
  static HRESULT Delete(std::string path);

  const std::string& path() const { return path_; }
  FileId id() const { return id_; }
  // 0 when it cannot be told.
  uint64_t Size() const;
  // The first `count` bytes, or all of a shorter file.
  HRESULT ReadStart(size_t count, std::string* bytes) const;
  // Makes the file's name survive a power cut.
  HRESULT SyncFolder() const;

  // A file that this process cannot change needs no such lock, and gets none.
  HRESULT LockForTasks();
  void UnlockForTasks();

 private:
  HRESULT Claim(short lock_type);
  HRESULT RemoveJournal() const;

  std::string path_;
  Descriptor descriptor_;
  FileId id_;
  bool writable_ = true;
};

}  // namespace plover::host
