/*
 * Answers questions about files by first looking for the host's project folder in the path.
 * FindInProject returns the host's file service together with the rest of the path, or nothing,
 * and the callers then choose between that service and the file system. The service is fetched
 * anew on each call, so no state is shared.
 */
#include "framework/host_files.h"

#include <optional>

#include "framework/app_error_record.h"
#include "framework/host_application.h"
#include "framework/strings.h"
#include "platform/com/class_table.h"
#include "platform/files.h"

namespace plover {
namespace {

// Null when the host cannot be asked.
ComPtr<IProjectFiles> ProjectFiles() {
  ComPtr<IApplicationState> state;
  ComPtr<IProjectFiles> files;
  if (Failed(CoCreateInstance(CLSID_ConfigureOrdo, &state))) return nullptr;
  return Succeeded(state->GetProjectFiles(&files)) ? files : nullptr;
}

struct PlaceInProject {
  ComPtr<IProjectFiles> files;
  std::string below_folder;
};

// Nothing comes back when there is no service, when it cannot name its folder, or when the path
// does not hold that folder.
std::optional<PlaceInProject> FindInProject(const std::string& path) {
  const ComPtr<IProjectFiles> files = ProjectFiles();
  BSTR answer;
  if (!files || Failed(files->get_Folder(&answer))) return std::nullopt;
  const std::string folder = answer.ToUtf8();
  const size_t at = path.find(folder);
  if (at == std::string::npos) return std::nullopt;

  std::string rest = path.substr(at + folder.size());
  // One separator is dropped, so with the folder "C:\Work" the path "C:\Work\Sub\a.txt" gives
  // "Sub\a.txt". A folder that ends in a separator leaves none to drop.
  if (rest.starts_with('/') || rest.starts_with('\\')) rest.erase(0, 1);
  return PlaceInProject{files, rest};
}

}  // namespace

std::string GetDatabaseFileExtension() { return std::string(kDatabaseExtension); }

bool IsValidFileName(std::string_view name) {
  return name.find_first_of(LoadString(text::kForbiddenCharacters)) == std::string_view::npos;
}

bool HostFileExists(const std::string& path) {
  const auto place = FindInProject(path);
  // Only S_OK means that the file exists; S_FALSE and failures both count as absent.
  return place ? place->files->FileExists(path) == S_OK : FileExists(path);
}

std::string HostRelativeName(const std::string& path) {
  // An unknown run mode counts as desktop, which leaves the path whole.
  if (HostRunMode().value_or(RunMode::kDesktop) == RunMode::kDesktop) return path;
  const auto place = FindInProject(path);
  return place ? place->below_folder : path;
}

std::string HostUniqueFileName(const std::string& folder, const std::string& title,
                               const std::string& extension, uint32_t start, bool numbered) {
  if (folder.empty()) return {};
  const std::string ending = extension.empty() ? "" : '.' + extension;

  if (const auto place = FindInProject(folder)) {
    BSTR name;
    // If the service fails, the search below takes over.
    if (Succeeded(place->files->GetUniqueFileName(title, start, numbered, &name))) {
      return name.ToUtf8() + ending;
    }
  }
  // The parts are joined as they are, so `folder` must end with its separator.
  const std::string stem = folder + title;
  if (!numbered && !HostFileExists(stem + ending)) return stem + ending;
  // With `start` 0 the first try is the title followed by 1. The 64-bit counter goes on past the
  // largest `start`, where a 32-bit one would wrap to 0.
  for (uint64_t number = uint64_t{start} + 1;; ++number) {
    std::string candidate = (stem + std::to_string(number)).append(ending);
    if (!HostFileExists(candidate)) return candidate;
  }
}

HRESULT HostDeleteFile(const std::string& path, std::string& message) {
  message.clear();
  HRESULT status = S_OK;
  // Inside the project the service alone decides: when it refuses, the file system is not tried.
  if (const auto place = FindInProject(path)) {
    status = place->files->DeleteFile(path);
  } else if (Failed(RemoveFile(path))) {
    status = MessageHResult(text::kCannotDeleteFile);
  }
  if (Failed(status)) message = FormatString(text::kCannotDeleteFile, {HostRelativeName(path)});
  return status;
}

HRESULT HostRegisterDatabase(const std::string& path) {
  const ComPtr<IProjectFiles> files = ProjectFiles();
  // Without a host or a path there is no list to change, and that counts as success.
  return files && !path.empty() ? files->AddDatabase(path) : S_OK;
}

HRESULT HostUnregisterDatabase(const std::string& path) {
  const ComPtr<IProjectFiles> files = ProjectFiles();
  return files && !path.empty() ? files->RemoveDatabase(path) : S_OK;
}

}  // namespace plover
