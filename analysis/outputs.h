// What a run creates, and under which names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/variant.h"
#include "platform/resources.h"

namespace plover {

// Folder, title and extension together.
inline constexpr size_t kLongestOutputPath = 256;

// What one pass writes.
enum class enOUTPUTKIND : int32_t { OutputNone, OutputDB, OutputForecastDB, OutputMAPEDB };

struct OutputChoice {
  BOOL create_result = 1;
  BSTR result_name;
  BOOL create_db = 0;
  BOOL create_forecast_db = 0;
  BOOL create_mape_db = 0;
  BSTR db_name;

  bool CreatesDatabase() const { return create_db || create_forecast_db || create_mape_db; }
};

struct NameTexts {
  StringId default_name;  // of results and files, and the title of progress and history
  StringId forecast_suffix = 0;
  StringId mape_suffix = 0;

  // Empty for the main output.
  std::string Suffix(enOUTPUTKIND kind) const;
};

struct OutputFile {
  enOUTPUTKIND kind;
  std::string name;  // as the user wrote it, with the suffix before the extension
};

// In the order of their passes: main output, forecasts, MAPE.
std::vector<OutputFile> ChosenOutputs(const OutputChoice& outputs, const NameTexts& texts);
std::vector<std::string> NamesOf(const std::vector<OutputFile>& files);

// Where an output of this name is created: in the project folder, with the database extension.
std::string ResolveOutputPath(const std::string& name);

// Asks the user whether the existing file at `path` may go.
bool AskToOverwrite(const std::string& path);

// A title like `wanted` under which the project has neither the main output nor a companion.
// `folder` receives the project folder.
HRESULT FindFreeOutputTitle(std::string_view wanted, const NameTexts& texts, std::string* folder,
                            std::string* title);

}  // namespace plover
