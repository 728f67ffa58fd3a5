// The history is a stream that only grows, so a save writes no more of it than what is new.
#include "host/database/history.h"

#include <map>

#include "host/database/failures.h"
#include "host/database/storage.h"
#include "platform/date_time.h"

namespace plover::host {
namespace {

// The first note of an entry holds its title and time, each further one a line.
struct Note {
  uint64_t entry = 0;  // where the entry's first note stands in the stream
  BSTR label;
  BSTR text;

  void Serialize(Archive& archive) { archive.Transfer(entry, label, text); }
};

HRESULT AppendNote(const DatabaseHandle& database, Note note) {
  const ComPtr<IStream> stream =
      OpenContent(database, database->history(), StorageAccess::kReadWrite);
  Archive archive(*stream, Archive::Mode::kStore);
  archive.Check(stream->Seek(0, SeekOrigin::kEnd, nullptr));
  note.Serialize(archive);
  return archive.status();
}

class Entry : public Implements<IHistoryEntry> {
 public:
  Entry(DatabaseHandle database, uint64_t start) : database_(std::move(database)), start_(start) {}

  HRESULT AddItem(const BSTR& label, const BSTR& value) override {
    return AppendNote(database_, {start_, label, value});
  }
  HRESULT AddText(const BSTR& text) override { return AddItem({}, text); }

 private:
  DatabaseHandle database_;
  uint64_t start_;
};

class History : public Implements<IDatabaseHistory> {
 public:
  explicit History(DatabaseHandle database) : database_(std::move(database)) {}

  HRESULT AddEntry(const BSTR& title, ComPtr<IUnknown>* entry) override {
    if (!entry) return E_POINTER;
    // An entry knows its place in the stream, which is only its own while no other process writes.
    DatabaseHandle held;
    RETURN_IF_FAILED(database_->ShareHold(&held));
    const uint64_t start = held->history()->size();
    RETURN_IF_FAILED(AppendNote(held, {start, title, FormatLocalTime("%Y-%m-%d %H:%M:%S")}));
    return Query(MakeObject<Entry>(held, start), entry);
  }

 private:
  DatabaseHandle database_;
};

}  // namespace

ComPtr<IDatabaseHistory> OpenHistory(DatabaseHandle database) {
  return MakeObject<History>(std::move(database));
}

HRESULT ReadHistory(IComDatabase& object, std::vector<HistoryEntry>* entries) {
  DatabaseHandle database;
  RETURN_IF_FAILED(DatabaseOf(&object, &database));
  const ComPtr<IStream> stream = OpenContent(database, database->history(), StorageAccess::kRead);
  Archive archive(*stream, Archive::Mode::kLoad);
  std::vector<HistoryEntry> read;
  std::map<uint64_t, size_t> index_by_start;
  for (uint64_t position = 0; position < database->history()->size();) {
    Note note;
    note.Serialize(archive);
    RETURN_IF_FAILED(archive.status() == E_FAIL ? FailAsDamaged(database->path())
                                                : archive.status());
    if (note.entry == position) {
      index_by_start[position] = read.size();
      read.push_back({note.label.ToUtf8(), note.text.ToUtf8(), {}});
    } else if (const auto index = index_by_start.find(note.entry); index != index_by_start.end()) {
      read[index->second].lines.push_back({note.label.ToUtf8(), note.text.ToUtf8()});
    } else {
      return FailAsDamaged(database->path());
    }
    RETURN_IF_FAILED(stream->Seek(0, SeekOrigin::kCurrent, &position));
  }
  return CopyOut(entries, std::move(read));
}

}  // namespace plover::host
