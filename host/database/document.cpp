/*
 * Represents a database to tasks without keeping it open. The weak pointer is tried on each use,
 * while the path is copied at the start, so the name and the error text still work once the
 * database is gone.
 */
#include "host/database/document.h"

#include <filesystem>

#include "hostapi/status.h"
#include "platform/com/error_info.h"

namespace plover::host {
namespace {

class Document : public Implements<IOrdoMergedDocument, IOrdoDocument> {
 public:
  explicit Document(const DatabaseHandle& database)
      : database_(database), path_(database->path()) {}

  HRESULT get_SharedName(BSTR* name) override {
    // For "/data/run/a.db" this gives "run/a.db".
    return CopyOut(name, path_.parent_path().filename().string() + '/' + path_.filename().string());
  }

  HRESULT TaskOpened() override {
    if (!database_.expired()) return S_OK;
    return Fail(TASK_E_UNAVAILABLE, "the database " + path_.string() + " is closed");
  }

  // A result must not be lost because its task left the saving to the host.
  HRESULT TaskClosed(bool made_result) override {
    // The strong handle keeps the database alive until Save returns.
    const DatabaseHandle database = database_.lock();
    return made_result && database ? database->Save() : S_OK;
  }

 private:
  std::weak_ptr<Database> database_;
  std::filesystem::path path_;
};

}  // namespace

ComPtr<IOrdoMergedDocument> MakeDocument(const DatabaseHandle& database) {
  return MakeObject<Document>(database);
}

}  // namespace plover::host
