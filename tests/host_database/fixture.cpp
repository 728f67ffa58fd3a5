/*
 * Wraps an open database so that a test reaches its root storage, data file and schema through one
 * object, and fills it with sample content. Results and history entries are added to the open
 * object and are left unsaved until the caller commits `root`. The helpers below the class create
 * or open such a database and move bytes through streams.
 */
#include "tests/host_database/fixture.h"

#include <array>

#include "hostapi/history.h"
#include "hostapi/result_storage.h"

namespace plover::test {

Opened::Opened(ComPtr<IComDatabase> object)
    : database(std::move(object)), services(As<IDatabaseServices>(database)) {
  const auto access = As<INativeDataAccess>(database);
  // Thrown because `access` is dereferenced below and a fatal gtest assertion cannot be used in a
  // constructor.
  if (!access) throw std::runtime_error("the database is not open");
  EXPECT_OK(database->GetTopStorage(&root));
  EXPECT_OK(access->GetDataFile(&file));
  EXPECT_OK(access->GetSchema(&schema));
}

std::unique_ptr<clDataRecord> Opened::NewRecord() const {
  std::unique_ptr<clDataRecord> record;
  EXPECT_OK(file->CreateRecord(&record));
  return record;
}

HRESULT Opened::AddResult(std::string_view name, size_t size) const {
  ComPtr<IStorage> results;
  // The first result creates the common container; later ones find it there and open it.
  if (Failed(root->CreateStorage(ResultStorage::kResults, &results))) {
    RETURN_IF_FAILED(
        root->OpenStorage(ResultStorage::kResults, StorageAccess::kReadWrite, &results));
  }
  ComPtr<IStorage> storage;
  // A fresh GUID names the storage, so several results may have the same `result_name`.
  RETURN_IF_FAILED(results->CreateStorage(StringFromGuid(CreateGuid()), &storage));
  ComPtr<IStream> stream;
  RETURN_IF_FAILED(storage->CreateStream(ResultStorage::kResultStream, &stream));

  Archive archive(*stream, Archive::Mode::kStore);
  CLSID result_class;
  BSTR version = "1";
  archive.Transfer(result_class, version);
  ResultBaseBlock block;
  block.result_name = name;
  block.SaveBaseBlock(archive);
  // The filler bypasses the archive and follows the base block; Check passes the outcome of this
  // write on to the returned status.
  archive.Check(WriteBytes(*stream, std::string(size, 'x')));
  return archive.status();
}

HRESULT Opened::AddHistory(std::string_view title) const {
  ComPtr<IUnknown> history;
  RETURN_IF_FAILED(database->GetIDatabaseHistory(&history));
  ComPtr<IUnknown> entry;
  return As<IDatabaseHistory>(history)->AddEntry(title, &entry);
}

std::vector<std::string> Opened::Results() const {
  std::vector<std::string> names;
  EXPECT_OK(host::ListResults(*database, &names));
  return names;
}

Opened CreateOutput(std::string_view path) {
  ComPtr<IStorage> storage;
  ComPtr<IComDatabase> database;
  EXPECT_OK(host::CreateDatabase(path, &storage, &database));
  return Opened(database);
}

Opened OpenForReading(std::string_view path) {
  ComPtr<IComDatabase> database;
  EXPECT_OK(host::OpenDatabase(path, host::OpenFor::kReading, &database));
  return Opened(database);
}

std::string NumberedCsv(int count) {
  std::string csv = "KEY,VALUE\n";
  // Counts from 0: NumberedCsv(2) ends in "K0,0\nK1,1\n".
  for (int i = 0; i < count; ++i) csv += 'K' + std::to_string(i) + ',' + std::to_string(i) + '\n';
  return csv;
}

HRESULT WriteBytes(IStream& stream, std::string_view bytes) {
  return stream.Write(std::as_bytes(std::span(bytes)));
}

HRESULT ReadToEnd(IStream& stream, std::string* bytes) {
  std::array<char, 5000> buffer{};
  // A short read ends the loop. 12000 bytes arrive as 5000, 5000 and 2000; exactly 5000 take a
  // second read that yields 0.
  for (size_t count = buffer.size(); count == buffer.size();) {
    RETURN_IF_FAILED(stream.Read(std::as_writable_bytes(std::span(buffer)), &count));
    bytes->append(buffer.data(), count);
  }
  return S_OK;
}

}  // namespace plover::test
