/*
 * Offers the elements of a database's `StorageTree` as storages and streams. A `Storage` holds
 * only the shared database, the id of its element and its access, and looks names up in the tree
 * at each call, so all storages of a database see the same state. Creating adds a node and then
 * opens it by name. Only the root, which has no node of its own, saves the database or hands it
 * out.
 */
#include "host/database/storage.h"

#include "platform/com/error_info.h"

namespace plover::host {
namespace {

using Kind = StorageElement::Kind;
using Node = StorageTree::Node;

class Storage : public Implements<IStorage, IDatabaseHolder> {
 public:
  Storage(DatabaseHandle database, Owner id, StorageAccess access)
      : database_(std::move(database)), id_(id), access_(access) {}

  HRESULT CreateStream(std::string_view name, ComPtr<IStream>* stream) override {
    RETURN_IF_FAILED(Create(name, Kind::kStream));
    return OpenStream(name, access_, stream);
  }

  HRESULT OpenStream(std::string_view name, StorageAccess access,
                     ComPtr<IStream>* stream) override {
    const Node* node = nullptr;
    RETURN_IF_FAILED(Open(name, Kind::kStream, access, &node));
    return CopyOut(stream, OpenContent(database_, node->content, access));
  }

  HRESULT CreateStorage(std::string_view name, ComPtr<IStorage>* storage) override {
    RETURN_IF_FAILED(Create(name, Kind::kStorage));
    return OpenStorage(name, access_, storage);
  }

  HRESULT OpenStorage(std::string_view name, StorageAccess access,
                      ComPtr<IStorage>* storage) override {
    const Node* node = nullptr;
    RETURN_IF_FAILED(Open(name, Kind::kStorage, access, &node));
    return CopyOut(storage, MakeObject<Storage>(database_, node->id, access));
  }

  HRESULT DestroyElement(std::string_view name) override {
    RETURN_IF_FAILED(CheckWritable(access_));
    const Node* node = tree().Find(id_, name);
    if (!node) return STG_E_FILENOTFOUND;
    // Everything below the element goes too. Storages still open on it keep an id that no longer
    // exists, which `CheckExists` reports.
    tree().Remove(node->id);
    return S_OK;
  }

  HRESULT EnumElements(std::vector<StorageElement>* elements) override {
    return CopyOut(elements, tree().List(id_));
  }

  // Below the root nothing is saved here; the changes wait for the root's commit.
  HRESULT Commit() override { return id_ == kRootOwner ? database_->Save() : CheckExists(); }

  HRESULT GetHandle(DatabaseHandle* database) override {
    if (id_ == kRootOwner) return CopyOut(database, database_);
    return Fail(E_INVALIDARG, "the storage is not the root of " + database_->path());
  }

 private:
  StorageTree& tree() const { return database_->tree(); }

  HRESULT CheckExists() const {
    if (tree().Has(id_)) return S_OK;
    return Fail(E_UNEXPECTED, "the storage was removed from " + database_->path());
  }

  HRESULT Create(std::string_view name, Kind kind) {
    RETURN_IF_FAILED(CheckWritable(access_));
    // A child added to a removed storage would have no parent in the tree, and
    // `StorageTree::LoadNodes` refuses such a node.
    RETURN_IF_FAILED(CheckExists());
    // A name is taken whatever the kind: a stream "A" keeps out a storage "A".
    if (tree().Find(id_, name)) return STG_E_FILEALREADYEXISTS;
    tree().Add(id_, {std::string(name), kind});
    return S_OK;
  }

  HRESULT Open(std::string_view name, Kind kind, StorageAccess access, const Node** node) const {
    *node = tree().Find(id_, name);
    if (!*node || (*node)->element.kind != kind) return STG_E_FILENOTFOUND;
    // An element cannot be opened for writing through a storage that is read-only.
    return access == StorageAccess::kRead ? S_OK : CheckWritable(access_);
  }

  DatabaseHandle database_;
  Owner id_;
  StorageAccess access_;
};

}  // namespace

HRESULT DatabaseOf(IUnknown* object, DatabaseHandle* database) {
  const auto holder = As<IDatabaseHolder>(object);
  if (!holder) return Fail(E_INVALIDARG, "the object belongs to no database");
  // A storage below the root has the interface too, but refuses.
  return holder->GetHandle(database);
}

ComPtr<IStorage> OpenRootStorage(DatabaseHandle database) {
  return MakeObject<Storage>(std::move(database), kRootOwner, StorageAccess::kReadWrite);
}

}  // namespace plover::host
