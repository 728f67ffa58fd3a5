// Opening, creating and deleting databases. Every failure sets the error information.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hostapi/database.h"
#include "hostapi/results.h"
#include "platform/com/class_table.h"

namespace plover::host {

enum class OpenFor {
  kReading,  // changes nothing, and does not wait for a process that runs tasks
  kTasks,    // keeps other processes from running tasks on the file until it is let go
};

// Within one process, all objects for one file share their state.
HRESULT OpenDatabase(std::string_view path, OpenFor purpose, ComPtr<IComDatabase>* database);

// As `IComDatabase::CreateOutputDatabase`.
HRESULT CreateDatabase(std::string_view path, ComPtr<IStorage>* storage,
                       ComPtr<IComDatabase>* database);

// Notes the path of each database that `CreateDatabase` makes while it lives.
class CreationLog {
 public:
  CreationLog();
  CreationLog(const CreationLog&) = delete;
  CreationLog& operator=(const CreationLog&) = delete;
  ~CreationLog();

  std::vector<std::string> paths;
};

// Removes the file and what belongs to it, unless some process has the database open.
HRESULT DeleteDatabase(std::string_view path);

// The class object of CLSID_ComDatabase, whose objects open files for tasks.
ComPtr<IClassFactory> ComDatabaseFactory();

// The names of the stored results, oldest first.
HRESULT ListResults(IComDatabase& database, std::vector<std::string>* names);

// Loads the latest result of this name and attaches the database to it.
HRESULT LoadResult(IComDatabase& database, std::string_view name, ComPtr<IResults>* result);

struct HistoryLine {
  std::string label;  // empty for plain text
  std::string text;
};

struct HistoryEntry {
  std::string title;
  std::string time;  // local, "YYYY-MM-DD HH:MM:SS"
  std::vector<HistoryLine> lines;
};

// The entries, oldest first.
HRESULT ReadHistory(IComDatabase& database, std::vector<HistoryEntry>* entries);

}  // namespace plover::host
