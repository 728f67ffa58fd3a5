/*
 * Answers questions about files in the project folder and keeps the list of project databases in
 * the shared host state. Two rules turn names into paths: adding and removing go through
 * OutputPathOf, which always ends in the project folder, while the other methods that take a path
 * accept an absolute one through Resolve. List entries are compared as plain strings, so both
 * rules must spell a path alike.
 */
#include "host/services/project_files.h"

#include <algorithm>

#include "host/database/databases.h"
#include "platform/com/error_info.h"
#include "platform/files.h"

namespace plover::host {
namespace {

// The database in the project folder that has the title of `name`.
std::string OutputPathOf(const HostState& state, std::string_view name) {
  return state.ProjectFolder() + SplitPath(name).title + std::string(kDatabaseExtension);
}

class ProjectFiles : public Implements<IProjectFiles> {
 public:
  explicit ProjectFiles(SharedState state) : state_(std::move(state)) {}

  HRESULT get_Folder(BSTR* folder) override { return CopyOut(folder, state_->ProjectFolder()); }

  HRESULT GetUniqueFileName(const BSTR& title, uint32_t start, bool numbered, BSTR* path) override {
    const std::string base = state_->ProjectFolder() + title.ToUtf8();
    // 64 bits keep the increment from wrapping when `start` is the largest 32-bit value.
    uint64_t number = start;
    // A numbered name begins one past `start`: 0 tries base1, then base2. An unnumbered one tries
    // the bare base first, then base1 for a `start` of 0. The extension is added only for the
    // test, so the answer comes without it.
    std::string candidate = numbered ? base + std::to_string(++number) : base;
    while (plover::FileExists(candidate + std::string(kDatabaseExtension))) {
      candidate = base + std::to_string(++number);
    }
    return CopyOut(path, candidate);
  }

  HRESULT FileExists(const BSTR& path) override {
    return plover::FileExists(Resolve(path)) ? S_OK : S_FALSE;
  }

  HRESULT ResolveFileName(const BSTR& name, BSTR* path) override {
    return CopyOut(path, Resolve(name));
  }

  HRESULT DeleteFile(const BSTR& path) override {
    // The file goes first: if that fails, the database stays listed.
    RETURN_IF_FAILED(DeleteDatabase(Resolve(path)));
    std::erase(state_->project_databases, Resolve(path));
    return S_OK;
  }

  HRESULT AddDatabase(const BSTR& name) override {
    const std::string path = OutputPathOf(*state_, name.ToUtf8());
    if (!plover::FileExists(path)) return Fail(E_FILENOTFOUND, "there is no database " + path);
    std::vector<std::string>& listed = state_->project_databases;
    if (std::ranges::find(listed, path) == listed.end()) listed.push_back(path);
    return S_OK;
  }

  HRESULT RemoveDatabase(const BSTR& name) override {
    // Only the list changes, and a name that is not in it is no error.
    std::erase(state_->project_databases, OutputPathOf(*state_, name.ToUtf8()));
    return S_OK;
  }

 private:
  std::string Resolve(const BSTR& path) const { return ProjectPathOf(*state_, path.ToUtf8()); }

  SharedState state_;
};

}  // namespace

ComPtr<IProjectFiles> MakeProjectFiles(SharedState state) {
  return MakeObject<ProjectFiles>(std::move(state));
}

std::string ProjectPathOf(const HostState& state, std::string_view path) {
  const std::string native = NativePath(path);
  // The folder and the name are joined without a separator, so the folder has to end in one.
  return AbsolutePath(native.starts_with('/') ? native : state.ProjectFolder() + native);
}

}  // namespace plover::host
