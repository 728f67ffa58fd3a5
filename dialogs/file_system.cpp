/*
 * Takes paths apart with SplitPath and joins the pieces that a dialog shows. A name such as
 * ".profile" arrives as an extension without a title; it then counts as the title and has no
 * extension.
 */
#include "dialogs/file_system.h"

#include "platform/files.h"

namespace plover {

std::string clFileSystem::GetFileName(std::string_view path) {
  const PathParts parts = SplitPath(path);
  return parts.title + parts.extension;
}

std::string clFileSystem::GetFileExtension(std::string_view path) {
  const PathParts parts = SplitPath(path);
  return parts.title.empty() || parts.extension.empty() ? "" : parts.extension.substr(1);
}

std::string clFileSystem::GetFileTitle(std::string_view path) {
  const PathParts parts = SplitPath(path);
  return parts.title.empty() ? parts.extension : parts.title;
}

}  // namespace plover
