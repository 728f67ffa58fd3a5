#include "dialogs/file_system.h"

#include <gtest/gtest.h>

namespace plover {
namespace {

TEST(FileSystemTest, SplitsAPath) {
  const struct {
    const char *path, *name, *title, *extension;
  } cases[] = {
      {"C:\\data\\Umsatz 2005.VQD", "Umsatz 2005.VQD", "Umsatz 2005", "VQD"},
      {"/daten/archiv.alt.VQD", "archiv.alt.VQD", "archiv.alt", "VQD"},
      {"liste.", "liste.", "liste", ""},
      {"daten/.profil", ".profil", ".profil", ""},
      {"stand.2005/liste", "liste", "liste", ""},
      {"daten/", "", "", ""},
  };
  for (const auto& [path, name, title, extension] : cases) {
    EXPECT_EQ(clFileSystem::GetFileName(path), name);
    EXPECT_EQ(clFileSystem::GetFileTitle(path), title);
    EXPECT_EQ(clFileSystem::GetFileExtension(path), extension) << path;
  }
}

}  // namespace
}  // namespace plover
