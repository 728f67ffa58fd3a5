// The few things that a database asks of SQLite, with statuses and owners.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "platform/com/hresult.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plover::host {

// Failures set the error information and name the file.
class Connection {
 public:
  // Opens a file that exists, trusting nothing in it. The path is absolute, so that SQLite takes
  // it for nothing but a path.
  HRESULT Open(std::string path);
  HRESULT Execute(const char* sql);
  // Ends a transaction that has failed, and leaves the error information as it is.
  void RollBack();
  // Plays back the journal of a transaction that was cut off, or removes one that had not got far
  // enough to matter, which SQLite would let lie. What fails here is left to the next access.
  void SettleJournal();

 private:
  friend class Statement;

  struct Close {
    void operator()(sqlite3* handle) const;
  };

  HRESULT Check(int code) const;
  bool IsDiskFull(int code) const;

  std::string path_;
  std::unique_ptr<sqlite3, Close> handle_;
};

// A statement that is prepared at its first use and can be run again and again.
class Statement {
 public:
  using Argument = std::variant<int64_t, std::span<const std::byte>>;

  Statement(Connection& connection, const char* sql) : connection_(connection), sql_(sql) {}

  HRESULT Run(std::initializer_list<Argument> arguments) {
    return Run(arguments, [] {});
  }

  // Calls `take_row` for the first row, whose columns can be read meanwhile; S_FALSE without one.
  template <class TakeRow>
  HRESULT Run(std::initializer_list<Argument> arguments, TakeRow take_row) {
    const HRESULT status = Start(arguments);
    if (status == S_OK) take_row();
    Reset();
    return status;
  }

  int64_t Integer(int column) const;
  std::span<const std::byte> Blob(int column) const;

 private:
  struct Finalize {
    void operator()(sqlite3_stmt* handle) const;
  };

  HRESULT Start(std::initializer_list<Argument> arguments);
  int Bind(int position, const Argument& argument);
  void Reset();

  Connection& connection_;
  const char* sql_;
  std::unique_ptr<sqlite3_stmt, Finalize> handle_;
};

}  // namespace plover::host
