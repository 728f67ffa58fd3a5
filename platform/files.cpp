#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/com/error_info.h"

namespace plover {

PathParts SplitPath(std::string_view path) {
  const size_t name_start = path.find_last_of("/\\") + 1;
  const std::string_view name = path.substr(name_start);
  const size_t dot = std::min(name.rfind('.'), name.size());
  return {std::string(path.substr(0, name_start)), std::string(name.substr(0, dot)),
          std::string(name.substr(dot))};
}

std::string NativePath(std::string_view path) {
  std::string native(path);
  std::ranges::replace(native, '\\', '/');
  return native;
}

std::string AbsolutePath(std::string_view path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(NativePath(path), error);
  if (error) return NativePath(path);

  std::filesystem::path resolved;
  for (const std::filesystem::path& step : absolute) {
    resolved /= step;
    if (step == "..") resolved = std::filesystem::canonical(resolved, error);
    if (error) return absolute;
  }
  return resolved.lexically_normal();
}

bool FileExists(std::string_view path) {
  struct stat status {};
  return lstat(NativePath(path).c_str(), &status) == 0;
}

HRESULT RemoveFile(std::string_view path) {
  if (unlink(NativePath(path).c_str()) == 0) return S_OK;
  const int error_number = errno;
  return FailWithErrno(error_number, "cannot delete " + std::string(path));
}

HRESULT StatusFromErrno(int error_number) {
  switch (error_number) {
    case ENOENT:
      return E_FILENOTFOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
      return E_PATHNOTFOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return E_ACCESSDENIED;
    case EEXIST:
      return E_FILEEXISTS;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return E_DISKFULL;
    case ENOMEM:
      return E_OUTOFMEMORY;
    default:
      return E_FAIL;
  }
}

HRESULT FailWithErrno(int error_number, std::string_view action) {
  return Fail(StatusFromErrno(error_number),
              std::string(action) + ": " + std::generic_category().message(error_number));
}

}  // namespace plover
