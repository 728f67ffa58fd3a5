#include <algorithm>
#include <cmath>

#include "host/viewer/table.h"
#include "host/viewer/views.h"

namespace plover::host {
namespace {

constexpr int kDecimals = 3;
// What the task stores where a field does not vary.
constexpr double kNoCoefficient = -2.0;
constexpr std::string_view kCaption = "Pearson's coefficients (\"-\": no coefficient)";

double CoefficientIn(const Row& row, int64_t index) {
  const double figure = row.Figure(index);
  return figure == kNoCoefficient ? kNoFigure : figure;
}

std::vector<std::string> FieldNames(const ComPtr<IDataCollection>& items) {
  std::vector<std::string> names;
  for (Row row; (row = Row(items, static_cast<int32_t>(names.size()))).size() > 0;) {
    names.push_back(row.Text(0).ToUtf8());
  }
  return names;
}

// The stored triangle has the coefficient of the fields i < j in item i, at place j - 1.
double PairCoefficient(const ComPtr<IDataCollection>& triangle, int32_t a, int32_t b) {
  return CoefficientIn(Row(triangle, std::min(a, b)), std::max(a, b) - 1);
}

// The result has nothing for the diagonal. A field agrees with itself where it is known to vary,
// which any coefficient of it shows.
HRESULT PrintMatrix(const std::vector<std::string>& fields, const ComPtr<IDataCollection>& triangle,
                    std::ostream& out) {
  std::vector<Table::Column> columns;
  for (const std::string& field : fields) columns.push_back({field, kDecimals});
  Table table(out, kCaption, "Field", columns);

  const auto count = static_cast<int32_t>(fields.size());
  std::vector<double> figures(count);
  for (int32_t row = 0; row < count; ++row) {
    for (int32_t column = 0; column < count; ++column) {
      figures[column] = column == row ? kNoFigure : PairCoefficient(triangle, row, column);
    }
    if (std::ranges::any_of(figures, [](double r) { return std::isfinite(r); })) figures[row] = 1;
    RETURN_IF_FAILED(table.AddRow(fields[row], figures));
  }
  return table.Flush();
}

HRESULT PrintUnits(const Row& units, const Row& coefficients, std::ostream& out) {
  Table table(out, kCaption, "Audit unit", {{"Coefficient", kDecimals}});
  for (int32_t i = 0; i < units.size(); ++i) {
    RETURN_IF_FAILED(table.AddRow(units.Text(i).ToUtf8(), {CoefficientIn(coefficients, i)}));
  }
  return table.Flush();
}

}  // namespace

HRESULT PrintCorrelation(ResultReader& result, std::ostream& out) {
  const std::string name = result.Text("ResultName");
  const std::string database = result.Text("DBFileName");
  const std::vector<std::string> fields = FieldNames(result.Collection("GetCorrelationFieldNames"));
  const ComPtr<IDataCollection> values = result.Collection("GetCorrelationValues");
  const bool per_unit = result.Flag("SelectAuditField");
  const Row units = result.FirstRow("GetAddAuditUnits");
  RETURN_IF_FAILED(result.status());

  out << Printable(name + ": correlation of " + Join(fields, ", ") + " in " + database) << '\n';
  return per_unit ? PrintUnits(units, Row(values, 0), out) : PrintMatrix(fields, values, out);
}

}  // namespace plover::host
