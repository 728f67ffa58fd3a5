#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/database/database.h"

namespace plover::host {

// The results in a database, by name. One that is damaged has no name, and is in nobody's way.
class StoredResults {
 public:
  HRESULT Open(IComDatabase& database);

  // Fails when a result is damaged, rather than give a list that looks complete.
  HRESULT List(std::vector<std::string>* names) const;
  // The position of the first result of this name from `start` on; -1 for none.
  int32_t Find(std::string_view name, int32_t start) const;
  // These two take the latest result of the name.
  HRESULT Load(std::string_view name, ComPtr<IResults>* result) const;
  // As `IDatabaseServices::RemoveResult`.
  HRESULT Remove(std::string_view name);

 private:
  struct Entry {
    std::string element;
    std::optional<std::string> name;
  };

  HRESULT AddEntry(const std::string& element);
  const Entry* FindLatest(std::string_view name) const;
  HRESULT CheckAllSound() const;
  std::shared_ptr<StreamContent> StreamOf(const Entry& entry) const;
  HRESULT RecordAndSaveRemoval(std::string_view name) const;

  ComPtr<IComDatabase> object_;
  DatabaseHandle database_;
  ComPtr<IStorage> storage_;
  std::vector<Entry> entries_;
};

}  // namespace plover::host
