#pragma once

#include <string>
#include <vector>

#include "analysis/analysis_ctrl.h"
#include "analysis/settings_check.h"
#include "correlation/interfaces.h"

namespace plover {

// The task object of the correlation.
class clPloverCorrelationCtrl : public clAnalysisCtrl<IPloverCorrelationCtrl, IInitTaskImpl> {
 public:
  static constexpr ClassInfo kClass{.clsid = Guid("{CEDC9909-E2E2-4D0D-994E-18B5892FDEC1}"),
                                    .version_independent_prog_id = "ORDO.PloverCorrelationCtrl",
                                    .description = "PloverCorrelationCtrl Class",
                                    .registry_script = 103};

  clPloverCorrelationCtrl();

  HRESULT Run() override;
  HRESULT Validate() override;
  // Unlike in the series tasks, a call with nothing to hand over does not count as the hand-over.
  HRESULT HandOverOutputDatabases() override {
    return outputs_.create_db ? clAnalysisCtrl::HandOverOutputDatabases() : S_OK;
  }

  HRESULT AddFieldForCorrelation(const BSTR& name) override;
  HRESULT put_OutputDBName(const BSTR& name) override {
    return ChangeName(outputs_.db_name, name, outputs_.create_db);
  }

  const std::vector<std::string>& CorrelationFields() const { return fields_; }
  // An empty list leaves the fields as they are.
  void SetCorrelationFields(std::vector<std::string> fields);
  // Only the setup dialog looks at this: it remembers its check box here.
  bool IsAllFieldsIncluded() const { return all_fields_included_ != 0; }
  void SetAllFieldsIncluded(bool included) { all_fields_included_ = included; }

 private:
  HRESULT ShowSetupDialog(ui::WindowHandle parent) override;
  HRESULT Serialize(Archive& archive) override;

  static HRESULT CheckRecordBound(clSettingsCheck& check);
  HRESULT CheckFieldSettings(const clSettingsCheck& check) const;
  HRESULT CheckUnitSettings(const clSettingsCheck& check) const;

  std::vector<std::string> fields_;
  BOOL all_fields_included_ = 0;
};

}  // namespace plover
