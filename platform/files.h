// Paths and files. Both "/" and "\" separate folders.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/hresult.h"

namespace plover {

// Joined, the three parts give the path again.
struct PathParts {
  std::string folder;     // with its last separator
  std::string title;      // the file name up to its last "."
  std::string extension;  // with its "."
};

PathParts SplitPath(std::string_view path);

// The path as the operating system takes it: with "/" throughout.
std::string NativePath(std::string_view path);
// The native path from the root, without "." and "..". As for the operating system, ".." behind a
// link is the parent of the link's target; a ".." that leads nowhere stays, and so fails when used.
std::string AbsolutePath(std::string_view path);

// Whether the name is taken, be it by a folder or by a link that leads nowhere.
bool FileExists(std::string_view path);
// A failure sets the error information.
HRESULT RemoveFile(std::string_view path);

// The status for an errno value.
HRESULT StatusFromErrno(int error_number);
// Sets the error information to "<action>: <reason>" and returns the status for the errno value.
HRESULT FailWithErrno(int error_number, std::string_view action);

}  // namespace plover
