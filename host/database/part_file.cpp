#include "host/database/part_file.h"

#include <algorithm>
#include <limits>

#include "host/database/checksum.h"
#include "host/database/failures.h"

namespace plover::host {
namespace {

// The mark is SQLite's application id, which stands at a fixed place in the file's header.
constexpr std::string_view kMark = "PLVR";
constexpr size_t kMarkOffset = 68;
constexpr const char* kSetMark = "PRAGMA application_id = 0x504C5652";

// SQLite keeps this text in the file, where it is compared: changing it would lock out every file.
constexpr const char* kCreateTable =
    "CREATE TABLE parts (id INTEGER PRIMARY KEY, checksum INTEGER, content BLOB)";

int64_t PartId(Owner owner, uint32_t number) {
  return static_cast<int64_t>(uint64_t{owner} << 32 | number);
}

// The id counts, so that a sound part in the wrong place is noticed as well.
int64_t PartChecksum(int64_t id, std::span<const std::byte> content) {
  return static_cast<int64_t>(Checksum(content, static_cast<uint64_t>(id)));
}

}  // namespace

HRESULT PartFile::Open() {
  RETURN_IF_FAILED(CheckMark());
  finished_ = true;
  RETURN_IF_FAILED(connection_.Open(path()));
  connection_.SettleJournal();
  RETURN_IF_FAILED(CheckTable());
  return UseJournal();
}

HRESULT PartFile::Start() {
  RETURN_IF_FAILED(connection_.Open(path()));
  RETURN_IF_FAILED(connection_.Execute(
      "PRAGMA page_size = 16384; PRAGMA journal_mode = MEMORY; PRAGMA synchronous = FULL;"
      "PRAGMA cache_size = 32; BEGIN"));
  return connection_.Execute(kCreateTable);
}

HRESULT PartFile::Find(Owner owner, uint32_t number) {
  return select_.Run({PartId(owner, number)});
}

HRESULT PartFile::Read(Owner owner, uint32_t number, Bytes* content) {
  RETURN_IF_FAILED(CheckIntact());
  const int64_t id = PartId(owner, number);
  bool sound = false;
  RETURN_IF_FAILED(NoteOutcome(select_.Run({id}, [&] {
    const std::span<const std::byte> stored = select_.Blob(1);
    sound = select_.Integer(0) == PartChecksum(id, stored);
    if (sound) content->assign(stored.begin(), stored.end());
  })));
  return sound ? S_OK : FailAsDamaged(path());
}

HRESULT PartFile::Write(Owner owner, uint32_t number, std::span<const std::byte> content) {
  RETURN_IF_FAILED(CheckIntact());
  const int64_t id = PartId(owner, number);
  return NoteOutcome(replace_.Run({id, PartChecksum(id, content), content}));
}

HRESULT PartFile::RemoveAll(Owner owner) {
  RETURN_IF_FAILED(CheckIntact());
  return NoteOutcome(
      delete_.Run({PartId(owner, 0), PartId(owner, std::numeric_limits<uint32_t>::max())}));
}

HRESULT PartFile::Commit(const std::function<HRESULT()>& write_changes) {
  RETURN_IF_FAILED(CheckIntact());
  if (!finished_) {
    RETURN_IF_FAILED(NoteOutcome(write_changes()));
    return NoteOutcome(Finish());
  }
  HRESULT status = connection_.Execute("BEGIN IMMEDIATE");
  if (Succeeded(status)) status = write_changes();
  if (Succeeded(status)) status = connection_.Execute("COMMIT");
  if (Failed(status)) {
    connection_.RollBack();
    connection_.SettleJournal();
  }
  return status;
}

// Looked at before SQLite gets the file, which would take an empty one for a database.
HRESULT PartFile::CheckMark() const {
  std::string header;
  RETURN_IF_FAILED(file_.ReadStart(kMarkOffset + kMark.size(), &header));
  const bool marked = header.size() == kMarkOffset + kMark.size() && header.ends_with(kMark);
  return marked ? S_OK : FailAsNoDatabase(path());
}

// Another key, a generated column or an index would change what the statements do.
HRESULT PartFile::CheckTable() {
  Statement schema(connection_, "SELECT count(*), sql FROM sqlite_master");
  bool ours = false;
  RETURN_IF_FAILED(schema.Run({}, [&] {
    ours = schema.Integer(0) == 1 &&
           std::ranges::equal(schema.Blob(1),
                              std::as_bytes(std::span(std::string_view(kCreateTable))));
  }));
  if (ours) return S_OK;
  return Fail(E_INVALIDDATA, "the database " + path() +
                                 " was altered: its table is not the one that Plover writes");
}

// EXTRA also syncs the removal of the journal, which is the moment of the commit. The cache is
// small because a page is seldom needed twice.
HRESULT PartFile::UseJournal() {
  return connection_.Execute(
      "PRAGMA journal_mode = DELETE; PRAGMA synchronous = EXTRA; PRAGMA cache_size = 32");
}

HRESULT PartFile::Finish() {
  RETURN_IF_FAILED(connection_.Execute("COMMIT"));
  RETURN_IF_FAILED(connection_.Execute(kSetMark));
  RETURN_IF_FAILED(file_.SyncFolder());
  RETURN_IF_FAILED(UseJournal());
  finished_ = true;
  return S_OK;
}

HRESULT PartFile::CheckIntact() const { return Failed(ruin_) ? Fail(ruin_, ruin_text_) : S_OK; }

// After a failure SQLite may have dropped all that an unfinished file held. Were it to go on, a
// caller who missed the status could finish a database with a part of its records.
HRESULT PartFile::NoteOutcome(HRESULT status) {
  if (Succeeded(status)) return S_OK;
  if (finished_) return status;
  ruin_ = status;
  ruin_text_ = GetErrorInfo().value_or(ErrorInfo{"cannot write " + path()}).description;
  return CheckIntact();
}

}  // namespace plover::host
