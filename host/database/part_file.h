#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "host/database/locked_file.h"
#include "host/database/sqlite.h"

namespace plover::host {

using Bytes = std::vector<std::byte>;

// Whom a part belongs to. The elements of the storage tree follow the fixed owners.
using Owner = uint32_t;
inline constexpr Owner kCatalogOwner = 0;
inline constexpr Owner kRecordsOwner = 1;
inline constexpr Owner kHistoryOwner = 2;
inline constexpr Owner kRootOwner = 3;

// A database's file: numbered runs of bytes, each with a checksum, in one SQLite table.
//
// A new file is unfinished. It takes parts at any time and has no journal, since it has no earlier
// state to go back to; its first commit marks it as a database, after all else is on the disk.
class PartFile {
 public:
  explicit PartFile(LockedFile file) : file_(std::move(file)) {}
  PartFile(const PartFile&) = delete;
  PartFile& operator=(const PartFile&) = delete;

  // Refuses a file without the mark, or with anything but the one table that `Start` makes.
  HRESULT Open();
  // Starts an unfinished database in an empty file.
  HRESULT Start();

  LockedFile& file() { return file_; }
  const std::string& path() const { return file_.path(); }
  bool finished() const { return finished_; }

  // S_FALSE when there is no such part.
  HRESULT Find(Owner owner, uint32_t number);
  // A part that is missing or does not match its checksum is damage.
  HRESULT Read(Owner owner, uint32_t number, Bytes* content);
  // These two are for an unfinished file and for the changes of a commit.
  HRESULT Write(Owner owner, uint32_t number, std::span<const std::byte> content);
  HRESULT RemoveAll(Owner owner);
  // Makes all of the changes last, or none. An unfinished file does not recover from a failure.
  HRESULT Commit(const std::function<HRESULT()>& write_changes);

 private:
  HRESULT CheckMark() const;
  HRESULT CheckTable();
  HRESULT UseJournal();
  HRESULT Finish();
  HRESULT CheckIntact() const;
  HRESULT NoteOutcome(HRESULT status);

  LockedFile file_;
  Connection connection_;
  Statement select_{connection_, "SELECT checksum, content FROM parts WHERE id = ?"};
  Statement replace_{connection_, "REPLACE INTO parts (id, checksum, content) VALUES (?, ?, ?)"};
  Statement delete_{connection_, "DELETE FROM parts WHERE id BETWEEN ? AND ?"};
  bool finished_ = false;
  HRESULT ruin_ = S_OK;  // the failure that ended an unfinished file
  std::string ruin_text_;
};

}  // namespace plover::host
