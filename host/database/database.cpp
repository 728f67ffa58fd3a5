/*
 * Opens, creates and saves database files, with one shared Database for each file that is open in
 * this process. Open finds it by the identity of the file, or loads the catalog and publishes a
 * new one. Readers own the database directly, while tasks own a hold that keeps the file locked
 * until their last handle goes. Save needs such a hold as soon as there is something to write.
 */
#include "host/database/database.h"

#include <map>

#include "host/database/document.h"
#include "host/database/failures.h"
#include "platform/files.h"
#include "platform/memory_stream.h"

namespace plover::host {
namespace {

constexpr uint32_t kFormatVersion = 1;
constexpr uint32_t kCatalogPart = 0;

// Weak, so that being listed keeps no database open. The key is the file and not its path, so two
// paths to one file meet in one entry.
std::map<FileId, std::weak_ptr<Database>> open_databases;

DatabaseHandle FindOpen(FileId id) {
  std::erase_if(open_databases, [](const auto& entry) { return entry.second.expired(); });
  const auto entry = open_databases.find(id);
  return entry == open_databases.end() ? nullptr : entry->second.lock();
}

}  // namespace

// What the handles for tasks own in place of the database itself.
class Database::TaskHold {
 public:
  explicit TaskHold(DatabaseHandle database) : database_(std::move(database)) {}
  TaskHold(const TaskHold&) = delete;
  TaskHold& operator=(const TaskHold&) = delete;
  // Runs when the last handle for tasks is gone. The member below keeps the database alive until
  // then, even if no reader has it.
  ~TaskHold() { database_->file_.file().UnlockForTasks(); }

 private:
  DatabaseHandle database_;
};

HRESULT Database::Open(std::string_view path, OpenFor purpose, DatabaseHandle* database) {
  // Opened even if the database is already listed, because the identity comes from the open file.
  LockedFile file;
  RETURN_IF_FAILED(file.Open(AbsolutePath(path)));
  DatabaseHandle opened = FindOpen(file.id());
  if (!opened) {
    opened = std::make_shared<Database>(std::move(file));
    RETURN_IF_FAILED(opened->file_.Open());
    RETURN_IF_FAILED(opened->LoadCatalog());
    // Only now, so a file that failed to load is not found by the next opening.
    opened->Publish();
  }
  // Also asked of a shared database, since Create publishes one before anything has been saved to
  // it.
  if (!opened->file_.finished()) return FailAsNoDatabase(opened->path());
  return purpose == OpenFor::kTasks ? opened->HoldForTasks(database) : CopyOut(database, opened);
}

HRESULT Database::Create(std::string_view path, DatabaseHandle* database) {
  LockedFile file;
  RETURN_IF_FAILED(file.Create(AbsolutePath(path)));
  const auto created = std::make_shared<Database>(std::move(file));
  HRESULT status = created->file_.Start();
  if (Succeeded(status)) status = created->TakeHold(database);
  if (Failed(status)) {
    created->Discard();
    return status;
  }
  created->Publish();
  return S_OK;
}

HRESULT Database::HoldForTasks(DatabaseHandle* database) {
  if (!hold_.expired()) return ShareHold(database);
  DatabaseHandle held;
  RETURN_IF_FAILED(TakeHold(&held));
  // What was read before the lock may be out of date by now, so the catalog is read again under
  // it.
  RETURN_IF_FAILED(LoadCatalog());
  return CopyOut(database, std::move(held));
}

HRESULT Database::ShareHold(DatabaseHandle* database) {
  const std::shared_ptr<TaskHold> hold = hold_.lock();
  if (!hold) return Fail(E_ACCESSDENIED, "the database " + path() + " is open for reading only");
  // This handle points to the database but counts as an owner of the hold, so copies of it prolong
  // the lock.
  return CopyOut(database, DatabaseHandle(hold, this));
}

HRESULT Database::Save() {
  // Comes first, so that the catalog made below covers the records still waiting to be written.
  RETURN_IF_FAILED(records_.Flush());
  const auto catalog = MakeObject<MemoryStream>();
  Archive archive(*catalog, Archive::Mode::kStore);
  SerializeCatalog(archive);
  RETURN_IF_FAILED(archive.status());
  // Without changes no hold is needed, so saving also succeeds on a database opened for reading.
  if (catalog->bytes() == saved_catalog_ && !tree_.HasChanges()) return S_OK;

  DatabaseHandle held;
  // Fails for readers, and otherwise keeps the lock until the commit is over.
  RETURN_IF_FAILED(ShareHold(&held));
  RETURN_IF_FAILED(file_.Commit([&] { return WriteChanges(catalog->bytes()); }));
  // Marked only after the commit, so after a failure the next Save still sees the changes.
  saved_catalog_ = catalog->bytes();
  tree_.MarkSaved();
  history_->MarkSaved();
  return S_OK;
}

// Nobody else can have deleted or replaced the file, since it is still open.
void Database::Discard() { unlink(path().c_str()); }

HRESULT Database::TakeHold(DatabaseHandle* database) {
  RETURN_IF_FAILED(file_.file().LockForTasks());
  const auto hold = std::make_shared<TaskHold>(shared_from_this());
  // The member is weak; the local `hold` keeps the lock until ShareHold has made a handle.
  hold_ = hold;
  return ShareHold(database);
}

void Database::Publish() {
  open_databases[file_.file().id()] = weak_from_this();
  document_ = MakeDocument(shared_from_this());
  running_.emplace(path(), document_.get());
}

HRESULT Database::LoadCatalog() {
  RETURN_IF_FAILED(file_.Read(kCatalogOwner, kCatalogPart, &saved_catalog_));
  // Must exist before the catalog is read, because that fills it in.
  history_ = std::make_shared<StreamContent>(file_, kHistoryOwner);
  const auto catalog = MakeObject<MemoryStream>(std::make_shared<Bytes>(saved_catalog_));
  Archive archive(*catalog, Archive::Mode::kLoad);
  SerializeCatalog(archive);
  // This status is how SerializeCatalog reports a different version; other failures count as
  // damage.
  if (archive.status() == E_NOTIMPL) {
    return Fail(E_INVALIDDATA, "the database " + path() + " has a format of another version");
  }
  return archive.ok() ? S_OK : FailAsDamaged(path());
}

// Serves for loading and storing alike, so the order of these calls is the file format. When
// storing, the version cannot differ.
void Database::SerializeCatalog(Archive& archive) {
  uint32_t version = kFormatVersion;
  archive.Transfer(version);
  if (version != kFormatVersion) return archive.Check(E_NOTIMPL);
  records_.Serialize(archive);
  archive.Transfer(control_amount_field_);
  history_->Serialize(archive);
  tree_.Serialize(archive);
}

HRESULT Database::WriteChanges(const Bytes& catalog) {
  RETURN_IF_FAILED(tree_.WriteChanges());
  RETURN_IF_FAILED(history_->WriteChanges());
  return file_.Write(kCatalogOwner, kCatalogPart, catalog);
}

}  // namespace plover::host
