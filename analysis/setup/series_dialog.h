#pragma once

#include <cstdint>
#include <string>

#include "analysis/setup/count_edit.h"
#include "analysis/setup/setup_dialog.h"
#include "analysis/setup/time_scale_panel.h"

namespace plover {

// The strings of a series dialog that the shared code shows.
struct SeriesDialogTexts {
  StringId field_tip;
  StringId generate_forecast_tip;
  StringId mape_file_tip;
  StringId unit_column;
  StringId count_column;

  StringId no_field_chosen;
  StringId unit_field_is_analysed;
  StringId wrong_forecast_number;  // takes the ends of the range
  StringId too_many_in_file;
  StringId too_many_in_units;
  TimeScaleTexts time_scale;
};

// The setup dialog of an analysis over series: the field, the audit units, the forecasts, the time
// scale and three output files. The derived class adds its model, and puts the checks in order.
class clSeriesDialog : public clSetupDialog {
 protected:
  // `task` is a clSeriesCtrl.
  template <class Task>
  clSeriesDialog(const ui::DialogTemplate& layout, const SetupIds& ids,
                 const SeriesDialogTexts& texts, Task& task, ui::WindowHandle parent)
      : clSetupDialog(layout, ids, task.InputDatabase(), parent),
        settings_(task),
        unit_choice_(task),
        stored_field_(task.SeriesField().ToUtf8()),
        output_fields_(task.SelectedFields()),
        files_(ids.output_controls),
        default_name_(ids.names.default_name),
        texts_(texts),
        time_scale_(*this, texts.time_scale) {}

  void InitControls() override;
  HRESULT LoadSettings() override;
  void EnableDialogControls(bool enable) override;
  // All but the field and the record bound, which each task takes in its own way.
  HRESULT StoreSettings() override;

  // `LoadSettings` does this only when forecasts are on.
  HRESULT LoadForecastNumber();

  // Empty when none is chosen.
  std::string FieldName() const;
  bool GeneratesForecasts() const;

  bool CheckFieldChosen() const;
  bool CheckFieldIsNotUnitField() const;
  bool CheckRecordLimit() const;
  bool CheckForecastNumber(int32_t record_bound) const;
  bool CheckTimeScale(int32_t record_bound) const;

 private:
  void OnGenerateForecast();
  void OnChooseFields();

  void LoadField();
  HRESULT LoadForecasts();
  HRESULT LoadOutputs();
  std::string MakeUniqueFileName(const std::string& title) const;
  HRESULT StoreForecasts();
  HRESULT StoreOutputs();

  ISeriesCtrl& settings_;
  clAuditUnitChoice& unit_choice_;
  const std::string stored_field_;
  clFieldList& output_fields_;
  const OutputControls files_;
  const StringId default_name_;
  const SeriesDialogTexts texts_;
  clTimeScalePanel time_scale_;
  clCountEdit forecast_number_;
};

}  // namespace plover
