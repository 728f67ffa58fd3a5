/*
 * Writes a database as comma-separated lines, first the field names and then one row for each
 * record. Rows gather in one string, which Drain empties into the stream when it is large enough,
 * so memory use does not grow with the number of records. A cancellation or a failed read or write
 * ends the export, and what was drained before stays in the stream.
 */
#include <algorithm>

#include "host/database/csv.h"
#include "host/database/csv_cancel.h"
#include "host/database/storage.h"
#include "platform/date_time.h"
#include "platform/text.h"

namespace plover::host {
namespace {

// Checked after a whole row, so the string can exceed this by the length of one row.
constexpr size_t kBufferSize = 64 << 10;

void AppendText(std::string_view text, std::string& csv) {
  const auto needs_quotes = [](char each) {
    return each == ',' || each == '"' || each == '\n' || each == '\r';
  };
  if (std::ranges::any_of(text, needs_quotes)) {
    csv += Quote(text);
  } else {
    csv += text;
  }
}

void AppendDate(std::string_view digits, std::string& csv) {
  // A date without value is an empty cell; going on would throw, as position 4 lies behind the end
  // of an empty text. "20240131" becomes "2024-01-31".
  if (digits.empty()) return;
  csv.append(digits, 0, 4).append(1, '-').append(digits, 4, 2).append(1, '-').append(digits, 6, 2);
}

// Seconds that no clock shows are written as a number, rather than as a wrong time.
void AppendTime(double seconds, std::string& csv) {
  std::string text;
  csv += FormatSeconds(seconds, text) ? text : FormatNumber(seconds);
}

void AppendCell(const Record& record, FieldIndex field, std::string& csv) {
  const OrdoDataType type = record.types()[field];
  if (type == OrdoDataType::kCharacter) return AppendText(record.Text(field), csv);
  if (type == OrdoDataType::kDate) return AppendDate(record.DateDigits(field), csv);
  const std::optional<double> number = record.Number(field);
  // A missing number leaves the cell empty, which differs from a written 0.
  if (!number) return;
  if (type == OrdoDataType::kTime) return AppendTime(*number, csv);
  csv += FormatNumber(*number);
}

template <class Append>
void AppendRow(const clSchema& schema, std::string& csv, Append append) {
  const size_t start = csv.size();
  for (FieldIndex field = 0; field < schema.NumberOfFields(); ++field) {
    if (field > 0) csv += ',';
    append(field);
  }
  // Only a row of one empty cell adds nothing, since two cells already have a comma between them.
  if (csv.size() == start) csv += Quote("");  // an empty line at the end would be no record
  csv += '\n';
}

HRESULT Drain(std::string& csv, std::ostream& out) {
  // Flushing brings out errors that the stream's own buffer would hide until later.
  out.write(csv.data(), std::ssize(csv)).flush();
  csv.clear();
  return out ? S_OK : Fail(E_WRITEFAULT, "cannot write the exported records");
}

}  // namespace

HRESULT ExportCsv(IComDatabase& database, std::ostream& out, const CancelCheck& cancelled) {
  DatabaseHandle source;
  RETURN_IF_FAILED(DatabaseOf(&database, &source));
  RecordTable& records = source->records();
  const clSchema& schema = records.schema();

  std::string csv;
  AppendRow(schema, csv, [&](FieldIndex field) { csv += schema.Fields()[field].name; });
  Record record(schema);
  for (uint32_t index = 0; index < records.GetRecordCount(); ++index) {
    RETURN_IF_FAILED(CheckCancel(cancelled, index));
    RETURN_IF_FAILED(records.ReadRecord(index, record));
    AppendRow(schema, csv, [&](FieldIndex field) { AppendCell(record, field, csv); });
    if (csv.size() >= kBufferSize) RETURN_IF_FAILED(Drain(csv, out));
  }
  // Writes what is left, which for a database without records is the header alone.
  return Drain(csv, out);
}

}  // namespace plover::host
