// What the tests of the database have in common.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hostapi/data_access.h"
#include "hostapi/database_services.h"
#include "tests/support/child.h"
#include "tests/support/databases.h"
#include "tests/support/status.h"

namespace plover::test {

// A database object with what is reached through it.
struct Opened {
  explicit Opened(ComPtr<IComDatabase> object);
  explicit Opened(std::string_view path) : Opened(OpenForTasks(path)) {}

  std::unique_ptr<clDataRecord> NewRecord() const;
  // Stores a result that has a name and `size` further bytes, without saving.
  HRESULT AddResult(std::string_view name, size_t size = 0) const;
  HRESULT AddHistory(std::string_view title) const;
  std::vector<std::string> Results() const;

  ComPtr<IComDatabase> database;
  ComPtr<IDatabaseServices> services;
  ComPtr<IStorage> root;
  clDataFile* file = nullptr;
  clSchema* schema = nullptr;
};

Opened CreateOutput(std::string_view path);
Opened OpenForReading(std::string_view path);

// Records "K<n>,<n>" under the header "KEY,VALUE".
std::string NumberedCsv(int count);

HRESULT WriteBytes(IStream& stream, std::string_view bytes);
HRESULT ReadToEnd(IStream& stream, std::string* bytes);

}  // namespace plover::test
