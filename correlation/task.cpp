/*
 * Computes correlation coefficients in one pass over the input and delivers them as an output
 * file, a result object and history entries. Settings are taken first, then field names are
 * resolved to indices, then the records are summed. The whole-file path leaves its sums in
 * file_sums_ and derives coefficients when they are written; the audit unit path turns its sums
 * into the sorted unit_coefficients_. The output steps read these members, so they have to run
 * after the gathering.
 */
#include "correlation/task.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "correlation/ctrl.h"
#include "correlation/result.h"
#include "correlation/strings.h"
#include "dialogs/file_system.h"
#include "framework/script_text.h"

namespace plover {
namespace {

constexpr uint32_t kCoefficientDecimals = 3;

using Result = IPloverCorrResultCtrl;

// A unit whose fields hardly vary gets no coefficient.
std::optional<double> CoefficientOfUnit(const CorrelationSums& sums) {
  // This limit holds for units alone; the matrix of a whole file takes the coefficients as
  // CorrelationSums gives them. A denominator of 0.0000005 yields no value here, which avoids a
  // quotient of two tiny numbers.
  constexpr double kSmallestDenominator = 0.000001;
  return sums.Denominator(0, 1) < kSmallestDenominator ? std::nullopt : sums.Coefficient(0, 1);
}

template <class Range, class TextOf = std::identity>
uint32_t LongestText(const Range& range, TextOf text_of = {}) {
  size_t longest = 0;
  for (const auto& element : range) {
    longest = std::max(longest, CountCharacters(std::invoke(text_of, element)));
  }
  return static_cast<uint32_t>(longest);
}

}  // namespace

clPloverCorrelationTask::clPloverCorrelationTask(clPloverCorrelationCtrl& task, const Pass& pass)
    : clAnalysisTask(task, task, /*fields=*/nullptr, text::kTitle, pass), task_(task) {}

HRESULT clPloverCorrelationTask::TakeSettings() {
  fields_ = task_.CorrelationFields();
  std::vector<std::string> chosen = units_.AuditUnits();
  // std::unique drops only neighbours that are equal, so the sort must come first: B, A, B becomes
  // A, B, B and then A, B.
  std::ranges::sort(chosen);
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  units_.SetAuditUnits(std::move(chosen));
  return S_OK;
}

HRESULT clPloverCorrelationTask::PrepareRun(const clSchema& input_schema) {
  // Indices are appended in the order of fields_, so position i means the same variable in
  // fields_, field_indices_ and observation_. A second call on the same object would append them
  // again and break that match.
  for (const std::string& field : fields_) {
    RETURN_IF_FAILED(input_schema.FindField(field, &field_indices_.emplace_back()));
  }
  // Sized once here and then overwritten for each record, so AddRecord needs no allocation of its
  // own.
  observation_.resize(fields_.size());
  if (!units_.IsAuditingSelField()) return S_OK;
  return unit_keys_.Bind(input_schema, units_.AuditUnitFieldName().ToUtf8());
}

HRESULT clPloverCorrelationTask::GatherAndCompute(clDataFile& input, clDataRecord& record) {
  return units_.IsAuditingSelField() ? ComputeUnitCorrelations(input, record)
                                     : ComputeCorrelations(input, record);
}

HRESULT clPloverCorrelationTask::ComputeCorrelations(clDataFile& input, clDataRecord& record) {
  // The member starts out with room for no fields, so it must be replaced before the first record
  // is added.
  file_sums_ = CorrelationSums(fields_.size());
  return ForEachRecord(input, record, *this,
                       [&](uint32_t) { return AddRecord(record, file_sums_); });
}

HRESULT clPloverCorrelationTask::ComputeUnitCorrelations(clDataFile& input, clDataRecord& record) {
  TextMap<CorrelationSums> sums;
  if (units_.IsAuditingChosenUnits()) {
    // Chosen units get empty sums in advance. The map then serves as the filter, and a unit
    // without a matching record still appears in the results, without a coefficient.
    for (const std::string& unit : units_.AuditUnits()) sums.emplace(unit, fields_.size());
  }
  RETURN_IF_FAILED(ForEachRecord(input, record, *this, [&](uint32_t) {
    std::string_view key;
    RETURN_IF_FAILED(unit_keys_.Read(record, &key));
    auto unit = sums.find(key);
    if (unit == sums.end()) {
      // With chosen units A and B, a record of unit C ends here: S_OK leaves just the lambda, so
      // the record is skipped and the pass goes on. When all units are audited, an unknown key
      // opens a new entry instead.
      if (!units_.IsAuditingAllUnits()) return S_OK;
      unit = sums.emplace(key, fields_.size()).first;
    }
    return AddRecord(record, unit->second);
  }));

  for (const auto& [unit, unit_sums] : sums) {
    unit_coefficients_.push_back({CoefficientOfUnit(unit_sums), unit});
  }
  // An empty optional compares less than any number, which puts units without a value in front.
  // Keys are unique in the map, so the pair of value and key fixes the order whatever the order of
  // the map. The tuple refers to the members of the element and copies no strings.
  std::ranges::sort(unit_coefficients_, {}, [](const UnitCoefficient& coefficient) {
    return std::tie(coefficient.value, coefficient.unit);
  });
  return S_OK;
}

HRESULT clPloverCorrelationTask::AddRecord(const clDataRecord& record, CorrelationSums& sums) {
  // The whole observation is read before it is added, so a failed read leaves no partial record in
  // the sums.
  for (size_t i = 0; i < field_indices_.size(); ++i) {
    RETURN_IF_FAILED(record.GetNumber(field_indices_[i], &observation_[i]));
  }
  sums.Add(observation_);
  return S_OK;
}

// A column of labels, then the coefficients: one column for each field, or one for all units.
HRESULT clPloverCorrelationTask::AddOutputFields(clSchema& schema) {
  const bool per_unit = units_.IsAuditingSelField();
  const FieldTexts label =
      per_unit ? FieldTexts{text::kFieldWithUnitField, text::kFieldWithUnitDescription}
               : FieldTexts{text::kFieldsField, text::kFieldsDescription};
  // For units the label is "field/unit", as WriteUnits builds it. If the longest field name has 6
  // characters and the longest unit key 4, the length is 6 + 1 + 4 = 11. The unit keys must
  // therefore be known before the schema is made.
  uint32_t length = LongestText(fields_);
  if (per_unit) length += 1 + LongestText(unit_coefficients_, &UnitCoefficient::unit);
  RETURN_IF_FAILED(schema.AddCharacterFieldToNewSchema(LoadString(label.name), length,
                                                       LoadString(label.description)));

  // The single column of the unit form bears the name of the first field; the second field is
  // named in the label of each row.
  for (const std::string& field : std::span(fields_).first(per_unit ? 1 : fields_.size())) {
    RETURN_IF_FAILED(schema.AddNumericFieldToNewSchema(field, kCoefficientDecimals,
                                                       LoadString(text::kTaskName)));
  }
  return S_OK;
}

HRESULT clPloverCorrelationTask::WriteRecords(clRowWriter& rows) {
  return units_.IsAuditingSelField() ? WriteUnits(rows) : WriteMatrix(rows);
}

// Writes the full square, both halves and the diagonal, in contrast to FillMatrix. Text and
// numbers must follow the column order that AddOutputFields sets up.
HRESULT clPloverCorrelationTask::WriteMatrix(clRowWriter& rows) {
  StartProgress(fields_.size());
  for (size_t row = 0; row < fields_.size(); ++row) {
    rows.Text(fields_[row]);
    for (size_t column = 0; column < fields_.size(); ++column) {
      rows.Number(file_sums_.Coefficient(row, column));
    }
    RETURN_IF_FAILED(rows.Append());
    RETURN_IF_FAILED(StepProgress(row));
  }
  return S_OK;
}

HRESULT clPloverCorrelationTask::WriteUnits(clRowWriter& rows) {
  StartProgress(unit_coefficients_.size());
  uint64_t written = 0;
  for (const auto& [value, unit] : unit_coefficients_) {
    // Index 1 needs at least two fields. Units are computed from fields 0 and 1 alone.
    rows.Text(fields_[1] + '/' + unit);
    rows.Number(value);
    RETURN_IF_FAILED(rows.Append());
    RETURN_IF_FAILED(StepProgress(written++));
  }
  return S_OK;
}

// With both entries, the script of the result is the one that the client site gets.
HRESULT clPloverCorrelationTask::RecordHistory() {
  // kInput has to stay last: BuildScript sets the script text on each call, and the later call
  // replaces the earlier.
  for (const Side side : {Side::kOutput, Side::kInput}) {
    if (!(side == Side::kOutput ? pass_.WritesOutput() : pass_.creates_result)) continue;
    RETURN_IF_FAILED(WriteHistoryItems(side));
    RETURN_IF_FAILED(BuildScript(side));
  }
  return S_OK;
}

HRESULT clPloverCorrelationTask::WriteHistoryItems(Side side) {
  HistoryItems items;
  RETURN_IF_FAILED(StartHistoryItems(side, &items));
  if (side == Side::kInput) items.push_back({text::kResultNameLabel, pass_.result_name});
  AddUnitItems(items, text::kUnitFieldLabel, text::kAllUnitsLabel);
  items.push_back({text::kFieldsLabel, Join(fields_, ", ")});
  return AddHistoryItems(side, items);
}

// Each script reproduces one kind of outcome. The kInput script asks for the result object; the
// kOutput script turns it off and writes the output file. A pass that does both therefore records
// two different scripts.
HRESULT clPloverCorrelationTask::BuildScript(Side side) {
  std::string script = LoadString(text::kScriptComment) + "\nSet task = db.Correlation\n";
  for (const std::string& field : fields_) {
    script += "task.AddFieldForCorrelation " + ScriptString(field) + '\n';
  }
  script += UnitScriptLines();
  if (side == Side::kInput) {
    script += ResultScriptLines() + '\n';
  } else {
    std::string title;
    RETURN_IF_FAILED(GetOutputTitle(&title));
    script += "task.CreateResult = FALSE\n" + OutputScriptLines("Client", title);
  }
  SetScriptText(script);
  return AddHistoryText(side, script);
}

HRESULT clPloverCorrelationTask::CreateResultObject(const clItemWriter& items,
                                                    ComPtr<IResults>* result) {
  ComPtr<clPloverCorrResultCtrl> created;
  RETURN_IF_FAILED(CreateObject(&created));
  RETURN_IF_FAILED(FillResultObject(items, *created));
  if (units_.IsAuditingChosenUnits()) ReorderUnitsInSettings();
  // The result is handed out at the very end, so a failure on the way leaves the caller's pointer
  // as it was.
  return CopyOut(result, created);
}

// The script, and the settings that are stored with the result, list the units as it does.
void clPloverCorrelationTask::ReorderUnitsInSettings() {
  units_.SetAuditUnits(UnitKeys());
  // Both copies must change: units_ belongs to this pass, while task_ holds the settings of the
  // control.
  task_.SetAuditUnits(units_.AuditUnits());
}

std::vector<std::string> clPloverCorrelationTask::UnitKeys() const {
  std::vector<std::string> keys(unit_coefficients_.size());
  std::ranges::transform(unit_coefficients_, keys.begin(), &UnitCoefficient::unit);
  return keys;
}

HRESULT clPloverCorrelationTask::FillResultObject(const clItemWriter& items, Result& result) const {
  std::string input_path;
  RETURN_IF_FAILED(GetPathName(Side::kInput, &input_path));
  // The title is the file name without folder and extension, so "C:\Daten\Umsatz.dat" is shown as
  // "Umsatz".
  RETURN_IF_FAILED(result.put_DBFileName(clFileSystem::GetFileTitle(input_path)));
  for (const std::string& field : fields_) {
    RETURN_IF_FAILED(items.AddItem(result, &Result::GetCorrelationFieldNames, field));
  }
  RETURN_IF_FAILED(result.put_SelectAuditField(units_.IsAuditingSelField()));
  return units_.IsAuditingSelField() ? FillUnits(items, result) : FillMatrix(items, result);
}

HRESULT clPloverCorrelationTask::FillMatrix(const clItemWriter& items, Result& result) const {
  // Adds the part above the diagonal, one array for a row. With three fields, row 0 holds the
  // coefficients (0,1) and (0,2), and row 1 holds one empty cell and then (1,2), so column c
  // stands at index c - 1. The last field has nothing to its right and gets no row. Writing row +
  // 1 < size avoids the wrap of size - 1 when there are no fields.
  for (size_t row = 0; row + 1 < fields_.size(); ++row) {
    std::vector<VARIANT> cells(row);
    for (size_t column = row + 1; column < fields_.size(); ++column) {
      cells.emplace_back(file_sums_.Coefficient(row, column).value_or(kNoCoefficient));
    }
    RETURN_IF_FAILED(items.AddItem(result, &Result::GetCorrelationValues, cells));
  }
  return S_OK;
}

HRESULT clPloverCorrelationTask::FillUnits(const clItemWriter& items, Result& result) const {
  std::vector<double> values;
  for (const auto& [value, unit] : unit_coefficients_) {
    // The array holds plain doubles, so kNoCoefficient stands in for a missing value. Values and
    // UnitKeys walk the same vector, which keeps entry i of both on the same unit.
    values.push_back(value.value_or(kNoCoefficient));
  }
  RETURN_IF_FAILED(result.put_AuditAllUnits(units_.IsAuditingAllUnits()));
  RETURN_IF_FAILED(items.AddItem(result, &Result::GetCorrelationValues, values));
  return items.AddItem(result, &Result::GetAddAuditUnits, UnitKeys());
}

}  // namespace plover
