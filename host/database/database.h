#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/database/databases.h"
#include "host/database/record_table.h"
#include "host/database/storage_tree.h"
#include "platform/com/running_objects.h"

namespace plover::host {

class Database;

// Keeps a database open. One that was made for tasks, and every copy of it, also keeps other
// processes from running tasks on it.
using DatabaseHandle = std::shared_ptr<Database>;

// What all objects for one file share. The catalog, one part of the file, says what it holds.
class Database : public std::enable_shared_from_this<Database> {
 public:
  static HRESULT Open(std::string_view path, OpenFor purpose, DatabaseHandle* database);
  // An unfinished database, held for tasks.
  static HRESULT Create(std::string_view path, DatabaseHandle* database);

  explicit Database(LockedFile file) : file_(std::move(file)) {}

  const std::string& path() const { return file_.path(); }
  RecordTable& records() { return records_; }
  StorageTree& tree() { return tree_; }
  const std::shared_ptr<StreamContent>& history() const { return history_; }
  std::string& control_amount_field() { return control_amount_field_; }
  const ComPtr<IOrdoMergedDocument>& document() const { return document_; }

  // Waits for other processes, and takes in what they have saved.
  HRESULT HoldForTasks(DatabaseHandle* database);
  // A share in the hold that this process has already; a failure when it has none.
  HRESULT ShareHold(DatabaseHandle* database);
  // Finishes an unfinished database. After a failure the changes are still pending.
  HRESULT Save();
  // Removes the file of a database whose making has failed, and leaves the error information as it
  // is.
  void Discard();

 private:
  class TaskHold;

  HRESULT TakeHold(DatabaseHandle* database);
  void Publish();
  HRESULT LoadCatalog();
  void SerializeCatalog(Archive& archive);
  HRESULT WriteChanges(const Bytes& catalog);

  PartFile file_;
  RecordTable records_{file_};
  StorageTree tree_{file_};
  std::shared_ptr<StreamContent> history_ = std::make_shared<StreamContent>(file_, kHistoryOwner);
  std::string control_amount_field_;
  Bytes saved_catalog_;

  std::weak_ptr<TaskHold> hold_;
  ComPtr<IOrdoMergedDocument> document_;
  std::optional<RunningObjectEntry> running_;
};

}  // namespace plover::host
