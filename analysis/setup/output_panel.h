#pragma once

#include <string>

#include "analysis/ctrl_interfaces.h"
#include "analysis/outputs.h"
#include "analysis/setup/panel.h"
#include "hostapi/database.h"

namespace plover {

struct OutputControls {
  ui::ControlId create_result;
  ui::ControlId result_name;
  ui::ControlId create_db;
  ui::ControlId file_name;
  ui::ControlId create_forecast_db = ui::kNoControl;
  ui::ControlId create_mape_db = ui::kNoControl;
};

// What the run is to create, and under which names. The companions of the main output are only
// read here: their boxes belong to the dialog that has them.
class clOutputPanel : private clPanel {
 public:
  clOutputPanel(clResizeTooltipDialog& dialog, IComDatabase* input, const OutputControls& controls,
                const NameTexts& names)
      : clPanel(dialog), input_(input), controls_(controls), names_(names) {}

  // `on_change` runs when a box was clicked.
  void Init(const ui::Handler& on_change);
  void EnableControls(bool enable);

  HRESULT FindProjectFolder();
  const std::string& ProjectFolder() const { return project_folder_; }

  // Shows the task's choice with a result name that is still free. The file name is left to the
  // dialog, which gets the title of the task's.
  HRESULT Load(IAnalysisCtrl& task, std::string* file_title);
  void SetFileName(std::string_view title) { Edit(controls_.file_name).SetText(title); }
  // Likewise all but the file name.
  HRESULT Store(IAnalysisCtrl& task) const;

  // Its `db_name` is the path of the main output, or empty when no file is chosen.
  OutputChoice Choice() const;

  // Something must be created, and a result needs a name that is free.
  bool CheckOutputChoice() const;
  // Each chosen file needs a valid name. One that exists is deleted as soon as the user agrees.
  bool CheckOutputFiles() const;

 private:
  bool CheckResultName(const BSTR& name) const;
  bool CheckFileName(const OutputFile& file) const;

  const ComPtr<IComDatabase> input_;
  const OutputControls controls_;
  const NameTexts names_;
  std::string project_folder_;
};

}  // namespace plover
