/*
 * Runs SQLite and turns its result codes into statuses whose messages name the file. `Connection`
 * opens the database and limits what its content can do; `Statement` prepares a fixed text once,
 * then binds, steps and resets it for each run. Both send their codes to `Check`, which picks the
 * status. As `Check` may read `errno` to recognize a full disk, `Execute` and `Start` clear it
 * before they call SQLite.
 */
#include "host/database/sqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

#include "host/database/failures.h"
#include "host/database/locked_file.h"
#include "platform/files.h"

namespace plover::host {
namespace {

// No length in a damaged file makes SQLite allocate more than this.
constexpr int kLargestValue = 64 << 20;

constexpr std::pair<int, int> kDefences[] = {{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                             {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                             {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                             {SQLITE_DBCONFIG_ENABLE_VIEW, 0}};

// An extended code has its primary code in the low byte: SQLITE_READONLY_DBMOVED is 1032, and 1032
// & 0xFF is 8, SQLITE_READONLY.
constexpr int PrimaryCode(int code) { return code & 0xFF; }

}  // namespace

void Connection::Close::operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }

HRESULT Connection::Open(std::string path) {
  path_ = std::move(path);
  sqlite3* handle = nullptr;
  // Without SQLITE_OPEN_CREATE a missing file is a failure. With SQLITE_OPEN_NOMUTEX, callers must
  // not use the connection from two threads at once. `Check` needs the extended codes.
  const int code =
      sqlite3_open_v2(path_.c_str(), &handle,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
  // SQLite can hand back a connection even when opening fails. It is owned before the check, so
  // that it gets closed and `IsDiskFull` can ask it for the error.
  handle_.reset(handle);
  RETURN_IF_FAILED(Check(code));

  for (const auto& [option, value] : kDefences) {
    RETURN_IF_FAILED(Check(sqlite3_db_config(handle, option, value, nullptr)));
  }
  sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, kLargestValue);
  RETURN_IF_FAILED(Check(sqlite3_busy_timeout(handle, static_cast<int>(kLockPatience.count()))));
  return Execute("PRAGMA cell_size_check = ON; PRAGMA temp_store = MEMORY");
}

HRESULT Connection::Execute(const char* sql) {
  // A number left by an earlier call could make an I/O error look like a full disk.
  errno = 0;
  return Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

// Goes past `Check`, which would replace the error information. SQLite may have rolled back by
// itself, and then this fails without effect.
void Connection::RollBack() { sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

void Connection::SettleJournal() {
  sqlite3* handle = handle_.get();
  const char* journal = sqlite3_filename_journal(sqlite3_db_filename(handle, "main"));
  if (access(journal, F_OK) != 0 || sqlite3_db_readonly(handle, "main")) return;
  // With the lock for writing held, no journal is in use and none waits to be played back.
  if (sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
  // The transaction has written nothing, so it has no journal of its own that this could remove.
  // Rolling back only releases the lock.
  unlink(journal);
  RollBack();
}

HRESULT Connection::Check(int code) const {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return S_OK;
  // Has to come before the switch, where a full disk could pass for an input/output error or a
  // file that cannot be opened.
  if (IsDiskFull(code)) return Fail(E_DISKFULL, "cannot write " + path_ + ": the disk is full");

  const auto fail = [&](HRESULT status, const char* action, const char* reason) {
    return Fail(status, action + path_ + ": " + reason);
  };
  switch (PrimaryCode(code)) {
    case SQLITE_BUSY:
      return FailAsInUse(path_);
    case SQLITE_NOMEM:
      return fail(E_OUTOFMEMORY, "cannot use ", "out of memory");
    case SQLITE_READONLY:
      return fail(E_ACCESSDENIED, "cannot write ",
                  code == SQLITE_READONLY_DBMOVED ? "the file was moved or deleted"
                                                  : "the file or its folder is read-only");
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
      return fail(E_ACCESSDENIED, "cannot use ", "the file or its journal cannot be opened");
    case SQLITE_IOERR:
      return code == SQLITE_IOERR_READ ? fail(E_READFAULT, "cannot read ", "input/output error")
                                       : fail(E_WRITEFAULT, "cannot write ", "input/output error");
    default:  // the statements are fixed, so the file is what makes them fail
      return FailAsDamaged(path_);
  }
}

// SQLite knows a full disk only when a plain write meets it. A quota, a limit on the size of files
// or a failing sync show in the error number, which it keeps in one of three places.
bool Connection::IsDiskFull(int code) const {
  if (code == SQLITE_FULL) return true;
  if (PrimaryCode(code) != SQLITE_IOERR && PrimaryCode(code) != SQLITE_CANTOPEN) return false;
  // `errno` is read first, before the calls to SQLite can change it.
  std::array<int, 3> errors{errno, sqlite3_system_errno(handle_.get()), 0};
  if (PrimaryCode(code) == SQLITE_IOERR) {
    sqlite3_file_control(handle_.get(), "main", SQLITE_FCNTL_LAST_ERRNO, &errors.back());
  }
  return std::ranges::any_of(errors, [](int each) { return StatusFromErrno(each) == E_DISKFULL; });
}

void Statement::Finalize::operator()(sqlite3_stmt* handle) const { sqlite3_finalize(handle); }

int64_t Statement::Integer(int column) const { return sqlite3_column_int64(handle_.get(), column); }

std::span<const std::byte> Statement::Blob(int column) const {
  // SQLite gives a null pointer for an empty value. The bytes belong to it and last until `Reset`,
  // so `take_row` has to copy what it keeps.
  const auto* bytes = static_cast<const std::byte*>(sqlite3_column_blob(handle_.get(), column));
  return {bytes, bytes ? static_cast<size_t>(sqlite3_column_bytes(handle_.get(), column)) : 0};
}

HRESULT Statement::Start(std::initializer_list<Argument> arguments) {
  errno = 0;
  if (!handle_) {
    sqlite3_stmt* handle = nullptr;
    RETURN_IF_FAILED(connection_.Check(
        sqlite3_prepare_v2(connection_.handle_.get(), sql_, -1, &handle, nullptr)));
    handle_.reset(handle);
  }
  int position = 0;
  for (const Argument& argument : arguments) {
    // Positions count from 1. A reset keeps the old bindings, so each run has to pass all of the
    // arguments.
    RETURN_IF_FAILED(connection_.Check(Bind(++position, argument)));
  }
  const int code = sqlite3_step(handle_.get());
  RETURN_IF_FAILED(connection_.Check(code));
  // One step is enough: a change is done by then, and a query has its first row. S_FALSE is a
  // success without a row.
  return code == SQLITE_ROW ? S_OK : S_FALSE;
}

int Statement::Bind(int position, const Argument& argument) {
  if (const auto* integer = std::get_if<int64_t>(&argument)) {
    return sqlite3_bind_int64(handle_.get(), position, *integer);
  }
  const auto bytes = std::get<std::span<const std::byte>>(argument);
  // SQLITE_STATIC makes no copy, so the bytes have to stay in place through the step. A span with
  // a null pointer binds as NULL, which `Blob` gives back as empty.
  return sqlite3_bind_blob64(handle_.get(), position, bytes.data(), bytes.size(), SQLITE_STATIC);
}

// Gives up the statement's lock on the file. Its code only repeats that of the step.
void Statement::Reset() { sqlite3_reset(handle_.get()); }

}  // namespace plover::host
