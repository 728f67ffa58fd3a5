/*
 * Builds the tasks that the tests run and reads back what they leave. `BareTask` creates the
 * object, and `NewTask`, `TaskOnY` and `TaskForAll` build on one another to add input and site,
 * then fields, then outputs. These three apply the caller's settings last, so a test can override
 * what they set. The free functions reach a task by member name or through its byte stream, and
 * can alter a field of an open database.
 */
#include "tests/tasks/task_fixture.h"

#include <filesystem>

#include "correlation/interfaces.h"
#include "host/database/databases.h"
#include "platform/com/class_table.h"
#include "tests/support/bytes.h"
#include "tests/support/databases.h"
#include "timeseries/interfaces.h"
#include "trendanalysis/interfaces.h"

namespace plover::test {

// Tries each entry as a property first and as a method second, so a `Setting` need not say which
// it is. If both fail, the test reports the error of the method call.
void Apply(IDispatch& object, const Settings& settings) {
  for (const auto& [member, arguments] : settings) {
    if (Succeeded(InvokeByName(object, member, InvokeKind::kPut, arguments, nullptr))) continue;
    // The failed attempt may have left error information, which a later check could mistake for
    // that of the task.
    SetErrorInfo(std::nullopt);
    EXPECT_OK(InvokeByName(object, member, InvokeKind::kCall, arguments, nullptr)) << member;
  }
}

std::string Saved(IUnknown& object) {
  const auto stream = StreamOf("");
  EXPECT_OK(As<IPersistStream>(&object)->Save(stream.get(), /*clear_dirty=*/false));
  return BytesOf(*stream);
}

// Hands the status back unchecked, because some tests expect the load to fail.
HRESULT Load(IUnknown& object, std::string_view bytes) {
  return As<IPersistStream>(&object)->Load(StreamOf(bytes).get());
}

clSchema& SchemaOf(const ComPtr<IComDatabase>& database) {
  clSchema* schema = nullptr;
  EXPECT_OK(As<INativeDataAccess>(database)->GetSchema(&schema));
  return *schema;
}

void ChangeField(const ComPtr<IComDatabase>& database, std::string_view name,
                 void (*change)(clFieldDefinition& field)) {
  clSchema& schema = SchemaOf(database);
  // Found before the change, which may rename the field. The change is made on a copy and takes
  // effect when the definition is replaced.
  const FieldIndex index = schema.IndexFromFieldName(name);
  clFieldDefinition field = schema.Fields()[index];
  change(field);
  EXPECT_OK(schema.ReplaceFieldDefAt(index, field));
}

std::string Csv(std::string_view header, int count, const std::function<std::string(int)>& line) {
  std::string csv = std::string(header) + '\n';
  for (int index = 0; index < count; ++index) csv += line(index) + '\n';
  return csv;
}

// The way through text and back drops the zeros: 2.5 becomes "2.500000", is parsed as 2.5 and
// written as "2.5".
std::string Rounded(double value) { return FormatNumber(*ParseNumber(FormatNumber(value, 6))); }

void TaskFixture::UseInput(std::string_view csv) {
  // Discards what an earlier run reported. The input is released next, before its file is removed
  // with the others.
  site_.TakeReport();
  input_ = nullptr;
  for (const std::string& file : folder_.Files()) std::filesystem::remove(folder_.Path(file));
  EXPECT_OK(host_.OpenDatabase(MakeDatabase(folder_, "In.VQD", csv), &input_));
}

Task TaskFixture::BareTask(const host::TaskKind& kind) {
  ComPtr<IUnknown> object;
  EXPECT_OK(CoCreateInstance(kind.prog_id, &object));
  if (kind.name == kTrendTask.name) return As<IPloverTrendAnalysisCtrl>(object);
  if (kind.name == kTimeSeriesTask.name) return As<IPloverTimeSeriesCtrl>(object);
  // Any kind that is neither of the two above is taken for the correlation.
  return As<IPloverCorrelationCtrl>(object);
}

Task TaskFixture::NewTask(const host::TaskKind& kind, const Settings& settings) {
  Task task = BareTask(kind);
  EXPECT_OK(task->put_Database(input_.get()));
  EXPECT_OK(task->SetClientSite(site_.object()));
  Apply(*task, settings);
  return task;
}

Task TaskFixture::TaskOnY(const host::TaskKind& kind, const Settings& settings) {
  Task task = NewTask(kind);
  if (kind.name == kCorrelationTask.name) {
    // X goes first, and a test in run_test.cpp relies on that order.
    Apply(*task, {{"AddFieldForCorrelation", "X"}, {"AddFieldForCorrelation", "Y"}});
  } else {
    Apply(*task, {{kind.name == kTrendTask.name ? "TrendField" : "TimeSeriesField", "Y"}});
  }
  Apply(*task, settings);
  return task;
}

Task TaskFixture::TaskForAll(const host::TaskKind& kind, const Settings& settings) {
  Task task = TaskOnY(kind, {{"ResultName", "R"}, {"OutputDBName", "Out"}});
  // A correlation switches its file output on when it gets a name; the series tasks have to be
  // told.
  if (kind.name != kCorrelationTask.name) {
    Apply(*task, {{"CreateAnyDB", 1}, {"GenerateForecast", 1}});
  }
  Apply(*task, settings);
  return task;
}

// Without a database the dialog is refused, but it counts as shown.
Task TaskFixture::TaskAfterDialog(const host::TaskKind& kind, const Settings& settings) {
  Task task = BareTask(kind);
  // Must come before the database is set, since the refusal depends on its absence.
  EXPECT_STATUS(task->DisplaySetupDialog(ui::kNoWindow), E_FAIL);
  EXPECT_OK(task->put_Database(input_.get()));
  Apply(*task, settings);
  return task;
}

std::string TaskFixture::Records(const std::string& title) const {
  std::string records;
  std::string cell;
  // A cell is written when the separator after it is met, so the export has to end with a newline.
  // Only cells with a point are treated as figures: "10" stays as it is, and so does a text with a
  // point that does not parse.
  for (const char character : ExportDatabase(PathOf(title))) {
    if (character != ',' && character != '\n') {
      cell += character;
      continue;
    }
    const auto figure = cell.find('.') == std::string::npos ? std::nullopt : ParseNumber(cell);
    records += (figure ? Rounded(*figure) : cell) + character;
    cell.clear();
  }
  return records;
}

Names TaskFixture::ResultNames() const {
  Names names;
  // Asks the open input, so results count here whether or not they have been saved to the file.
  EXPECT_OK(host::ListResults(*input_, &names));
  return names;
}

ComPtr<IResults> TaskFixture::StoredResult(std::string_view name) const {
  ComPtr<IResults> result;
  EXPECT_OK(host::LoadResult(*input_, name, &result));
  return result;
}

}  // namespace plover::test
