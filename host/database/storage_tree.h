#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/database/stream_content.h"

namespace plover::host {

// The storages and streams of a database. Each goes by the owner number of its parts, which is
// never given out twice; the root is kRootOwner.
class StorageTree {
 public:
  struct Node {
    Owner id = 0;
    Owner parent = 0;
    StorageElement element{};
    std::shared_ptr<StreamContent> content{};  // empty for a storage
  };

  explicit StorageTree(PartFile& file) : file_(file) {}

  bool Has(Owner id) const;
  // Null when there is none. A node is valid until the tree changes.
  const Node* Find(Owner parent, std::string_view name) const;
  std::vector<StorageElement> List(Owner parent) const;
  void Add(Owner parent, StorageElement element);
  // With all that it holds.
  void Remove(Owner id);

  // Whether any stream's bytes changed.
  bool HasChanges() const;
  HRESULT WriteChanges();
  void MarkSaved();
  // The tree's share of the catalog: the nodes.
  void Serialize(Archive& archive);

 private:
  void LoadNodes(Archive& archive, uint32_t count, Owner next_id);

  PartFile& file_;
  std::vector<Node> nodes_;  // in the order of their creation, which is that of their ids
  Owner next_id_ = kRootOwner + 1;
  std::vector<Owner> removed_;  // since the last save
};

}  // namespace plover::host
