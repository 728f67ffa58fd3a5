// The file is read twice: to learn the types of its columns, and to convert its cells.
#include "host/database/csv.h"
#include "host/database/csv_cancel.h"
#include "host/database/csv_column.h"
#include "host/database/csv_reader.h"
#include "host/database/database.h"

namespace plover::host {
namespace {

// The two go together: where the comma is the decimal mark, it cannot also separate cells.
struct Dialect {
  char separator;
  char decimal_mark;
};

constexpr Dialect kCommas{',', '.'};
constexpr Dialect kSemicolons{';', ','};

// Whether the first row of `text` has this character outside of quotes.
bool HeaderHas(std::string_view text, char wanted) {
  // A doubled quote flips this twice and so changes nothing. In the header "a,b";c only the
  // semicolon counts. The search ends with the text at hand, so a header that is longer than the
  // buffer is judged by its beginning.
  bool quoted = false;
  for (const char character : text) {
    if (character == '"') quoted = !quoted;
    if (!quoted && (character == wanted || character == '\n')) return character == wanted;
  }
  return false;
}

// Carries one import through its two passes. The survey leaves behind the dialect, the columns and
// the number of rows; the copy relies on all three. The reader and the cancel check are only
// referred to, so both must outlive it.
class Importer {
 public:
  Importer(CsvReader& reader, const CancelCheck& cancelled)
      : reader_(reader), cancelled_(cancelled) {}

  HRESULT Fill(Database& database, ImportReport* report) {
    RecordTable& records = database.records();
    RETURN_IF_FAILED(Survey());
    for (const CsvColumn& column : columns_) RETURN_IF_FAILED(column.AddFieldTo(records.schema()));
    RETURN_IF_FAILED(CopyRows(records));
    // The report is filled only after this, so a failed import leaves the caller's report as it
    // was.
    RETURN_IF_FAILED(database.Save());

    *report = {.records = records.GetRecordCount(), .fields = {}};
    for (FieldIndex field = 0; field < columns_.size(); ++field) {
      report->fields.push_back({records.schema().Fields()[field], columns_[field].empty_cells()});
    }
    // With several columns the separator has already settled the dialect, and with it the decimal
    // mark.
    if (columns_.size() == 1 && columns_[0].MayHaveThousandsSeparators()) {
      report->doubtful_decimal_mark = dialect_.decimal_mark;
    }
    return S_OK;
  }

 private:
  // The header tells the dialect, unless it has both separators or neither. Then the rows decide,
  // and a file that fits no dialect gets the complaint of the likelier one.
  HRESULT Survey() {
    // The separator does not matter yet. This only fills the buffer so that the header can be
    // looked at; SurveyAs starts again.
    RETURN_IF_FAILED(reader_.Restart(kCommas.separator));
    const bool commas = HeaderHas(reader_.Ahead(), kCommas.separator);
    const bool semicolons = HeaderHas(reader_.Ahead(), kSemicolons.separator);
    const HRESULT status = SurveyAs(semicolons ? kSemicolons : kCommas);
    // A second try makes sense only for bad data, not for a cancellation or a read error, and only
    // when the header left the dialect open.
    if (status != E_INVALIDDATA || commas != semicolons) return status;

    // Kept aside because the second try overwrites the error information.
    std::optional<ErrorInfo> complaint = GetErrorInfo();
    // Take the header "price" above the row "1,5". As commas, the row has two cells against one
    // and fails; as semicolons, it is one cell with the number 1.5, and that reading is accepted.
    const HRESULT retry = SurveyAs(semicolons ? kCommas : kSemicolons);
    if (Failed(retry) && retry != E_INVALIDDATA) return retry;
    // In a single column, bare commas are either decimal commas or a fault.
    if (Succeeded(retry) && (commas || columns_[0].type() == OrdoDataType::kNumeric)) return S_OK;
    // Restores the first complaint, so that the error information matches the status returned.
    SetErrorInfo(std::move(complaint));
    return status;
  }

