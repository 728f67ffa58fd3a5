// The part of clSeriesTask that records a pass: in the input database for a result, and in the
// database that it created. Each entry ends with the script that repeats it.
#include "analysis/series_task.h"
#include "framework/strings.h"

namespace plover {
namespace {

HRESULT AddHistoryLine(IHistoryEntry& entry, const HistoryItem& item) {
  const std::string label = LoadString(item.label);
  return label.empty() || item.value.empty() ? E_FAIL : entry.AddItem(label, item.value);
}

std::string_view CreateFlagLine(enOUTPUTKIND kind) {
  if (kind == enOUTPUTKIND::OutputForecastDB) return "task.CreateForecastDB = TRUE \n";
  if (kind == enOUTPUTKIND::OutputMAPEDB) return "task.CreateMAPEDB = TRUE \n";
  return "task.CreateDB = TRUE \n";
}

template <class Enum>
std::string AssignmentLine(const std::string& property, Enum value) {
  return "task." + property + " = " + std::to_string(static_cast<int32_t>(value)) + " \n";
}

}  // namespace

// With both entries, the script of the output is the one that the client site gets.
HRESULT clSeriesTask::RecordHistory() {
  if (pass_.creates_result) RETURN_IF_FAILED(WriteResultHistory());
  return pass_.WritesOutput() ? WriteOutputHistory() : S_OK;
}

HRESULT clSeriesTask::WriteResultHistory() {
  HistoryItems items;
  RETURN_IF_FAILED(StartHistoryItems(Side::kInput, &items));
  items.push_back({texts_.field_label, field_name_});
  items.push_back({text::kResultNameLabel, pass_.result_name});
  AddUnitItems(items, texts_.unit_field_label, texts_.all_units_label);
  RETURN_IF_FAILED(AddHistoryItems(Side::kInput, items));

  const std::string script = SettingsScript() + ResultScriptLines();
  SetScriptText(script);
  return AddHistoryText(Side::kInput, script);
}

HRESULT clSeriesTask::WriteOutputHistory() {
  ComPtr<IComDatabase> output;
  RETURN_IF_FAILED(GetOutputDatabase(&output));
  ComPtr<IHistoryEntry> entry;
  RETURN_IF_FAILED(
      OpenHistoryEntry(&entry, *output, Title().ToUtf8() + texts_.names.Suffix(pass_.kind)));

  HistoryItems items;
  RETURN_IF_FAILED(ListOutputItems(&items));
  for (const HistoryItem& item : items) RETURN_IF_FAILED(AddHistoryLine(*entry, item));
  RETURN_IF_FAILED(PostWarnings());

  std::string script;
  RETURN_IF_FAILED(BuildOutputScript(&script));
  SetScriptText(script);
  return entry->AddText(script);
}

HRESULT clSeriesTask::ListOutputItems(HistoryItems* items) {
  RETURN_IF_FAILED(StartHistoryItems(Side::kOutput, items));
  items->push_back({texts_.field_label, field_name_});
  AddUnitItems(*items, texts_.unit_field_label, texts_.all_units_label);
  std::string input_path;
  RETURN_IF_FAILED(GetPathName(Side::kInput, &input_path));
  items->insert(items->end(), {{texts_.source_label, input_path},
                               ModelHistoryItem(),
                               {texts_.forecast_number_label, std::to_string(forecast_number_)},
                               {texts_.start_label, std::to_string(axis_.start)},
                               {texts_.increment_label, std::to_string(axis_.increment)}});
  return S_OK;
}

HRESULT clSeriesTask::PostWarnings() {
  for (const StringId warning : queued_warnings_) {
    RETURN_IF_FAILED(PostOutputRunMessage(LoadString(warning)));
  }
  for (const std::string& unit : skipped_units_) {
    RETURN_IF_FAILED(PostOutputRunMessage(FormatString(texts_.unit_without_records, {unit})));
  }
  return S_OK;
}

// The script names the main output, to which the run adds the suffix of its kind again.
HRESULT clSeriesTask::BuildOutputScript(std::string* script) {
  std::string title;
  RETURN_IF_FAILED(GetOutputTitle(&title));
  for (const enOUTPUTKIND kind : {enOUTPUTKIND::OutputForecastDB, enOUTPUTKIND::OutputMAPEDB}) {
    title = ReplaceAll(title, texts_.names.Suffix(kind), "");
  }
  *script = SettingsScript().append(CreateFlagLine(pass_.kind)) + OutputScriptLines("task", title);
  return S_OK;
}

std::string clSeriesTask::SettingsScript() const {
  std::string script = BuildScript() + AssignmentLine("TimeScale", axis_.scale);
  if (axis_.scale == enTIMESCALE::Calendar)
    script += AssignmentLine("CalendarValue", axis_.calendar);
  if (axis_.scale == enTIMESCALE::Clock) script += AssignmentLine("ClockValue", axis_.clock);
  return script + "task.TimeScaleStartAndIncrement " + std::to_string(axis_.start) + ", " +
         std::to_string(axis_.increment) + " \n";
}

std::string clSeriesTask::GenerateForecastsCall() const {
  return generate_forecast_ ? "task.GenerateForecasts TRUE, " : "task.GenerateForecasts FALSE, ";
}

}  // namespace plover
