#pragma once

#include "platform/com/bstr.h"
#include "platform/com/unknown.h"

namespace plover {

// The files of the host's current project. A relative path is taken from its folder.
struct IProjectFiles : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{D0589A70-B0A3-479C-BC32-052296865325}");

  // The project folder, ending in a separator.
  virtual HRESULT get_Folder(BSTR* folder) = 0;
  // The path, without extension, of a database that the project does not have yet: the title
  // itself unless `numbered`, else the title followed by the first free number above `start`.
  virtual HRESULT GetUniqueFileName(const BSTR& title, uint32_t start, bool numbered,
                                    BSTR* path) = 0;
  // S_OK when the file exists, else S_FALSE.
  virtual HRESULT FileExists(const BSTR& path) = 0;
  // The absolute path of a file name.
  virtual HRESULT ResolveFileName(const BSTR& name, BSTR* path) = 0;
  // Refuses to delete a database that is open.
  virtual HRESULT DeleteFile(const BSTR& path) = 0;
  // Lists a database in the project. Only the title of `name` counts, as when it was created.
  virtual HRESULT AddDatabase(const BSTR& name) = 0;
  // Takes it off the list again; the file stays.
  virtual HRESULT RemoveDatabase(const BSTR& name) = 0;
};

}  // namespace plover