  HRESULT SurveyAs(Dialect dialect) {
    dialect_ = dialect;
    RETURN_IF_FAILED(ReadHeader());
    // A second survey must not build on what the first one learned. The names are views that end
    // with the next row, but each column keeps its own copy.
    columns_.clear();
    for (const std::string_view name : reader_.cells()) {
      columns_.emplace_back(name, dialect.decimal_mark);
    }
    row_count_ = 0;
    return ForEachRow([&](std::span<const std::string_view> cells) {
      // ForEachRow passes only rows with as many cells as there are columns, so the index is
      // always valid.
      for (size_t i = 0; i < cells.size(); ++i) columns_[i].Observe(cells[i]);
      ++row_count_;
      return S_OK;
    });
  }

  HRESULT CopyRows(RecordTable& records) {
    RETURN_IF_FAILED(ReadHeader());
    // Needs the finished schema, so the fields must have been added before. One record serves for
    // all rows, as each row sets every field.
    Record record(records.schema());
    RETURN_IF_FAILED(ForEachRow([&](std::span<const std::string_view> cells) {
      for (FieldIndex field = 0; field < cells.size(); ++field) {
        // The survey accepted these very cells, so a failure here means that the file is no longer
        // the same.
        if (Failed(columns_[field].Convert(cells[field], record, field))) return FailAsChanged();
      }
      return records.AppendRecord(record);
    }));
    // Catches rows that were added or removed between the passes and whose cells still fit.
    return records.GetRecordCount() == row_count_ ? S_OK : FailAsChanged();
  }

  HRESULT ReadHeader() {
    RETURN_IF_FAILED(reader_.Restart(dialect_.separator));
    const HRESULT status = reader_.ReadRow();
    RETURN_IF_FAILED(status);
    // S_FALSE is a file without any row, which gets the same complaint as an empty first line.
    return status == S_OK && !reader_.IsEmptyLine() ? S_OK
                                                    : reader_.FailAt(1, "the header is missing");
  }

  // Empty lines at the end are no rows. Elsewhere each is a cell without value in a file of one
  // column, and a fault in any other.
  template <class TakeRow>
  HRESULT ForEachRow(TakeRow take_row) {
    constexpr std::string_view kEmptyRow[] = {""};
    uint64_t empty_lines = 0;  // since the last row
    for (uint64_t row = 0;; ++row) {
      RETURN_IF_FAILED(CheckCancel(cancelled_, row));
      const HRESULT status = reader_.ReadRow();
      // Empty lines still pending at the end of the file are dropped here.
      if (status != S_OK) return Failed(status) ? status : S_OK;
      if (reader_.IsEmptyLine()) {
        ++empty_lines;
        continue;
      }
      if (empty_lines > 0 && columns_.size() > 1) {
        return reader_.FailAt(reader_.line() - empty_lines, "the line is empty");
      }
      // A row has followed, so the empty lines were cells after all, and they go in before it to
      // keep the order.
      for (; empty_lines > 0; --empty_lines) {
        RETURN_IF_FAILED(take_row(kEmptyRow));
      }
      if (reader_.cells().size() != columns_.size()) return FailAsRagged();
      RETURN_IF_FAILED(take_row(reader_.cells()));
    }
  }

  HRESULT FailAsRagged() const {
    const size_t count = reader_.cells().size();
    return reader_.FailAt(reader_.line(), "the row has " + std::to_string(count) +
                                              (count == 1 ? " cell" : " cells") + ", the header " +
                                              std::to_string(columns_.size()));
  }

  HRESULT FailAsChanged() const {
    return Fail(E_INVALIDDATA, reader_.path() + " changed while it was imported");
  }

  CsvReader& reader_;
  const CancelCheck& cancelled_;
  Dialect dialect_ = kCommas;
  std::vector<CsvColumn> columns_;
  uint64_t row_count_ = 0;
};

}  // namespace

HRESULT ImportCsv(std::string_view csv_path, std::string_view database_path, ImportReport* report,
                  const CancelCheck& cancelled) {
  if (!report) return E_POINTER;
  CsvReader reader;
  // Comes before the database is created, so a CSV file that cannot be opened leaves no new file
  // behind.
  RETURN_IF_FAILED(reader.Open(csv_path));
  DatabaseHandle database;
  RETURN_IF_FAILED(Database::Create(database_path, &database));
  const HRESULT status = Importer(reader, cancelled).Fill(*database, report);
  // Reached only for a file that Create has just made; when Create itself fails, it cleans up on
  // its own.
  if (Failed(status)) database->Discard();
  return status;
}

}  // namespace plover::host
