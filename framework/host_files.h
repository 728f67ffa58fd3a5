// Files that may belong to the host's project. Inside the project folder the host's file service
// is asked; outside it, and without a host, the file system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/hresult.h"

namespace plover {

// With its dot.
std::string GetDatabaseFileExtension();

// Whether a name, without folder, is free of the characters that no file name may hold.
bool IsValidFileName(std::string_view name);

bool HostFileExists(const std::string& path);

// The path as the user knows it: without the project folder, unless the user works on local files.
std::string HostRelativeName(const std::string& path);

// The path of a file that does not exist yet: the title itself unless `numbered`, else the title
// followed by the first free number above `start`. `extension` has no dot. Empty without a folder.
std::string HostUniqueFileName(const std::string& folder, const std::string& title,
                               const std::string& extension, uint32_t start, bool numbered);

// `message` receives the text for the user when the file stays.
HRESULT HostDeleteFile(const std::string& path, std::string& message);

// Lists a database in the project, or takes it off the list.
HRESULT HostRegisterDatabase(const std::string& path);
HRESULT HostUnregisterDatabase(const std::string& path);

}  // namespace plover
