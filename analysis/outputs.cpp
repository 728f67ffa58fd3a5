#include "analysis/outputs.h"

#include <charconv>
#include <utility>

#include "framework/host_application.h"
#include "framework/host_files.h"
#include "framework/strings.h"
#include "platform/files.h"
#include "platform/ui/prompts.h"

namespace plover {
namespace {

struct NumberedName {
  std::string base;
  uint32_t number = 0;
};

// Only a name that we numbered ourselves is taken apart: the user's digits belong to the name.
NumberedName SplitOffNumber(std::string_view name, const std::string& default_name) {
  if (name.starts_with(default_name)) {
    const char* end = name.data() + name.size();
    uint32_t number = 0;
    const auto [stop, error] = std::from_chars(name.data() + default_name.size(), end, number);
    if (error == std::errc() && stop == end) return {default_name, number};
  }
  return {std::string(name)};
}

}  // namespace

std::string NameTexts::Suffix(enOUTPUTKIND kind) const {
  if (kind == enOUTPUTKIND::OutputForecastDB) return LoadString(forecast_suffix);
  return kind == enOUTPUTKIND::OutputMAPEDB ? LoadString(mape_suffix) : std::string();
}

std::vector<OutputFile> ChosenOutputs(const OutputChoice& outputs, const NameTexts& texts) {
  const PathParts name = SplitPath(outputs.db_name.ToUtf8());
  const std::pair<BOOL, enOUTPUTKIND> choices[] = {
      {outputs.create_db, enOUTPUTKIND::OutputDB},
      {outputs.create_forecast_db, enOUTPUTKIND::OutputForecastDB},
      {outputs.create_mape_db, enOUTPUTKIND::OutputMAPEDB},
  };
  std::vector<OutputFile> files;
  for (const auto& [chosen, kind] : choices) {
    if (chosen)
      files.push_back({kind, name.folder + name.title + texts.Suffix(kind) + name.extension});
  }
  return files;
}

std::vector<std::string> NamesOf(const std::vector<OutputFile>& files) {
  std::vector<std::string> names;
  names.reserve(files.size());
  for (const OutputFile& file : files) names.push_back(file.name);
  return names;
}

std::string ResolveOutputPath(const std::string& name) {
  std::string folder;
  if (Failed(HostProjectFolder(&folder))) return name;
  return folder + SplitPath(name).title + GetDatabaseFileExtension();
}

bool AskToOverwrite(const std::string& path) {
  return ui::AskYesNo(FormatString(text::kOverwriteQuestion, {HostRelativeName(path)}),
                      text::kOverwriteQuestion);
}

HRESULT FindFreeOutputTitle(std::string_view wanted, const NameTexts& texts, std::string* folder,
                            std::string* title) {
  RETURN_IF_FAILED(HostProjectFolder(folder));
  const std::string extension = GetDatabaseFileExtension();
  const auto is_taken = [&](enOUTPUTKIND kind) {
    return HostFileExists(*folder + *title + texts.Suffix(kind) + extension);
  };

  for (auto [base, number] = SplitOffNumber(wanted, LoadString(texts.default_name));; ++number) {
    const bool numbered = number > 0;
    const std::string path =
        HostUniqueFileName(*folder, base, extension.substr(1), numbered ? number - 1 : 0, numbered);
    if (path.empty()) return E_FAIL;
    *title = SplitPath(path).title;
    if (!is_taken(enOUTPUTKIND::OutputDB) && !is_taken(enOUTPUTKIND::OutputForecastDB) &&
        !is_taken(enOUTPUTKIND::OutputMAPEDB)) {
      return S_OK;
    }
  }
}

}  // namespace plover
