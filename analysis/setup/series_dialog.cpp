/*
 * Fills, enables, checks and stores the controls that the series analyses share: field, forecasts,
 * time scale and output files. LoadSettings takes the task's values into the controls and
 * StoreSettings writes them back. In between the controls hold the state, so the checks and
 * GeneratesForecasts read them afresh. The setup dialog beneath opens the input before it loads,
 * and calls EnableDialogControls whenever something changes on which other controls depend. Each
 * check tells the user of a failure and returns false; the derived class decides on their order.
 */
#include "analysis/setup/series_dialog.h"

#include "analysis/setup/refusal.h"
#include "analysis/setup/series_template.h"
#include "analysis/setup/strings.h"
#include "hostapi/panelkit/fields_dialog.h"

namespace plover {

using namespace control;

void clSeriesDialog::InitControls() {
  AddTooltip(kField, texts_.field_tip);
  AddTooltip(kGenerateForecast, texts_.generate_forecast_tip);
  AddTooltip(kForecastNumber, text::kForecastNumberTip);
  AddTooltip(kCreateFile, text::kMainFileTip);
  AddTooltip(files_.create_forecast_db, text::kForecastFileTip);
  AddTooltip(files_.create_mape_db, texts_.mape_file_tip);
  // Both corners hang on the top right, so the third column moves with the right edge and keeps
  // its size.
  SetResize({kForecastGroup, kGenerateForecast, kForecastNumberLabel, kForecastNumber, kOutputGroup,
             kCreateResult, kResultNameLabel, kResultName, kCreateFile, files_.create_forecast_db,
             files_.create_mape_db, kFileNameLabel, kFileName, kChooseFields},
            ui::kTopRight, ui::kTopRight);

  units_.SetColumns({LoadString(texts_.unit_column), 40},
                    {LoadString(texts_.count_column), 60, ui::Alignment::kCentre});
  time_scale_.Init();
  forecast_number_.Attach(Item<ui::Edit>(kForecastNumber));
  // The 1 stays in the box when forecasts are off, because LoadForecasts then leaves the stored
  // number alone.
  forecast_number_.SetValue(1);

  Item<ui::Button>(kGenerateForecast).OnClick([this] { OnGenerateForecast(); });
  Item<ui::Button>(kChooseFields).OnClick([this] { OnChooseFields(); });
  // The output panel only reads these two boxes, so their clicks are wired here. UpdateControls
  // then also gives the panel the chance to adapt its own controls.
  UpdateControlsOnClick({files_.create_forecast_db, files_.create_mape_db});
}

void clSeriesDialog::EnableDialogControls(bool enable) {
  EnableItems({kField, kGenerateForecast, files_.create_mape_db}, enable);
  // A forecast file makes sense only with forecasts, and the field chooser below only with the
  // main file.
  EnableItems({kForecastNumber, files_.create_forecast_db}, enable && GeneratesForecasts());
  EnableItems({kChooseFields}, enable && IsChecked(kCreateFile));
  time_scale_.EnableControls(enable);
}

void clSeriesDialog::OnGenerateForecast() {
  // Disabling the box would leave its check mark in place, and the file would still count as
  // chosen. So it is cleared before the update.
  if (!GeneratesForecasts()) SetChecked(files_.create_forecast_db, false);
  UpdateControls();
}

// The chooser edits the task's own list, whatever becomes of this dialog.
void clSeriesDialog::OnChooseFields() {
  // The dialog also opens when the input could not be read, and then there may be no schema to
  // choose from.
  if (input_.schema) clFieldsDialog(*input_.schema, output_fields_, Handle()).DoModal();
}

HRESULT clSeriesDialog::LoadSettings() {
  LoadField();
  RETURN_IF_FAILED(units_.Load(unit_choice_));
  Item(kField).SetFocus();  // a scan has taken it
  // Forecasts must be loaded ahead of the outputs: LoadOutputs asks GeneratesForecasts, which
  // reads the box that is set here.
  RETURN_IF_FAILED(LoadForecasts());
  RETURN_IF_FAILED(time_scale_.Load(settings_));
  return LoadOutputs();
}

void clSeriesDialog::LoadField() {
  auto& fields = Item<ui::ItemList>(kField);
  for (const std::string& name : NumericFields()) fields.AddItem(name);
  // Without a stored field the first numeric one is preselected.
  fields.Select(stored_field_.empty() ? 0 : fields.Find(stored_field_));
}

HRESULT clSeriesDialog::LoadForecasts() {
  BOOL generate = 0;
  RETURN_IF_FAILED(settings_.get_GenerateForecast(&generate));
  SetChecked(kGenerateForecast, generate);
  return generate ? LoadForecastNumber() : S_OK;
}

HRESULT clSeriesDialog::LoadForecastNumber() {
  uint32_t number = 0;
  RETURN_IF_FAILED(settings_.get_ForecastNumber(&number));
  forecast_number_.SetValue(number);
  return S_OK;
}

HRESULT clSeriesDialog::LoadOutputs() {
  OutputChoice stored;
  std::string title;
  RETURN_IF_FAILED(settings_.get_CreateForecastDB(&stored.create_forecast_db));
  RETURN_IF_FAILED(settings_.get_CreateMAPEDB(&stored.create_mape_db));
  RETURN_IF_FAILED(outputs_.Load(settings_, &title));
  // A stored wish for the forecast file is dropped when forecasts are off, the same rule that
  // OnGenerateForecast keeps.
  SetChecked(files_.create_forecast_db, stored.create_forecast_db && GeneratesForecasts());
  SetChecked(files_.create_mape_db, stored.create_mape_db);
  outputs_.SetFileName(MakeUniqueFileName(title.empty() ? LoadString(default_name_) : title));
  return S_OK;
}

std::string clSeriesDialog::MakeUniqueFileName(const std::string& title) const {
  BSTR unique;
  // When no unique name can be had, the title is offered as it is.
  return Succeeded(settings_.UniqueFileName(title, &unique)) ? unique.ToUtf8() : title;
}

// After a failure the dialog stays open, with the settings stored so far already in the task.
HRESULT clSeriesDialog::StoreSettings() {
  units_.Store(unit_choice_);
  RETURN_IF_FAILED(StoreForecasts());
  RETURN_IF_FAILED(time_scale_.Store(settings_));
  return StoreOutputs();
}

HRESULT clSeriesDialog::StoreForecasts() {
  RETURN_IF_FAILED(settings_.put_GenerateForecast(GeneratesForecasts()));
  // With forecasts off the task keeps the number it had.
  return GeneratesForecasts() ? settings_.put_ForecastNumber(forecast_number_.Value()) : S_OK;
}

HRESULT clSeriesDialog::StoreOutputs() {
  const OutputChoice choice = outputs_.Choice();
  RETURN_IF_FAILED(outputs_.Store(settings_));
  RETURN_IF_FAILED(settings_.put_CreateForecastDB(choice.create_forecast_db));
  RETURN_IF_FAILED(settings_.put_CreateMAPEDB(choice.create_mape_db));
  // The panel's Store leaves the file name out, so the path is written here. It is empty when no
  // file is chosen.
  return settings_.put_OutputDBName(choice.db_name);
}

std::string clSeriesDialog::FieldName() const { return Item<ui::ItemList>(kField).SelectedText(); }

bool clSeriesDialog::GeneratesForecasts() const { return IsChecked(kGenerateForecast); }

bool clSeriesDialog::CheckFieldChosen() const {
  // Refuse gives false, so the message is shown only when the first condition fails, and the whole
  // is then false.
  return !FieldName().empty() || Refuse(texts_.no_field_chosen);
}

bool clSeriesDialog::CheckFieldIsNotUnitField() const {
  return !units_.IsUnitField(FieldName()) || Refuse(texts_.unit_field_is_analysed);
}

bool clSeriesDialog::CheckRecordLimit() const {
  // The total covers the checked units, or the whole file; the message names whichever the user
  // can reduce.
  return units_.TotalRecordCount() <= kRecordLimit ||
         Refuse(units_.IsPerUnit() ? texts_.too_many_in_units : texts_.too_many_in_file);
}

bool clSeriesDialog::CheckForecastNumber(int32_t record_bound) const {
  // With a bound of 24, for example, 1 to 24 pass and 25 is refused. A number in the box does not
  // matter while forecasts are off.
  return !GeneratesForecasts() ||
         forecast_number_.CheckRange({1, record_bound}, texts_.wrong_forecast_number);
}

bool clSeriesDialog::CheckTimeScale(int32_t record_bound) const {
  return time_scale_.Check(record_bound, units_.IsPerUnit());
}

}  // namespace plover
