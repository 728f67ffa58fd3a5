/*
 * Keeps the storages and streams of a database as a flat list of nodes, each with the id of its
 * parent. New ids only grow, so the list stays sorted by id with parents before children; `Has`,
 * `Remove` and `LoadNodes` depend on that. `WriteChanges` belongs inside a commit, and `MarkSaved`
 * after the commit has succeeded.
 */
#include "host/database/storage_tree.h"

#include <algorithm>
#include <set>

namespace plover::host {
namespace {

void SerializeNode(Archive& archive, PartFile& file, StorageTree::Node& node) {
  archive.Transfer(node.id, node.parent, node.element.name, node.element.kind);
  // The content is made for the id just read, and has to exist before it can load itself.
  if (archive.IsLoading()) node.content = std::make_shared<StreamContent>(file, node.id);
  node.content->Serialize(archive);
}

}  // namespace

bool StorageTree::Has(Owner id) const {
  return id == kRootOwner || std::ranges::binary_search(nodes_, id, {}, &Node::id);
}

// The pointer leads into `nodes_`, so it is good only until the next `Add` or `Remove`.
const StorageTree::Node* StorageTree::Find(Owner parent, std::string_view name) const {
  const auto node = std::ranges::find_if(
      nodes_, [&](const Node& each) { return each.parent == parent && each.element.name == name; });
  return node == nodes_.end() ? nullptr : &*node;
}

std::vector<StorageElement> StorageTree::List(Owner parent) const {
  std::vector<StorageElement> elements;
  for (const Node& node : nodes_) {
    if (node.parent == parent) elements.push_back(node.element);
  }
  return elements;
}

void StorageTree::Add(Owner parent, StorageElement element) {
  const Owner id = next_id_++;
  nodes_.push_back({id, parent, std::move(element), std::make_shared<StreamContent>(file_, id)});
}

// A parent comes before its children, so one pass finds them at any depth.
void StorageTree::Remove(Owner id) {
  // Removing 4, with 5 inside it and 6 inside 5: 5 joins because of 4, then 6 because of 5.
  std::set<Owner> going{id};
  for (const Node& node : nodes_) {
    if (going.contains(node.parent)) going.insert(node.id);
  }
  std::erase_if(nodes_, [&](const Node& node) { return going.contains(node.id); });
  removed_.insert(removed_.end(), going.begin(), going.end());
}

bool StorageTree::HasChanges() const {
  return std::ranges::any_of(nodes_, [](const Node& node) { return node.content->HasChanges(); });
}

// `removed_` is kept, as the commit can still fail and the removals then have to be made again.
HRESULT StorageTree::WriteChanges() {
  for (const Owner id : removed_) RETURN_IF_FAILED(file_.RemoveAll(id));
  for (const Node& node : nodes_) RETURN_IF_FAILED(node.content->WriteChanges());
  return S_OK;
}

void StorageTree::MarkSaved() {
  removed_.clear();
  for (const Node& node : nodes_) node.content->MarkSaved();
}

void StorageTree::Serialize(Archive& archive) {
  Owner next_id = next_id_;
  auto count = static_cast<uint32_t>(nodes_.size());
  // The next id is saved too, so that ids of removed elements are not given out again.
  archive.Transfer(next_id, count);
  if (archive.IsLoading()) return LoadNodes(archive, count, next_id);
  for (Node& node : nodes_) SerializeNode(archive, file_, node);
}

void StorageTree::LoadNodes(Archive& archive, uint32_t count, Owner next_id) {
  nodes_.clear();
  removed_.clear();
  Owner last_id = kRootOwner;
  while (nodes_.size() < count && archive.ok()) {
    Node node;
    SerializeNode(archive, file_, node);
    // Ids have to rise from above the root's, and the parent has to be loaded already: 4, 6, 5
    // fails at 5. So no node can be its own ancestor.
    if (node.id <= last_id || !Has(node.parent)) archive.Check(E_INVALIDDATA);
    last_id = node.id;
    if (archive.ok()) nodes_.push_back(std::move(node));
  }
  // Otherwise `Add` could give out an id that is in use.
  if (next_id <= last_id) archive.Check(E_INVALIDDATA);
  if (archive.ok()) next_id_ = next_id;
}

}  // namespace plover::host
