/*
 * Defines the C library functions that change files, so that a test can make one of them fail.
 * Each asks the WriteFault in force first and otherwise goes to the kernel. One fault is in force
 * at a time, through a plain pointer shared by the process.
 */
#include "tests/support/write_fault.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace plover::test {
namespace {

WriteFault* in_force = nullptr;

template <class... Arguments>
int Change(long call, Arguments... arguments) {
  if (WriteFault::Strikes(WriteFault::Calls::kAllChanges)) return -1;
  // A direct system call, as the library function of that name is now the one defined below.
  return static_cast<int>(syscall(call, arguments...));
}

}  // namespace

WriteFault::WriteFault(int calls_to_pass, int error, Calls calls, Lasts lasts)
    : calls_left_(calls_to_pass), error_(error), calls_(calls), lasts_(lasts) {
  in_force = this;
}

WriteFault::~WriteFault() { in_force = nullptr; }

bool WriteFault::Strikes(Calls kind) {
  // Relies on the order of the enumerators: a fault for kWrites ignores kAllChanges, while one for
  // kAllChanges takes both.
  if (!in_force || kind > in_force->calls_) return false;
  // With 2 calls to pass, `left` is 2, 1, then 0, which strikes and leaves -1 for `struck`.
  // Negative values strike only with kFromThenOn.
  const int left = in_force->calls_left_--;
  if (left > 0 || (left < 0 && in_force->lasts_ == Lasts::kOneCall)) return false;
  // _exit runs no destructors and flushes no streams, much like a crash.
  if (in_force->error_ == kKill) _exit(0);
  errno = in_force->error_;
  return true;
}

}  // namespace plover::test

using plover::test::Change;
using plover::test::WriteFault;

// A program's own definitions hide those of the C library, from its shared libraries as well.
extern "C" {
#pragma GCC visibility push(default)

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
  if (WriteFault::Strikes(WriteFault::Calls::kWrites)) return -1;
  return syscall(SYS_pwrite64, file, bytes, count, offset);
}
ssize_t pwrite(int file, const void* bytes, size_t count, off_t offset) {
  // Forwards, so the call is counted once.
  return pwrite64(file, bytes, count, offset);
}

int ftruncate64(int file, off64_t size) noexcept { return Change(SYS_ftruncate, file, size); }
int ftruncate(int file, off_t size) noexcept { return ftruncate64(file, size); }
int fsync(int file) { return Change(SYS_fsync, file); }
int fdatasync(int file) { return Change(SYS_fdatasync, file); }
int unlink(const char* path) noexcept { return Change(SYS_unlinkat, AT_FDCWD, path, 0); }

#pragma GCC visibility pop
}
